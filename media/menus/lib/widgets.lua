-- The parts that menus are made of. Positions are centres on the 1024 by 768 stage.
local icons, theme, ui = import "icons", import "theme", import "ui"

local widgets = { BOTTOM = 726 }

local MARGIN = 16 -- room round a picture for its outline and shadow
local OUTLINE, LIP = 3.5, 6
local SHADOW = Canvas.alpha(theme.navy, 0.3)

local function lighter(colour, share)
    return Canvas.mix(colour, theme.white, share)
end

local function darker(colour, share)
    return Canvas.mix(colour, theme.navy, share)
end

--- Paints a rounded slab with a lip below it, like a sweet.
function widgets.paint_slab(c, width, height, radius, colour)
    local left, top = -width / 2, -height / 2
    c:rect(left - 1, top + 4, width + 2, height + 3, radius + 2):fill(SHADOW)
    c:rect(left, top, width, height, radius):fill(darker(colour, 0.32), theme.navy, OUTLINE)
    c:rect(left, top, width, height - LIP, radius):fill(Canvas.linear(0, top, 0, -top, lighter(colour, 0.3), colour))
end

--- Paints a heading: heavy letters with a thick outline.
function widgets.paint_heading(c, text, x, y, size, colour, width)
    local style = { font = "display", size = size, align = "center", width = width, spacing = size * 0.02 }
    local outline = 1.2 + size * 0.075
    c:text(text, x, y + outline * 0.6, style):fill(theme.navy, theme.navy, outline)
    c:text(text, x, y, style):fill(colour or theme.white, theme.navy, outline)
end

function widgets.heading(text, x, y, size, colour, look)
    local width = math.min(Canvas.measure(text, { font = "display", size = size, spacing = size * 0.02 }), 980)
    ui.picture(ui.key("heading", text, size, colour), x, y, width + size * 0.4 + 8, size * 1.6, function(c)
        widgets.paint_heading(c, text, 0, 0, size, colour, 980)
    end, look)
end

--- One line of plain text. The style may hold size, colour, align, width and font.
function widgets.text(text, x, y, style)
    style = style or {}
    local line = { font = style.font, size = style.size or 20, width = style.width, align = "center" }
    local width = Canvas.measure(text, line)
    local shift = style.align == "left" and width / 2 or style.align == "right" and -width / 2 or 0
    local key = ui.key("text", text, line.font, line.size, line.width, style.colour)
    ui.picture(key, x + shift, y, width + 6, line.size * 1.6, function(c)
        c:text(text, 0, 0, line):fill(style.colour or theme.navy)
    end)
end

function widgets.lines(lines, x, y, style)
    for index, line in ipairs(lines) do
        widgets.text(line, x, y + (index - 1) * (style and style.size or 20) * 1.4, style)
    end
end

function widgets.icon(name, x, y, size, colour, look)
    ui.picture(ui.key("icon", name, size, colour), x, y, size + 8, size + 8, function(c)
        icons.draw(c, name, 0, 0, size, colour)
    end, look)
end

--- A cream board, with a coloured band for its title when it has one.
function widgets.panel(x, y, width, height, title, colour)
    local band, radius = 44, 20
    ui.picture(ui.key("panel", width, height, title, colour), x, y, width + MARGIN, height + MARGIN + 4, function(c)
        local left, top = -width / 2, -height / 2
        c:rect(left - 2, top + 4, width + 4, height + 5, radius + 3):fill(SHADOW)
        c:rect(left, top, width, height, radius):fill(theme.cream, theme.navy, 4)
        c:rect(left, top, width, height, radius):clip()
        icons.draw(c, "paw", -left - 46, -top - 34, 130, Canvas.alpha(theme.sand, 0.6), true)
        if title then
            local paint = colour or theme.blue
            c:rect(left, top, width, band):fill(Canvas.linear(0, top, 0, top + band, lighter(paint, 0.25), paint))
            c:rect(left, top + band, width, 3):fill(theme.navy)
            widgets.paint_heading(c, title, 0, top + band / 2, 26, theme.white, width - 40)
        end
    end)
end

--- Darkens everything described so far.
function widgets.veil(alpha)
    ui.picture("veil", ui.WIDTH / 2, ui.HEIGHT / 2, 4, 4, function(c)
        c:paint(theme.navy)
    end, { alpha = alpha or 0.6, scale = ui.WIDTH / 2, still = true })
end

local function paint_button(c, button, is_lit)
    local width, height = button.width, button.height
    local colour = button.why and theme.grey or button.colour or theme.blue
    widgets.paint_slab(c, width, height, math.min(height * 0.36, 22), is_lit and lighter(colour, 0.18) or colour)
    c:rect(-width / 2 + 9, -height / 2 + 4, width - 18, height * 0.28, height * 0.14):fill "#FFFFFF38"

    local y, icon_size = -LIP / 2, (height - LIP) * 0.74
    local size = button.size or height * 0.48
    local icon_room = button.icon and icon_size + 8 or 0
    local room = width - 22 - icon_room
    local text_width = button.label and Canvas.measure(button.label, { font = "display", size = size, width = room })
    if button.icon then
        icons.draw(c, button.icon, button.label and -(text_width + 12) / 2 or 0, y, icon_size)
    end
    if button.label then
        widgets.paint_heading(c, button.label, icon_room / 2, y, size, theme.white, room)
    end
