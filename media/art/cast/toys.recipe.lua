-- The folder of each ball, the treat, and the launchers.
local features = require "art.cast.features"
local levels = require "lib.levels"
local mesh = require "mesh"
local scene = require "scene"
local toys = require "art.cast.toys"

local MATERIAL, GLOWING = { gloss = 0.35, rim = 0.25 }, { lit = false }
local SPINNER = "ball:Spin"

-- A ball at rest has its origin this high over the ground.
local RESTING_HEIGHT = 5

-- A ball must be easy to follow from across the field.
local LARGER_THAN_LIFE = 1.25

-- A launcher leans out of the hand, clear of the face.
local LAUNCHER_LEAN = { 30, 0, 24 }

local function spin(axis, seconds)
    local keys = {}
    for i = 0, 4 do
        keys[i + 1] = { seconds * i / 4, vec(axis) * 90 * i }
    end
    return keys
end

-- Discs whirl flat, sleek things spiral, and the rest tumble.
local function flightOf(size)
    if size.y < 0.55 * math.min(size.x, size.z) then return spin({ 0, 1, 0 }, 0.4) end
    if math.abs(size.x - size.y) < 2 and size.z > 1.3 * size.x then return spin({ 0, 0, 1 }, 0.33) end
    return spin({ 1, 0, 0 }, 0.6)
end

local function writeBall(folder, actorFile, shapeName, shape, glow)
    local low, high = mesh.merge({ shape, glow }):bounds()
    local function still(position, rotation)
        return { position = { { 0, position } }, rotation = { { 0, rotation or { 0, 0, 0 } } } }
    end
    local sequences = {
        { "rest", { 0, 3 }, still { 0, -low.y - RESTING_HEIGHT, 0 } },
        -- In a mouth the ball's +X points ahead; a wide one is held by its edge.
        { "mouth", { 1, 20, 21 }, still { math.max(0, high.x - 14), features.MOUTH_DROP, 0 } },
        { "flight", { 2 }, { position = { { 0, { 0, 0, 0 } } }, rotation = flightOf(high - low) } },
        {
            "water",
            { 4 },
            {
                position = { { 0, { 0, -4, 0 } }, { 0.7, { 0, -1, 0 } }, { 1.4, { 0, -4, 0 } } },
                rotation = { { 0, { 8, 0, -6 } }, { 0.7, { -8, 0, 6 } }, { 1.4, { 8, 0, -6 } } },
            },
        },
        { "hand", { 5, 6, 7 }, still { 0, 0, 0 } },
    }
    local actor = { model = "base_idle.nif", blend = 0 }
    for _, sequence in ipairs(sequences) do
        local name, track = sequence[1], sequence[3]
        local duration = #track.rotation == 1 and 1 or nil
        scene.writeSequence(
            ("%s/%s.kf"):format(folder, name),
            { name = name, duration = duration, tracks = { [SPINNER] = track } }
        )
        for _, id in ipairs(sequence[2]) do
            actor[#actor + 1] = { id = id, name = name .. id, file = name .. ".kf" }
        end
    end
    scene.writeActor(folder .. "/" .. actorFile, actor)
    local shaded = shape:occlude { strength = 0.5 }
    scene.write(folder .. "/base_idle.nif", {
        name = folder,
        {
            name = "ball:r",
            volume = { sphere = 12 },
            {
                name = SPINNER,
                { name = shapeName, mesh = shaded, levels = levels.byError(shaded), material = MATERIAL },
                glow and { name = "ball:GlowShape", mesh = glow, material = GLOWING } or false,
            },
        },
    })
end

job("balls", function()
    for name, make in pairs(toys.BALLS) do
        local shape, glow = make()
        glow = glow and glow:scale(LARGER_THAN_LIFE)
        writeBall("Ball_" .. name, "Ball.kfm", "ball:Shape", shape:scale(LARGER_THAN_LIFE), glow)
    end
    writeBall("Ball_Treat", "Base_idle.kfm", "ball:Treat_01Shape", toys.treat():scale(LARGER_THAN_LIFE ^ 2))
end)

job("launchers", function()
    for name, make in pairs(toys.LAUNCHERS) do
        scene.write("Launchers/" .. name .. ".nif", {
            name = name,
            {
                rotation = LAUNCHER_LEAN,
                { name = name .. "Shape", mesh = make(), material = MATERIAL },
                { name = "ball_attach", position = toys.CUP },
            },
        })
    end
end)
