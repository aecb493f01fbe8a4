-- What the match announces across the screen. A play waits until its banner has gone, so they are short.
local banner, color, mesh = require "art.effects.banner", require "lib.color", require "mesh"
local motifs, scene, xml = require "art.cast.motifs", require "scene", require "lib.xml"

local BLUE, GOLD, GREEN, RED = banner.BLUE, banner.GOLD, banner.GREEN, banner.RED
local word = banner.word

local PRAISE = { "GOOD JOB!", "GOING STRONG!", "HOT DOG!", "ROMP 'N' ROLL!", "FUR-OCIOUS!", "SUPER DOGS!" }
local FLIP_SECONDS = 1.9

local effects = {}

local function call(text, size, paints, seconds, y)
    return function() return { word { text, size = size, paints = paints, y = y or 130, to = seconds } } end
end

local function twoLines(first, second, paints, seconds)
    return function()
        return {
            word { first, size = 104, paints = paints, y = 140, to = seconds },
            word { second, size = 52, paints = BLUE, y = 62, from = 0.25, to = seconds, arch = 18 },
        }
    end
end

local function celebration(text, size, seconds, y)
    return function()
        return {
            banner.rays(0, y + 20, 520, "#FFF2A8", 0, seconds),
            banner.confetti(seconds),
            banner.burst("star", 26, y, seconds),
            banner.burst("paw", 14, y, seconds),
            word { text, size = size, paints = GOLD, y = y, to = seconds, hop = 22 },
        }
    end
end

effects.Incomplete = call("INCOMPLETE", 96, BLUE, 1.5)
effects.Out_of_bounds = call("OUT OF BOUNDS", 80, BLUE, 1.5)
effects.Oops = call("OOPS!", 140, RED, 1.5)
effects.Safety = call("SAFETY!", 140, RED, 2.2)
effects.ConversionFailed = call("NO GOOD!", 120, RED, 1.8)
effects.Intercepted = call("INTERCEPTED!", 84, RED, 1.4, 190)
effects.QBRun = call("QB RUN!", 64, GREEN, 1.1, 210)
effects.EndOfQuarter = call("END OF QUARTER", 78, BLUE, 2.4, -200)
effects.HalfTime = call("HALFTIME", 124, GOLD, 2.6, -200)
effects.Overtime = twoLines("OVERTIME!", "NEXT SCORE WINS", RED, 3)
effects.TryArf = twoLines("ARF BONUS!", "KICK IT, RUN IT OR PASS IT", GREEN, 3.6)
effects.StopArf = twoLines("STOP THAT ARF!", "HOLD THE LINE", RED, 2.8)
effects.touchdown = celebration("TOUCHDOWN!", 124, 4.2, 150)
effects.FieldGoalGood = celebration("FIELD GOAL!", 124, 3.2, 150)
effects.ConversionGood1 = celebration("IT'S GOOD!", 124, 2.8, 150)
effects.ConversionGood2 = effects.ConversionGood1
effects.ARFBonus = celebration("ARF BONUS!", 112, 3.6, 150)
effects.Win = celebration("WINNER!", 140, 4.5, -210)

for count, praise in ipairs(PRAISE) do
    effects["FirstDown" .. count] = function()
        return { banner.burst("paw", 4 + 3 * count, 130, 1.8), table.unpack(twoLines("FIRST DOWN!", praise, GREEN, 1.8)()) }
    end
end

--- One of the two quarterbacks slides in from a side. The game puts the picture on the mesh of that name.
local function rival(meshName, side, paint, from, to)
    local slab = mesh.polygon { { -330, -120 }, { 190, -120 }, { 240, 110 }, { -330, 110 } }
    local function layer(shape, tint)
        return { mesh = shape:rotate(0, 0, side > 0 and 180 or 0):move(0, -70, 0), material = banner.material(nil, tint) }
    end
    local function at(x) return { side * x, -90, 0 } end
    return {
        animation = { position = { { from, at(800) }, { from + 0.22, at(235) }, { from + 0.34, at(275) }, { to - 0.3, at(262) }, { to, at(800) } } },
        layer(slab:scale(1.05, 1.16, 1), color.navy),
        layer(slab:scale(1.02, 1.07, 1), color.cream),
        layer(slab, paint),
        { name = meshName, mesh = mesh.quad(400), position = { side * 10, 15, 0 }, material = banner.material(Canvas.new(4, 4)) },
    }
