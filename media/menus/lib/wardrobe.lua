-- The overlay in which one team member is dressed, while the camera looks at him or her closely.
local icons, overlay, theme = import "icons", import "overlay", import "theme"
local ui, widgets = import "ui", import "widgets"

local wardrobe = {}

local PANEL_X, PANEL_TOP, PANEL_WIDTH, ITEM_STEP = 806, 82, 400, 58
local MODEL_X = 300

local function show_tabs(racks, current, choose)
    for index, rack in ipairs(racks) do
        widgets.button { id = "tab" .. index, icon = rack.icon, width = 54, height = 54, y = 168,
            x = widgets.cell(index, #racks, #racks, PANEL_X, 0, 63, 0),
            colour = rack == current and theme.orange or theme.sky,
            action = function()
                choose(rack)
            end }
    end
    widgets.text(current.title, PANEL_X, 222, { font = "display", size = 24 })
end

local function show_items(rack)
    for item = rack.first, rack.last do
        local name, is_worn = rack.name(item), _root[rack.worn] == item
        local is_locked = rack.owned and not ui.has_bit(_root[rack.owned], item)
        widgets.tile { id = "item" .. item, x = PANEL_X, y = 272 + (item - rack.first) * ITEM_STEP, width = 350, height = 48,
            key = ui.key(name, is_locked), selected = is_worn, dim = is_locked,
            why = is_locked and "Look for it in the shop and the boxes of this team's season" or nil,
            paint = function(c)
                widgets.paint_caption(c, name, -3, 21, 260)
                if is_locked or is_worn then
                    icons.draw(c, is_locked and "lock" or "check", -148, -3, 30)
                end
            end,
            action = function()
                _root[rack.worn] = item
                ui.send_int(rack.command, item)
            end }
    end
end

local function show_turn_buttons(member)
    for _, turn in ipairs { { "Left", "left", -44 }, { "Right", "right", 44 } } do
        widgets.button { id = "turn" .. turn[1], icon = turn[2], x = MODEL_X + 60 + turn[3], y = widgets.BOTTOM,
            width = 72, repeats = true, sound = false,
            action = function()
                ui.send("Rotate" .. member .. turn[1])
            end }
    end
end

--- describe() gives the member's word in the game's commands, a title and the racks. A rack has a title, an
--- icon, the items first to last with name(item), the variables `owned` and `worn`, and its command.
function wardrobe.run(describe)
    local member, title, racks, current
    overlay.run("HS", {
        open = function()
            member, title, racks = describe()
            current = racks[1]
            ui.send("CameraZoom" .. member)
        end,
        leave = function()
            ui.send("Rotate" .. member .. "Reset")
            ui.send "CameraZoomNormal"
        end,
        frame = function(close)
            local height = 178 + (current.last - current.first + 1) * ITEM_STEP
            widgets.panel(PANEL_X, PANEL_TOP + height / 2, PANEL_WIDTH, height, title)
            show_tabs(racks, current, function(rack)
                current = rack
            end)
            show_items(current)
            show_turn_buttons(member)
            widgets.back(close, "Done")
        end,
    })
end

return wardrobe