end

--- A spot (see ui.spot) with a label, an icon or both, and perhaps a colour and a text size.
function widgets.button(button)
    button.width, button.height = button.width or 200, button.height or 56
    local x, scale, is_lit = ui.spot(button)
    local key = ui.key("button", button.width, button.height, button.label, button.icon, button.colour, button.size,
        button.why ~= nil, is_lit)
    ui.picture(key, x, button.y, button.width + MARGIN, button.height + MARGIN, function(c)
        paint_button(c, button, is_lit)
    end, { scale = scale })
end

--- The way back, in the same corner of every menu.
function widgets.back(action, label)
    widgets.button { id = "back", label = label or "Back", icon = "left", x = 104, y = widgets.BOTTOM, width = 172,
        colour = theme.red, sound = "Back", action = action }
end

--- The way on, in the other corner.
function widgets.onward(button)
    button.width, button.height, button.colour = button.width or 250, 64, theme.grass
    button.x, button.y = ui.WIDTH - 18 - button.width / 2, widgets.BOTTOM - 4
    button.sound = button.sound or "Next"
    widgets.button(button)
end

--- A white card whose contents are painted by tile.paint and depend only on tile.key. With an action it is a spot.
function widgets.tile(tile)
    local x, scale, is_lit = tile.x, 1, false
    if tile.action then
        x, scale, is_lit = ui.spot(tile)
    end
    local colour = tile.selected and theme.yellow or tile.dim and 0xC3CAD6 or is_lit and 0xC9ECFF or 0xF4F7FB
    local key = ui.key("tile", tile.key, tile.width, tile.height, colour)
    ui.picture(key, x, tile.y, tile.width + MARGIN, tile.height + MARGIN, function(c)
        widgets.paint_slab(c, tile.width, tile.height, 14, colour)
        tile.paint(c)
    end, { scale = scale })
end

--- Paints one centred line on a tile.
function widgets.paint_caption(c, text, y, size, width, colour)
    c:text(text, 0, y, { size = size, align = "center", width = width }):fill(colour or theme.navy)
end

--- Paints a bar filled to a share, from its left end.
function widgets.paint_bar(c, x, y, width, height, share, colour)
    c:rect(x, y - height / 2, width, height, height / 2):fill(theme.slate, theme.navy, 1.5)
    if share > 0 then
        c:rect(x, y - height / 2, math.max(height, width * math.min(share, 1)), height, height / 2):fill(colour)
    end
end

--- Red, yellow or green, by the thresholds that the game has pushed.
function widgets.bar_colour(percent)
    return percent <= _root.StatBarRedPercent and theme.red
        or percent <= _root.StatBarYellowPercent and theme.yellow
        or theme.grass
end

--- The centre of cell `index` (from 1) of a grid whose rows are centred on x and whose first row lies at y.
function widgets.cell(index, count, columns, x, y, step_x, step_y)
    local row, column = (index - 1) // columns, (index - 1) % columns
    local in_row = math.min(columns, count - row * columns)
    return x + (column - (in_row - 1) / 2) * step_x, y + row * step_y
end

--- A row of buttons of which one is chosen. `choices` lists { label, value }.
function widgets.choice(id, x, y, width, choices, current, choose)
    local step = width / #choices
    for index, choice in ipairs(choices) do
        widgets.button { id = id .. index, label = choice[1], x = widgets.cell(index, #choices, #choices, x, y, step, 0),
            y = y, width = step - 12, height = 44, colour = choice[2] == current and theme.orange or theme.slate,
            action = function()
                choose(choice[2])
            end }
    end
end

--- The player's Doggy Dollars.
function widgets.purse(x, y, dollars)
    ui.picture(ui.key("purse", dollars), x, y, 190, 62, function(c)
        c:rect(-76, -19, 164, 38, 19):fill(theme.navy, theme.cream, 3)
        icons.draw(c, "coin", -66, 0, 54)
        widgets.paint_heading(c, "$" .. dollars, 22, 0, 26, theme.yellow, 116)
    end)
end

--- A question over a darkened menu. Each answer is a button without a place; the escape key gives the last.
function widgets.dialog(title, lines, answers)
    local x, y, height = ui.WIDTH / 2, ui.HEIGHT / 2, 176 + #lines * 30
    ui.layer("dialog", answers[#answers].action, true)
    widgets.veil()
    widgets.panel(x, y, 640, height, title)
    widgets.lines(lines, x, y - height / 2 + 86, { size = 22, width = 600 })
    for index, answer in ipairs(answers) do
        answer.x, answer.y = widgets.cell(index, #answers, #answers, x, y + height / 2 - 50, 206, 0)
        answer.width = 186
        widgets.button(answer)
    end
end

return widgets
