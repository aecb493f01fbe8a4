-- The credits themselves. This movie is drawn into the texture of a screen in the scene.
local backdrop, roster, theme = import "backdrop", import "roster", import "theme"
local ui, widgets = import "ui", import "widgets"

local SPEED, CENTRE = 90, ui.WIDTH / 2
local THANKS = {
    { "Made With", "SDL, OpenGL, OpenAL Soft and GLM", "Lua, Cairo and FreeType", "TinyXML, tinygltf and zlib" },
    { "Lettering", "League Spartan and Quicksand" },
    { "Special Thanks", "To every good dog, and to you" },
}

local rows, length = {}, 0
local has_ended = false

local function add(height, show)
    rows[#rows + 1] = { y = length + height / 2, height = height, show = show }
    length = length + height
end

local function add_heading(text, size, colour)
    add(size * 1.7, function(y)
        widgets.heading(text, CENTRE, y, size, colour)
    end)
end

local function add_cast(title, first, last)
    add_heading(title, 84, theme.yellow)
    for row_start = first, last, 4 do
        local count = math.min(4, last - row_start + 1)
        add(240, function(y)
            for index = 1, count do
                local id = row_start + index - 1
                ui.picture("cast" .. id, widgets.cell(index, count, 4, CENTRE, 0, 240, 0), y, 236, 236, function(c)
                    roster.paint_portrait(c, id, 0, -26, 170)
                    widgets.paint_heading(c, roster.name(id), 0, 88, 34, theme.white, 220)
                end)
            end
        end)
    end
end

add(320, function(y)
    backdrop.logo(CENTRE, y)
end)
add_cast("Starring", roster.FIRST_DOG, roster.FIRST_DOG + 19)
add_cast("And Their People", 0, #roster.quarterbacks)
for _, section in ipairs(THANKS) do
    add_heading(section[1], 84, theme.yellow)
    for line = 2, #section do
        add_heading(section[line], 50)
    end
end

ui.run {
    frame = function()
        local top = ui.HEIGHT / 3 - ui.time * SPEED
        backdrop.wallpaper()
        for _, row in ipairs(rows) do
            if math.abs(top + row.y - ui.HEIGHT / 2) < (ui.HEIGHT + row.height) / 2 then
                row.show(top + row.y)
            end
        end
        if top + length < 0 and not has_ended then
            has_ended = true
            ui.send "ENDCREDITS"
        end
    end,
}