end

-- The fly-in sounds its "versus" at 7.1 seconds.
function effects.vs()
    local over = 11.2
    local flash = banner.emblem(300, function(canvas)
        motifs.star(canvas, 11, 0.7)
        canvas:fill(Canvas.radial(0, 0, 1, "#FFFFFF", color.yellow, color.orange), color.navy, 0.07)
    end)
    return {
        rival("Left_Pivot", -1, color.blue, 5, over),
        rival("RightShape", 1, color.red, 7.8, over),
        banner.picture(flash, 0, -150, 7.1, over),
        banner.picture(banner.lettering("VS", 120, RED), 0, -156, 7.2, over),
    }
end

function effects.vs_golden_trophy()
    local trophy = require("portrait").render {
        parts = { { mesh = require "art.effects.trophy" (), material = { gloss = 0.8 } } },
        size = 400, eye = { 170, 170, 430 }, target = { 0, 96, 0 }, fov = 29,
    }
    return {
        banner.rays(0, 40, 520, "#FFF2A8", 0, 3),
        banner.picture(trophy, 0, 50, 0.1, 3),
        word { "WINNER TAKES THE HYDRANT!", size = 56, paints = GOLD, y = -200, from = 0.5, to = 3, arch = -20 },
    }
end

--- A coin tumbles up from below, and lands facing the viewer. It is convex, so it needs no depth test.
local function flip(landsOnTails)
    local RADIUS, THICKNESS, HALF_TURNS, STEPS = 94, 16, 10, 57
    local coin = require "art.hud.coin"
    local function face(picture, turn)
        return { mesh = mesh.quad(2.03 * RADIUS):move(0, 0, THICKNESS / 2), rotation = { turn, 0, 0 }, material = banner.material(picture) }
    end
    local rim = mesh.lathe({ { RADIUS, -THICKNESS / 2 }, { RADIUS, THICKNESS / 2 } }, 40):rotate(90, 0, 0)
    local track = { position = {}, rotation = {} }
    for step = 0, STEPS do
        local time, share = FLIP_SECONDS * step / STEPS, math.min(step / (STEPS - 8), 1)
        track.position[step + 1] = { time, { 0, -480 + 2500 * share - 2227 * share ^ 2, 0 } }
        track.rotation[step + 1] = { time, { 180 * (HALF_TURNS + (landsOnTails and 1 or 0)) * (1 - (1 - share) ^ 1.4), 0, 0 } }
    end
    return { { animation = track, { mesh = rim, material = banner.material(nil, "#C9780F") }, face(coin.heads(), 0), face(coin.tails(), 180) } }
end

function effects.BigFlipHeads() return flip(false) end
function effects.BigFlipTails() return flip(true) end

local function entry(effectType)
    return { "Effect", Type = effectType, File = effectType .. ".nif", { "Location", { 0, 0, banner.DISTANCE } } }
end

local function writeList(path, entries) xml.write(path, { "Effects", Type = "EffectsList", Version = 1, entries }) end

local entries = {}
for effectType, make in pairs(effects) do
    entries[#entries + 1] = entry(effectType)
    job(effectType, function() scene.write("Effects/" .. effectType .. ".nif", banner.stage(make())) end)
end
job("list", function() writeList("Effects.xml", entries) end)

-- A winner is hailed by name.
for _, folder in ipairs(require("art.cast.quarterback.roster").folders()) do
    job(folder, function()
        scene.write(folder .. "/Win.nif", banner.stage(celebration(folder:upper() .. " WINS!", 112, 4.5, -210)()))
        writeList(folder .. "/Effects.xml", { entry "Win" })
    end)
end
