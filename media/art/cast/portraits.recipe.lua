-- Portraits for the menus, the scoreboard, the coin toss and the versus screen, and the end zones' logos.
local breeds = require "art.cast.dog.breeds"
local color = require "lib.color"
local motifs = require "art.cast.motifs"
local picture = require "picture"
local roster = require "art.cast.quarterback.roster"
local studio = require "art.cast.studio"

local SIZE = 256

local function framed(photo) return studio.outlined(photo, color.navy, 3) end

-- A photograph in a round frame of this radius, at the top of the picture.
local function badge(photo, background, radius, size)
    local canvas, middle, y = Canvas.new(size, size):scale(size / SIZE), SIZE / 2, radius + 14
    canvas
        :circle(middle, y, radius + 7)
        :fill(color.cream, color.navy, 6)
        :circle(middle, y, radius)
        :fill(Canvas.radial(middle, y - 30, radius * 1.3, color.mix(background, "#FFFFFF", 0.7), background))
    canvas
        :save()
        :circle(middle, y, radius)
        :clip()
        :image(framed(photo), middle - radius, y - radius, 2 * radius, 2 * radius)
        :restore()
    return canvas:circle(middle, y, radius):stroke(color.navy, 4)
end

-- The name under a disc with the team's motif, all in the team's colours.
local function logo(quarterback)
    local canvas, first, second = Canvas.new(512, 256), quarterback.team[1], quarterback.team[2]
    canvas:circle(256, 92, 78):fill(first, "#FFFFFF", 10)
    motifs.draw(canvas, quarterback.team[3], 256, 86, 58):fill(second, color.navy, 5)
    for side = -1, 1, 2 do
        motifs.draw(canvas, "paw", 256 + side * 150, 92, 42, side * 0.35):fill("#FFFFFF", color.navy, 5)
    end
    local style = { font = "display", size = 112, align = "center", width = 470 }
    return canvas:text(quarterback.folder:upper(), 256, 198, style):fill("#FFFFFF", color.navy, 9)
end

for _, folder in ipairs(roster.folders()) do
    job(folder, function()
        local quarterback = roster.get(folder)
        local sitter = studio.quarterback(quarterback)
        local function bust(yaw) return sitter:photograph { size = SIZE, yaw = yaw, span = 3.8, drop = 0.05 } end
        local facingRight = bust(-18)
        for side, photo in pairs { left = facingRight, right = bust(18) } do
            picture.write(("HUD/%s_%s.NIF"):format(folder, side), badge(photo, color.sky, 96, SIZE))
        end
        picture.write(("HUD/CoinflipPortraits/%s.NIF"):format(folder), badge(facingRight, color.sky, 114, SIZE))
        picture.write(("UI/portraits/%s.png"):format(folder), framed(facingRight))
        for side, yaw in pairs { left = -28, right = 28 } do
            local photo = sitter:photograph { size = 2 * SIZE, yaw = yaw, span = 6, drop = 1.1 }
            picture.write(("VSTextures/%s_VS_%s.NIF"):format(folder, side), studio.outlined(photo, color.navy, 5))
        end
        picture.write(("EndZoneLogos/%s_EndZone_Logo_BM.NIF"):format(folder), logo(quarterback))
    end)
end

for _, folder in ipairs(breeds.folders()) do
    job(folder, function()
        local breed = breeds.get(folder)
        local photo = studio.dog(breed):photograph { size = SIZE, yaw = -22, span = 3.9, drop = -0.12 }
        picture.write(("HUD/dog portraits/%s.NIF"):format(breed.folder), badge(photo, color.sky, 114, SIZE / 2))
        picture.write(("UI/portraits/%s.png"):format(breed.folder), framed(photo))
    end)
end
