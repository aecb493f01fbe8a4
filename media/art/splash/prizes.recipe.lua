-- What a match's end brings: the boxes that the dogs collected, and at last the trophy.
local banner, color, mesh = require "art.effects.banner", require "lib.color", require "mesh"
local scene, stage = require "scene", require "art.splash.stage"

local PAINTS = { color.red, color.blue, color.orange, "#9B5BD6", "#FF7AB8", "#22B8A8" }
local SIDE, LID = 84, 20

--- The menus shine their own light on these.
local function write(name, children)
    scene.write("Splash/" .. name .. ".nif", { name = name, { name = "Stage", position = stage.SPOT, children = children } })
end

local function wrapped(size, paint)
    local function band(across) return mesh.box(size * across + vec(1.5, 1, 1.5), 1):color(color.yellow) end
    return mesh.merge { mesh.box(size, 4):color(paint), band(vec(0.18, 1, 1)), band(vec(1, 1, 0.18)) }:move(0, size.y / 2, 0)
end

local function present(paint, track, lidTrack)
    local bow = mesh.torus(13, 5):scale(1.25, 1.6, 0.8):rotate(90, 0, 0):rotate(0, 0, 28):move(17, LID + 11, 0):mirror():color(color.yellow)
    local lid = stage.lit(mesh.merge { wrapped(vec(SIDE + 10, LID, SIDE + 10), color.shade(paint, 1.12)), bow }, 0.3)
    lid.animation = lidTrack
    local inside = mesh.box(vec(SIDE - 10, 2, SIDE - 10)):color(color.shade(paint, 0.25)):move(0, SIDE - 12, 0)
    local body = mesh.merge { wrapped(vec(SIDE, SIDE - 12, SIDE), paint), inside }
    return {
        position = { 0, 0, 60 }, rotation = { 0, 28, 0 }, stage.shadow(SIDE * 0.95),
        { animation = track, stage.lit(body, 0.3), { position = { 0, SIDE - LID - 4, 0 }, lid } },
    }
end

local function stars(settings)
    local picture = banner.emblem(48, function(canvas)
        require("art.cast.motifs").star(canvas)
        canvas:fill("#FFFFFF")
    end)
    settings.tints, settings.spin, settings.size = { color.yellow, "#FFFFFF", color.orange, color.sky }, 300, { 20, 12 }
    return { name = "stars", position = { 0, SIDE, 60 }, particles = settings, material = { texture = picture, blend = "alpha", lit = false, fogged = false } }
end

local function height(y) return { 0, y, 0 } end

local DROP = {
    position = { { 0, height(520) }, { 0.2, height(400) }, { 0.35, height(220) }, { 0.46, height(0) }, { 0.6, height(42) }, { 0.72, height(0) } },
    scale = { { 0.44, { 0.92, 1.15, 0.92 } }, { 0.5, { 1.25, 0.68, 1.25 } }, { 0.6, { 0.95, 1.1, 0.95 } }, { 0.76, { 1.1, 0.88, 1.1 } }, { 0.88, 1 } },
}
local POP = { scale = { { 0, { 1.18, 0.78, 1.18 } }, { 0.12, { 0.9, 1.2, 0.9 } }, { 0.3, 1 } } }
local LID_OFF = {
    position = { { 0, height(0) }, { 0.25, { 40, 170, 0 } }, { 0.7, { 200, 520, 0 } } },
    rotation = { { 0, { 0, 0, 0 } }, { 0.35, { 0, 40, -120 } }, { 0.7, { 0, 80, -240 } } },
}

local function leaving(node, seconds)
    return { animation = { scale = { { 0, 1 }, { 0.3 * seconds, 1.12 }, { seconds, 0.001 } } }, node }
end

for number, paint in ipairs(PAINTS) do
    local burst = { duration = 1.5, burst = 45, spread = 40, speed = { 250, 560 }, gravity = { 0, -620, 0 }, life = { 0.8, 1.4 }, cycle = "clamp" }
    write("box" .. number .. "drop", { present(paint, DROP) })
    write("box" .. number .. "open", { present(paint, POP, LID_OFF), stars(burst) })
    write("box" .. number .. "exit", { leaving(present(paint, nil, { visible = { { 0, false } } }), 0.4) })
end

local function trophy(track)
    local hydrant = stage.lit(require "art.effects.trophy" (), 0.9)
    hydrant.animation = track
    return { position = { 0, 0, 40 }, stage.shadow(95), hydrant }
end

local function turning(seconds)
    local keys = {}
    for quarter = 0, 4 do keys[quarter + 1] = { seconds * quarter / 4, { 0, 90 * quarter, 0 } } end
    return keys
end

local shower = { duration = 5, rate = 40, area = { 260, 200, 120 }, spread = 180, speed = { 20, 90 }, life = { 0.8, 1.6 } }
write("Win_GH_in", { trophy { scale = { { 0, 0.001 }, { 0.7, 1.15 }, { 1, 1 } }, rotation = turning(1) } })
write("Win_GH_loop", { trophy { rotation = turning(5) }, stars(shower) })
write("Win_GH_out", { leaving(trophy(), 0.6) })
