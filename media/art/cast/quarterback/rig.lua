-- The one skeleton that all quarterbacks share, in four builds, and the controls that pose it.
--
-- Angles count in degrees, the hands' places in arm lengths and other lengths in leg heights.
--     x, y, z, pitch, yaw, roll       the hips;  down (0 to 1) lowers them onto the ground
--     lean, twist, sway               the chest, forward, to the left and sideways
--     nod, look, tilt, blink, shout   the head, which keeps facing ahead as the chest twists
--     lHandX, lHandY, lHandZ, ...     from where each hand hangs, in the chest's space; X points outward
--     lFootX, lFootY, lFootZ, lToe    from where each foot stands; X is the quarterback's left
--     grip, gripYaw                   the pitch and yaw of what the right hand holds
--     air (0 to 1)                    the feet hang from the hips rather than stand on the ground
local quaternion = require "art.cast.quaternion"
local Skeleton = require "art.cast.skeleton"

local Rig = {}
Rig.__index = Rig

-- The hips' height, from there to the shoulders, the shoulders' half width, and radii.
Rig.BUILDS = {
    QBShort = { leg = 54, torso = 42, shoulders = 17, arm = 46, chest = 17, belly = 16, limb = 6.4, head = 27 },
    QBMedium = {
        leg = 74,
        torso = 52,
        shoulders = 20,
        arm = 58,
        chest = 19,
        belly = 15.5,
        limb = 6.8,
        head = 25.5,
    },
    QBTallThin = {
        leg = 90,
        torso = 57,
        shoulders = 18,
        arm = 66,
        chest = 16.5,
        belly = 12.5,
        limb = 5.6,
        head = 24.5,
    },
    QBTallPortly = {
        leg = 68,
        torso = 70,
        shoulders = 29,
        arm = 66,
        chest = 28,
        belly = 33,
        limb = 9.4,
        head = 26.5,
    },
}

Rig.SIDES = { { "l", 1 }, { "r", -1 } }

-- Where a hand hangs, from its shoulder.
Rig.HANGING = { 0.26, -0.86, 0.14 }

function Rig.new(buildName)
    local build, skeleton = Rig.BUILDS[buildName], Skeleton.new("Human")
    local rig = setmetatable({ build = build, skeleton = skeleton }, Rig)
    local shoulderHeight = build.leg + build.torso
    rig.headCenter = vec(0, shoulderHeight + build.head * 1.12, 2)

    skeleton:add("r", nil, { 0, build.leg, 0 })
    skeleton:add("hips", "r", { 0, build.leg, 0 })
    skeleton:add("chest", "hips", { 0, build.leg + build.torso * 0.4, 0 })
    skeleton:add("head", "chest", { 0, shoulderHeight + build.head * 0.25, 0 })
    skeleton:add("eyes", "head", rig.headCenter + vec(0, 0.06, 0.85) * build.head)
    skeleton:add("mouth", "head", rig.headCenter + vec(0, -0.42, 0.85) * build.head)
    for _, entry in ipairs(Rig.SIDES) do
        local name, side = entry[1], entry[2]
        local shoulder = vec(side * build.shoulders, shoulderHeight - build.limb * 1.1, 0)
        local along = vec(side * 0.74, -0.67, 0) * build.arm
        skeleton:add(name .. "Arm", "chest", shoulder)
        skeleton:add(name .. "Forearm", name .. "Arm", shoulder + along * 0.5 - vec(0, 0, 2))
        skeleton:add(name .. "Hand", name .. "Forearm", shoulder + along)
        local hip = vec(side * math.max(build.belly * 0.5, build.limb * 1.55), build.leg - 3, 0)
        local ankle = vec(hip.x + side * 3, build.limb * 1.3, -1)
        skeleton:add(name .. "Thigh", "hips", hip)
        skeleton:add(name .. "Shin", name .. "Thigh", hip:lerp(ankle, 0.5) + vec(0, 0, 2))
        skeleton:add(name .. "Foot", name .. "Shin", ankle)
    end
    local function palm(side)
        return skeleton:at(side .. "Hand")
            + (skeleton:at(side .. "Hand") - skeleton:at(side .. "Forearm")):unit() * build.limb * 1.7
    end
    skeleton:add("ball_attach", "rHand", palm("r"))
    skeleton:add("offHand", "lHand", palm("l"))
    return rig
end

function Rig:poseArm(pose, c, name, side)
    local build, shoulder = self.build, self.skeleton.byName[name .. "Arm"].offset
    local x, y, z =
        Rig.HANGING[1] + c[name .. "HandX"],
        Rig.HANGING[2] + c[name .. "HandY"],
        Rig.HANGING[3] + c[name .. "HandZ"]
    -- A belly pushes low hands out and forward.
    local clearance = math.max(0, build.belly - build.chest * 0.85) * math.max(0, math.min(1, -y * 1.5))
    local target = pose:point(
        "chest",
        shoulder[1] + side * (x * build.arm + clearance * math.max(0, x) * 1.2),
        shoulder[2] + y * build.arm,
        shoulder[3] + z * build.arm + clearance * z * 3
    )
    pose:reach(name .. "Hand", target, { side * 0.75, -0.55, -0.55 })
end

function Rig:poseLeg(pose, c, name, side)
    local leg, rest = self.build.leg, self.skeleton:at(name .. "Foot")
    local x, y, z =
        rest[1] + c[name .. "FootX"] * leg, rest[2] + c[name .. "FootY"] * leg, rest[3] + c[name .. "FootZ"] * leg
    local hanging, air = pose:point("hips", x, y - leg, z), math.min(1, c.air)
    local _, hips = pose:world("hips")
    pose:reach(name .. "Foot", {
        x + (hanging[1] - x) * air,
        math.max(y + (hanging[2] - y) * air, rest[2]),
        z + (hanging[3] - z) * air,
    }, { side * 0.2, 0.25, 1 })
    local toe = quaternion.euler(c[name .. "Toe"], side * 9, 0)
    pose:orient(name .. "Foot", quaternion.multiply(quaternion.mix(quaternion.IDENTITY, hips, air), toe))
end

function Rig:pose(c)
    local pose, build = self.skeleton:pose(), self.build
    pose:shift(
        "hips",
        c.x * build.leg,
        c.y * build.leg - c.down * (build.leg - build.belly * 0.95),
        c.z * build.leg
    )
    pose:turn("hips", c.pitch, c.yaw, c.roll)
    pose:turn("chest", c.lean, c.twist, c.sway)
    pose:turn("head", c.nod - c.lean * 0.7, c.look - c.twist * 0.85, c.tilt - c.sway * 0.5)
    pose:stretch("eyes", 1, 1 - 0.88 * math.min(1, c.blink), 1)
    pose:stretch("mouth", 1 - 0.2 * c.shout, 1 + 0.6 * c.shout, 1)
    for _, entry in ipairs(Rig.SIDES) do
        self:poseArm(pose, c, entry[1], entry[2])
        self:poseLeg(pose, c, entry[1], entry[2])
    end
    local _, chest = pose:world("chest")
    pose:orient("ball_attach", quaternion.multiply(chest, quaternion.euler(c.grip, c.gripYaw, 0)))
    return pose
end

return Rig
