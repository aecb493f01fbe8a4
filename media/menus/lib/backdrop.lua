-- What the background movies show: a menu's name on a bone, or the game's logo.
local icons, theme, ui, widgets = import "icons", import "theme", import "ui", import "widgets"

local backdrop = {}

local function paint_bone(c, y, length, thickness, colour)
    local knob = thickness * 0.42
    c:rect(-length / 2, y - thickness / 2, length, thickness)
    for _, side in ipairs { -1, 1 } do
        c:circle(side * length / 2, y - knob * 0.72, knob):circle(side * length / 2, y + knob * 0.72, knob)
    end
    c:fill(Canvas.linear(0, y - thickness, 0, y + thickness, theme.white, colour, theme.sand), theme.navy, 4)
end

function backdrop.banner(title)
    local style = { font = "display", size = 30, align = "center", spacing = 1 }
    local length = Canvas.measure(title, style) + 84
    ui.picture("banner|" .. title, ui.WIDTH / 2, 35, length + 50, 72, function(c)
        paint_bone(c, 0, length, 40, theme.cream)
        c:text(title, 0, 0, style):fill(theme.navy)
    end)
end

--- Plays a background movie that shows only the menu's name.
function backdrop.titled(title)
    ui.run {
        frame = function()
            backdrop.banner(title)
        end,
    }
end

local function paint_logo(c)
    local letters, size = "VARNEL", 128
    local style = { font = "display", size = size, align = "center" }
    local gold = Canvas.linear(0, -50, 0, 50, 0xFFF3A6, { 0.45, theme.yellow }, theme.orange)

    -- Each letter is set on an arch; all outlines go first, so that the word has one silhouette.
    local function each_letter(paint)
        local x = -Canvas.measure(letters, style) / 2
        for letter in letters:gmatch "." do
            local width = Canvas.measure(letter, style)
            local middle = x + width / 2
            c:save():translate(middle, -38 + middle * middle / 2600):rotate(middle / 1500)
            paint(letter)
            c:restore()
            x = x + width
        end
    end
    for _, pass in ipairs { { 9, theme.navy, 19 }, { 0, theme.navy, 19 }, { 0, theme.white, 13 }, { 0, theme.navy, 7 } } do
        each_letter(function(letter)
            c:text(letter, 0, pass[1], style):fill(pass[2], pass[2], pass[3])
        end)
    end
    each_letter(function(letter)
        c:text(letter, 0, 0, style):fill(gold)
    end)

    paint_bone(c, 72, 340, 50, theme.cream)
    c:text("DOG FOOTBALL", 0, 72, { font = "display", size = 34, align = "center", spacing = 2 }):fill(theme.navy)
    icons.draw(c, "paw", -236, 78, 62, theme.sky)
    icons.draw(c, "ball", 238, 78, 72)
end

function backdrop.logo(x, y, scale)
    ui.picture("logo", x, y, 620, 260, paint_logo, { scale = scale })
end

--- Covers the whole screen, for the moments when there is no scene behind the menus yet.
function backdrop.wallpaper()
    ui.picture("wallpaper", ui.WIDTH / 2, ui.HEIGHT / 2, ui.WIDTH, ui.HEIGHT, function(c)
        c:paint(Canvas.radial(0, -60, 720, theme.sky, theme.blue))
        for row = -4, 4 do
            for column = -5, 4 do
                local x = column * 128 + row % 2 * 64
                icons.draw(c, (row + column) % 2 == 0 and "paw" or "bone", x, row * 104, 58, "#FFFFFF1C", true)
            end
        end
    end, { still = true })
end

--- Paw prints that walk along while the player waits.
function backdrop.pawprints(x, y)
    for step = 0, 4 do
        local phase = (ui.time * 5 - step) % 7
        widgets.icon("paw", x + (step - 2) * 56, y + step % 2 * 18, 38, theme.cream, { alpha = 1 - phase / 4 })
    end
end

return backdrop
