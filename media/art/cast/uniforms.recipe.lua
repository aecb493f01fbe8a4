-- The pictures that the game dresses dogs in. Most are patterns, whose red, green and blue stand for white, the
-- team's second colour and its first.
local breeds = require "art.cast.dog.breeds"
local color = require "lib.color"
local motifs = require "art.cast.motifs"
local picture = require "picture"

local WHITE, SECOND, FIRST, DARK = "#FF0000", "#00FF00", "#0000FF", "#000038"
local SIZE = 128
local HIGHEST_NUMBER = 98

local function write(name, canvas, ...) picture.write(("DogAltTextures/" .. name .. ".NIF"):format(...), canvas) end

local function cloth(paint) return Canvas.new(SIZE, SIZE):paint(paint or FIRST) end

-- Calls draw(x, y, column + row) for a grid whose odd rows are shifted by half a step.
local function scatter(count, draw)
    local step = SIZE / count
    for row = 0, count - 1 do
        for column = 0, count do
            draw((column + row % 2 / 2) * step, (row + 0.5) * step, column + row)
        end
    end
end

local function sprinkled(motif, count, background, paints)
    local canvas = cloth(background)
    paints = paints or { WHITE, SECOND }
    scatter(
        count,
        function(x, y, index)
            motifs.draw(canvas, motif, x, y, 0.44 * SIZE / count, index * 1.3):fill(paints[index % 2 + 1])
        end
    )
    return canvas
end

local function bars(canvas, count, width, paint, isAcross)
    for i = 0, count - 1 do
        local at = i * SIZE / count
        if isAcross then
            canvas:rect(0, at, SIZE, width)
        else
            canvas:rect(at, 0, width, SIZE)
        end
    end
    return canvas:fill(paint)
end

-- By the game's jersey style. The picture's top is the spine and its right the dog's front.
local ALL_OVER = {
    [2] = function() return sprinkled("star", 4) end,
    [6] = function()
        local canvas = cloth()
        for y = 16, SIZE, 32 do
            motifs.draw(canvas, "flame", 72, y, 30, -math.pi / 2):rect(92, y - 16, 36, 32)
        end
        return canvas:fill(SECOND, WHITE, 2)
    end,
    [7] = function()
        local canvas = cloth()
        scatter(5, function(x, y) canvas:circle(x, y, 7):fill(WHITE) end)
        return canvas
    end,
    [8] = function() return bars(cloth(), 5, 12, SECOND) end,
    [11] = function()
        local canvas = cloth(WHITE)
        for x = 0, SIZE, 21 do
            canvas:move(x - 7, 0):curve(x + 16, 40, x - 18, 70, x + 4, 120):curve(x - 4, 70, x + 28, 40, x + 7, 0)
        end
        return canvas:fill(FIRST)
    end,
    [13] = function()
        local canvas = cloth()
        for cell = 0, 63 do
            if (cell + cell // 8) % 2 == 0 then canvas:rect(cell % 8 * 16, cell // 8 * 16, 16, 16) end
        end
        return canvas:fill(WHITE)
    end,
    [14] = function()
        local half = Canvas.alpha(SECOND, 0.55)
        return bars(bars(bars(bars(cloth(), 4, 14, half), 4, 14, half, true), 4, 2, WHITE), 4, 2, WHITE, true)
    end,
    [16] = function() return sprinkled("snowflake", 3, FIRST, { WHITE, WHITE }) end,
    [19] = function() return sprinkled("flower", 4) end,
    [21] = function() return sprinkled("drop", 4) end,
}

local EMBLEMS = {
    [3] = "saturn",
    [4] = "heart",
    [5] = "butterfly",
    [9] = "peace",
    [10] = "moon",
    [12] = "diamond",
    [15] = "clover",
    [17] = "notes",
    [18] = "palm",
    [20] = "totem",
}

job("jerseys", function()
    local team = cloth():rect(74, 0, 7, 62):fill(SECOND):rect(84, 0, 4, 62):fill(WHITE)
    local streamlined = cloth():path("M 128 24 Q 60 30 0 74 L 0 128 L 128 128 Z"):fill(SECOND, WHITE, 4)
    for _, folder in ipairs(breeds.folders()) do
        write("JerseyBlends/%s_jersey1_blend", team, folder)
        write("JerseyBlends/%s_jersey2_blend", streamlined, folder)
    end
    for style, draw in pairs(ALL_OVER) do
        write("JerseyBlends/Dog_jersey%02d_blend1", draw(), style + 1)
    end
    for style, motif in pairs(EMBLEMS) do
        local emblem = motifs.draw(Canvas.new(SIZE, SIZE), motif, 64, 64, 54):fill(SECOND, WHITE, 7)
        write("JerseyBlends/Dog_jersey%02d_logo_blend1", emblem, style + 1)
    end
end)

job("numbers", function()
    local style = { font = "display", size = 56, align = "center", width = 54 }
    for number = 0, HIGHEST_NUMBER do
        write(
            "Numbers/%02d",
            Canvas.new(64, 64):text(tostring(number), 32, 32, style):fill(WHITE, DARK, 4),
            number
        )
    end
end)

job("collars and boots", function()
    for i, paint in ipairs { color.red, "#33303F", "#7A4526", color.sky, "#2E9A55", "#FFFFFF" } do
        write("Dog_CollarBase_color%d", Canvas.new(4, 4):paint(paint), i)
    end
    for i, paint in ipairs { "#2E9A55", "#33303F", "#FF6FB0" } do
        write("swatch_paisley_%02d", sprinkled("drop", 5, paint, { "#FFFFFF", color.cream }), i)
    end
    write("bootie1_blend1", cloth():rect(0, 100, SIZE, 28):circle(128, 100, 50):rect(0, 0, SIZE, 30):fill(WHITE))
    write("bootie1_blend2", cloth(SECOND):rect(0, 0, SIZE, 46):fill(WHITE):rect(0, 108, SIZE, 20):fill(DARK))
    write("bootie1_blend3", cloth(DARK):rect(0, 0, SIZE, 40):fill(FIRST):rect(0, 100, SIZE, 28):fill(SECOND))
end)
