-- The folder of each non-player character.
local animation = require "art.cast.animation"
local creatures = require "art.cast.creatures"
local features = require "art.cast.features"
local levels = require "lib.levels"
local mesh = require "mesh"
local nodes = require "data.behaviors.nodes"
local motion = require "art.cast.motion"
local scene = require "scene"
local Skeleton = require "art.cast.skeleton"

local sum, wave, bump = motion.sum, motion.wave, motion.bump

-- The controls: y, pitch, yaw, roll and shrink for the body; nod, look and lift for the head; flap and stride.
local function poseCreature(rig, c)
    local pose = rig.skeleton:pose()
    pose:shift("body", 0, c.y, 0)
    pose:turn("body", c.pitch, c.yaw, c.roll)
    pose:stretch("body", 1 - c.shrink, 1 - c.shrink, 1 - c.shrink)
    if rig.skeleton.byName.head then
        pose:turn("head", c.nod, c.look)
        pose:shift("head", 0, c.lift, 0)
    end
    for name, side in next, motion.SIDES do
        pose:turn("wing" .. name, 0, 0, c.flap * side)
        pose:turn("foot" .. name, c.stride * side)
        pose:turn("hindFoot" .. name, -c.stride * side)
    end
    return pose
end

local function assemble(creature)
    local skeleton, shapes = Skeleton.new("NPC"), {}
    skeleton:add("r", nil, { 0, creature.radius, 0 })
    for i, part in ipairs(creature) do
        for name, side in pairs(part.paired and motion.SIDES or { [""] = 1 }) do
            skeleton:add(part[1] .. name, i == 1 and "r" or "body", vec(side, 1, 1) * part[2])
            shapes[#shapes + 1] = skeleton:bind(part[3]:scale(side, 1, 1), part[1] .. name)
        end
    end
    if creature.seat then skeleton:add("ball_attach", "r", creature.seat[1]) end
    return { skeleton = skeleton, pose = poseCreature }, mesh.merge(shapes):occlude { strength = 0.5 }
end

local function clipsOf(creature)
    local clips, add = animation.clips()
    local gait = creature.gait
    local function hovering(t) return sum { y = 10 + 8 * wave(2 * t), yaw = 360 * t, roll = 5 * wave(2 * t + 0.2) } end
    local function resting(t)
        if creature.isStill then return sum {} end
        return sum {
            y = 0.6 * wave(3 * t),
            look = 35 * wave(t),
            nod = 35 * bump(t, 0.42, 0.58),
            flap = 25 * bump(t, 0.8, 0.95),
        }
    end
    add { "NPCIdle", 3, creature.isPickup and hovering or resting, loop = true }
    add {
        "NPCMove",
        gait.seconds,
        function(t)
            return sum {
                roll = gait.waddle * wave(t),
                stride = gait.swing * wave(t + 0.25),
                nod = 7 * wave(2 * t),
                flap = 12 + 10 * wave(2 * t),
            }
        end,
        loop = true,
        move = { 0, 0, 1 },
    }
    add {
        "NPCScared",
        0.7,
        function(t)
            return sum {
                y = 45 * bump(t, 0, 1),
                pitch = -20 * bump(t, 0, 1),
                flap = 55 + 40 * wave(5 * t),
                stride = 45 * wave(4 * t),
                nod = -25,
            }
        end,
        blend = 0.06,
    }
    add {
        "NPCThreaten",
        0.9,
        function(t)
            return sum {
                pitch = 18 * bump(t, 0, 1),
                flap = 70 * bump(t, 0, 1),
                nod = 22 * wave(3 * t),
                y = 5 * math.abs(wave(1.5 * t)),
            }
        end,
    }
    if creature.isPickup then
        add {
            "ItemGet",
            0.7,
            motion.keys {
                { 0, { y = 10 } },
                { 0.3, { y = 70, yaw = 200, shrink = -0.3, lift = 35 } },
                { 0.8, { y = 130, yaw = 600, shrink = 0.99, lift = 70 } },
                { 1, { y = 130, yaw = 600, shrink = 0.99 } },
            },
            keys = { { 0, "collected" }, { 0.82, "ItemGone" } },
            blend = 0.05,
        }
        add { "ItemGone", 0.2, function() return sum { shrink = 0.99 } end }
    end
    return clips
end

local function writeModel(folder, creature, rig, shape)
    local tops, nodes = rig.skeleton:nodes()
    local radius = creature.radius
    nodes.r.volume = { capsule = radius, from = { 0, 0, -radius / 4 }, to = { 0, 0, radius / 4 } }
    nodes.r.extra = creature.isPickup and { intangible = 1 } or nil
    if creature.seat then nodes.ball_attach.extra = { Radius = creature.seat[2] } end
    scene.write(folder .. "/base_idle.nif", {
        name = folder,
        children = tops,
        {
            name = "NPC:Body",
            mesh = shape,
            levels = levels.byError(shape),
            material = features.SKIN,
            skin = rig.skeleton.nodeNames,
        },
    })
end

-- Only an item box has the state in which it opens, so only its folder opens one.
local function behaviorsOf(creature)
    if not creature.isPickup then return false end
    local openBox = nodes.hold(nodes.pose "ItemGet")
    openBox.Name = "OpenBox"
    return {
        { "Behaviors", openBox },
        { "MsgTriggeredBehs", { "Entry", Msg = "ItemGet", Behavior = "OpenBox" } },
    }
end

local function detectionOf(creature)
    if creature.seat or creature.isPickup then return false end
    local function sizes(tag, ...)
        local element = { tag }
        for i, size in ipairs { ... } do
            element[i + 1] = { "Entry", Size = size }
        end
        return element
    end
    return { "Detection", Radius = 2.5, sizes("Scared", "Medium", "Large"), sizes("Threaten", "Small") }
end

for folder, make in pairs(creatures) do
    job(folder, function()
        local creature = make()
        local rig, shape = assemble(creature)
        local clips = clipsOf(creature)
        writeModel(folder, creature, rig, shape)
        animation.writeSequences(folder .. "/Clips", rig, clips)
        animation.writeActor(folder .. "/Character.kfm", "base_idle.nif", "Clips", clips)
        animation.writeMachine(folder, clips, { idle = "NPCIdle" })
        animation.writeConfiguration(folder, "NPC", { collected = "Play_ItemGet" }, {
            detectionOf(creature),
            { "CharacterTuning", { "Shadow", Radius = creature.radius * 0.026 } },
        }, behaviorsOf(creature))
    end)
end
