-- What paws, balls and props kick up.
local banner, color, motifs = require "art.effects.banner", require "lib.color", require "art.cast.motifs"
local scene, xml = require "scene", require "lib.xml"

local PICTURES = {
    puff = function(canvas) canvas:circle(0, 0, 1.1):fill(Canvas.radial(0, 0, 1.1, "#FFFFFF", { 0.55, "#FFFFFFD0" }, "#FFFFFF00")) end,
    drop = function(canvas) canvas:circle(0, 0, 0.9):fill("#FFFFFF") end,
    ring = function(canvas) canvas:circle(0, 0, 0.95):stroke("#FFFFFF", 0.16) end,
    bubble = function(canvas) canvas:circle(0, 0, 0.95):fill("#FFFFFF40", "#FFFFFF", 0.1):circle(-0.35, -0.35, 0.22):fill("#FFFFFF") end,
    leaf = function(canvas) canvas:path("M -1 0 Q 0 -0.8 1 0 Q 0 0.8 -1 0 Z"):fill("#FFFFFF") end,
    star = function(canvas)
        motifs.star(canvas, 4, 0.35)
        canvas:fill("#FFFFFF")
    end,
}

local FALLING = { 0, -900, 0 }

local function puffs(paint)
    return {
        "puff", burst = 5, area = { 30, 4, 30 }, spread = 75, speed = { 40, 110 }, drag = 2.5, life = { 0.35, 0.6 },
        size = { 26, 62 }, startColor = color.alpha(paint, 0.6), endColor = color.alpha(paint, 0),
    }
end

local function spray(picture, count, speed, size, tints)
    return {
        picture, burst = count, area = { 30, 4, 30 }, spread = 38, speed = { 0.5 * speed, speed }, gravity = FALLING,
        life = { speed / 800, speed / 500 }, size = { size, 0.6 * size }, spin = 400, tints = tints, endColor = "#FFFFFFA0",
    }
end

local function drift(picture, count, size, tints)
    return {
        picture, burst = count, area = { 70, 50, 70 }, spread = 80, speed = { 120, 380 }, drag = 2.6, gravity = { 0, 70, 0 },
        life = { 0.7, 1.3 }, size = { size, size * 1.2 }, spin = 120, tints = tints,
    }
end

local function ripple(size, seconds)
    return { "ring", burst = 1, speed = { 0, 0 }, life = { seconds, seconds }, size = { 0.3 * size, size }, flat = true, startColor = "#FFFFFFB0" }
end

local WATER = { "#FFFFFF", "#CFF0FF", "#9ADCFF" }
local PARTY = { color.yellow, color.orange, color.red, color.sky, color.grass, "#FF8AD8" }

-- Each type is how many can play at once, then its particle systems. The first one decides when it is over.
local TYPES = {
    dust = { 16, puffs "#F4EBD2" },
    dust_sand = { 16, puffs "#F7DFA6", spray("drop", 5, 220, 6, { "#E6C27A" }) },
    dust_snow = { 16, puffs "#FFFFFF", spray("drop", 6, 240, 8, { "#FFFFFF", "#E2F1FF" }) },
    dust_grass = { 16, puffs "#E4F0C2", spray("leaf", 4, 240, 14, { "#4FAE35", "#8BD957" }) },
    dust_stars = { 16, spray("star", 5, 260, 22, { "#FFF3A0", "#C9A8FF", "#9AF0FF" }) },
    dust_wr = { 12, ripple(150, 0.7), spray("drop", 12, 330, 13, WATER) },
    ripple = { 48, ripple(130, 0.55) },
    ripple_still = { 32, ripple(150, 0.8) },
    splash = { 3, spray("drop", 60, 620, 18, WATER), ripple(320, 0.7) },
    dirt = { 3, spray("drop", 30, 480, 16, { "#7A4A22", color.wood }), puffs "#C79A63" },
    leaves = { 3, spray("leaf", 30, 500, 28, { "#4FAE35", "#8BD957", color.orange }) },
    sparkle = { 3, drift("star", 24, 34, { "#FFFFFF", color.yellow }) },
    confetti = { 3, spray("leaf", 70, 720, 22, PARTY) },
    bubbles = { 3, drift("bubble", 20, 32, WATER) },
}

local entries = {}
for name, systems in pairs(TYPES) do
    local model = { name = name }
    for index = 2, #systems do
        local settings = { duration = 0.1, cycle = "clamp", onDemand = true }
        for key, value in pairs(systems[index]) do settings[key] = key ~= 1 and value or nil end
        local material = { texture = banner.emblem(64, PICTURES[systems[index][1]]), blend = "alpha", lit = false, clamp = true, twoSided = true }
        model[index - 1] = { name = name .. index, position = { 0, 3, 0 }, particles = settings, material = material }
    end
    scene.write("Particles/" .. name .. ".nif", model)
    entries[#entries + 1] = { "Effect", Type = name, File = name .. ".nif", Count = systems[1] }
end
xml.write("Particles.xml", { "Particles", Type = "EffectsList", Version = 1, entries })
