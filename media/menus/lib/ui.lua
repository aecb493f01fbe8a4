-- The frame loop of a menu. A menu describes itself anew in every frame, as pictures and as spots that can be
-- clicked. A picture is painted once for each key and kept; from then on it is only placed.
local icons, theme = import "icons", import "theme"

local ui = { WIDTH = 1024, HEIGHT = 768, time = 0 }

local APPEAR_SECONDS, APPEAR_DROP = 0.2, 18
local HOVER_SCALE, PRESS_SCALE, SPRING = 1.07, 0.95, 0.45
local SHAKE_SECONDS, REPEAT_SECONDS = 0.35, 0.1
local DRAWS_TO_KEEP = 240

local pictures, spots = {}, {}
local layer, layer_births, layers_seen = nil, {}, {}
local scales = {}
local pointer, hovered, pressed, last_repeat
local was_down = true -- a press that began before this menu is not a click in it
local was_right_down = true
local shaken, shaken_at = nil, 0
local explained -- the disabled spot that the player has pointed at or clicked, not one that appeared under the pointer

-- Talking to the game.

function ui.send(key, argument)
    command("SendString", argument and key .. "_" .. argument or key)
end

function ui.send_int(key, number)
    command("SendInt", key .. "_" .. number)
end

function ui.sound(word)
    ui.send("SND", word)
end

--- Follows a button of UI_Config.xml.
function ui.follow(button)
    command("ButtonRelease", "Menu_" .. button .. "_Btn")
end

--- An action that follows a button.
function ui.link(button)
    return function()
        ui.follow(button)
    end
end

function ui.has_bit(mask, bit)
    return (mask >> bit) & 1 == 1
end

-- Describing a frame.

--- What follows fades in as one, from the first frame in which its name is given. `on_escape` answers the
--- escape key, and a modal layer shuts off the spots below it.
function ui.layer(name, on_escape, modal)
    layer_births[name] = layer_births[name] or ui.time
    layers_seen[name] = true
    local age = ui.time - layer_births[name]
    layer = { age = age, shown = 1 - (1 - math.min(age / APPEAR_SECONDS, 1)) ^ 3, on_escape = on_escape }
    if modal then
        spots = {}
    end
end

--- The seconds since the current layer appeared.
function ui.age()
    return layer.age
end

--- Makes a picture's key of everything that its look depends on.
function ui.key(...)
    local parts = table.pack(...)
    for index = 1, parts.n do
        parts[index] = tostring(parts[index])
    end
    return table.concat(parts, "|")
end

--- Shows a picture with its centre at (x, y). `paint(canvas)` runs only when the key is new, and draws round
--- the origin. `look` may hold alpha, scale, scale_y and still (it does not slide in).
function ui.picture(key, x, y, width, height, paint, look)
    look = look or {}
    pictures[#pictures + 1] = {
        key = key,
        width = width,
        height = height,
        paint = paint,
        x = x,
        y = look.still and y or y - (1 - layer.shown) * APPEAR_DROP,
        alpha = (look.alpha or 1) * layer.shown,
        scale = look.scale or 1,
        scale_y = look.scale_y,
    }
end

--- Makes a rectangle clickable. A spot has id, x, y, width, height and action; `why` disables it and says why;
--- `sound` replaces the click's sound; `repeats` acts for as long as it is held.
--- Returns where and how large to show its picture, and whether the pointer is over it.
function ui.spot(spot)
    spots[#spots + 1] = spot
    local is_hovered = spot.id == hovered
    local target = (not is_hovered or spot.why) and 1 or spot.id == pressed and PRESS_SCALE or HOVER_SCALE
    local scale = scales[spot.id] or 1
    scale = math.abs(target - scale) < 0.004 and target or scale + (target - scale) * SPRING
    scales[spot.id] = scale

    local shake_left = spot.id == shaken and math.max(0, 1 - (ui.time - shaken_at) / SHAKE_SECONDS) or 0
    return spot.x + math.sin(ui.time * 50) * 7 * shake_left, scale, is_hovered and not spot.why
end

-- Input.

local function spot_at(x, y)
    for index = #spots, 1, -1 do
        local spot = spots[index]
        if math.abs(x - spot.x) <= spot.width / 2 and math.abs(y - spot.y) <= spot.height / 2 then
            return spot
        end
    end
end

local function activate(spot)
    if spot.why then
        ui.sound "Error"
        shaken, shaken_at, explained = spot.id, ui.time, spot.id
        return
    end
    explained = nil
    if spot.sound ~= false then
        ui.sound(spot.sound or "Select")
    end
    spot.action()
end

local function handle_pointer(input, has_moved)
    local spot = spot_at(input.x, input.y)
    local id = spot and spot.id
    if spot and has_moved and spot.why then
        explained = id
    elseif spot and has_moved and id ~= hovered then
        ui.sound(spot.hover_sound or "Rollover")
    end
    hovered = id

    if input.down and not was_down then
        pressed, last_repeat = id, -math.huge
    end
    if spot and id == pressed then
        if not spot.repeats and not input.down then
            activate(spot)
        elseif spot.repeats and input.down and ui.time - last_repeat >= REPEAT_SECONDS then
            last_repeat = ui.time
            activate(spot)
        end
    end
    pressed = input.down and pressed or nil
    was_down = input.down
end

local function handle_input(menu, input)
    local has_moved = pointer and input and (pointer.x ~= input.x or pointer.y ~= input.y)
    pointer = stage.cursors > 0 and input or nil
    if not pointer then
        hovered, pressed, was_down, was_right_down = nil, nil, true, true
        return
    end
    local keys = input.keys
    if input.right_down and not was_right_down then
        keys = { "escape", table.unpack(keys) } -- the right button goes back, as the escape key does
    end
    was_right_down = input.right_down
    for _, key in ipairs(keys) do
        if key == "escape" and layer.on_escape then
            ui.sound "Back"
            layer.on_escape()
            spots = {} -- they belong to what has just been left
            break
        elseif menu.key and menu.key(key) then
            spots = {}
            break
        end
    end
    handle_pointer(input, has_moved)
end

-- What the library adds to every frame.

local function show_reason(spot)
    local style = { size = 19, align = "center" }
    local width = Canvas.measure(spot.why, style) + 36
    local x = math.max(width / 2 + 8, math.min(ui.WIDTH - width / 2 - 8, spot.x))
    local side = spot.y > ui.HEIGHT * 0.75 and -1 or 1
    ui.layer("reason " .. spot.id, layer.on_escape)
    ui.picture("reason|" .. spot.why, x, spot.y + side * (spot.height / 2 + 24), width + 8, 46, function(c)
        c:rect(-width / 2, -18, width, 36, 18):fill(theme.navy, theme.yellow, 3)
        c:text(spot.why, 0, 0, style):fill(theme.white)
    end)
end

local function paint_pointer(c)
    c:path "M -20 -20 L 8 -12 L -12 8 Z":fill(theme.yellow, theme.navy, 3)
    icons.draw(c:rotate(-0.75), "paw", 0, 6, 38, theme.white)
end

local function describe(menu)
    pictures, spots, layers_seen = {}, {}, {}
    ui.layer("menu", menu.back)
    menu.frame()

    -- Whoever plays unattended finds the buttons here.
    _root.buttons, _root.buttonIds = {}, {}
    for index, spot in ipairs(spots) do
        _root.buttons[spot.id], _root.buttonIds[index] = spot, spot.id
    end
    local spot = _root.buttons[hovered]
    if spot and spot.why and spot.id == explained then
        show_reason(spot)
    end
    for name in pairs(layer_births) do
        layer_births[name] = layers_seen[name] and layer_births[name] or nil
    end
end

local kept, used, draws = {}, {}, 0

local function get_canvas(key, width, height, paint)
    local canvas = used[key] or kept[key]
    if not canvas then
        canvas = Canvas.new(width, height)
        paint(canvas:translate(width / 2, height / 2))
    end
    used[key] = canvas
    return canvas
end

local function draw()
    draws = draws + 1
    if draws % DRAWS_TO_KEEP == 0 then
        kept, used = used, {}
    end
    for _, p in ipairs(pictures) do
        stage.place(get_canvas(p.key, p.width, p.height, p.paint), p.x, p.y, p.alpha, p.scale, p.scale_y)
    end
    if pointer then
        stage.place(get_canvas("pointer", 60, 60, paint_pointer), pointer.x + 21, pointer.y + 21)
    end
end

--- Plays a menu: open() once the game's data is there, frame() to describe it, back() for the escape key and
--- the right button, and key(name) for the others, which returns true when the key has closed something.
function ui.run(menu)
    local is_open = false
    function stage.on_frame(seconds, input)
        ui.time = ui.time + seconds
        if is_open then
            handle_input(menu, input)
        elseif menu.open then
            menu.open()
        end
        is_open = true
        describe(menu)
    end
    stage.on_draw = draw
end

return ui
