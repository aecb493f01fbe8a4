-- The one skeleton that all dogs share, fitted to a breed, and the controls that pose it.
--
-- Lengths count in leg heights and angles in degrees.
--     x, y, z, pitch, yaw, roll   the whole body;  down (0 to 1) lowers it onto the ground
--     arch, bend                  the spine, up and sideways;  sit lowers the hips alone
--     neck, nod, look, tilt       the neck's dip and the head;  jaw (0 to 1) and blink (0 to 1)
--     ears, tail, wag             ears swept back, tail raised and swung
--     flX, flY, flZ, flCurl ...   each paw: front or hind, left or right;  front* and hind* move a pair
--     air (0 to 1)                the paws hang from the body rather than stand on the ground
--     clear                       moves the point that catches snaps, in units
local features = require "art.cast.features"
local quaternion = require "art.cast.quaternion"
local Skeleton = require "art.cast.skeleton"

local Rig = {}
Rig.__index = Rig

Rig.LEGS = {
    { name = "fl", pair = "front", side = 1, girdle = "chest", pole = { 0, 0, -1 } },
    { name = "fr", pair = "front", side = -1, girdle = "chest", pole = { 0, 0, -1 } },
    { name = "hl", pair = "hind", side = 1, girdle = "hips", pole = { 0.15, 0.3, 1 } },
    { name = "hr", pair = "hind", side = -1, girdle = "hips", pole = { -0.15, 0.3, 1 } },
}

-- The game scales the ears by these names.
Rig.EARS = { { name = "Lt_Ear", side = 1 }, { name = "Rt_Ear", side = -1 } }

-- An ear's root on the skull, and the ways from there to its middle and its tip, in head radii.
local EAR_LINES = {
    drop = { { 0.7, 0.62, -0.12 }, { 0.4, -0.22, 0.02 }, { 0.44, -0.9, 0.12 }, flop = 1 },
    puff = { { 0.78, 0.45, -0.15 }, { 0.34, -0.35, 0 }, { 0.4, -0.9, 0.05 }, flop = 0.8 },
    fold = { { 0.6, 0.7, -0.12 }, { 0.4, 0.24, 0.08 }, { 0.66, -0.3, 0.34 }, flop = 0.6 },
    tip = { { 0.5, 0.7, -0.15 }, { 0.18, 0.5, 0 }, { 0.36, 0.4, 0.5 }, flop = 0.35 },
    prick = { { 0.5, 0.7, -0.15 }, { 0.14, 0.42, 0 }, { 0.27, 0.9, 0.02 }, flop = 0.2 },
    bat = { { 0.55, 0.66, -0.15 }, { 0.2, 0.44, 0 }, { 0.36, 0.86, 0 }, flop = 0.2 },
    flare = { { 0.6, 0.56, -0.15 }, { 0.32, 0.3, 0 }, { 0.68, 0.68, 0 }, flop = 0.25 },
    antenna = { { 0.42, 0.8, -0.1 }, { 0.1, 0.42, 0 }, { 0.36, 0.8, 0.1 }, flop = 0.5 },
}

-- The angle of each third of a tail above the horizontal.
local TAIL_ANGLES = {
    whip = { 15, 40, 70 },
    otter = { 20, 35, 55 },
    plume = { 25, 50, 85 },
    docked = { 50, 55, 60 },
    flag = { 55, 75, 95 },
    pom = { 50, 65, 80 },
    sickle = { 35, 85, 135 },
    curl = { 50, 110, 185 },
}

local BALL_SCALES = { Small = 0.8, Medium = 0.92, Large = 1.05 }

local function addHead(rig, skeleton, breed)
    local radius, snout = breed.head, breed.snout
    local neck = skeleton:at("chest") + vec(0, 0.3, 0.3) * breed.chest
    rig.headCenter = neck + vec(0, 0.85, 0.52) * breed.neck + vec(0, 0.42, 0.3) * radius
    local function onHead(x, y, z) return rig.headCenter + vec(x * (breed.wide or 1), y, z) * radius end
    rig.onHead = onHead

    skeleton:add("neck", "chest", neck)
    skeleton:add("gaze", "neck", onHead(0, -0.3, -0.25))
    skeleton:add("head", "gaze", onHead(0, -0.3, -0.25))
    skeleton:add("jaw", "head", onHead(0, -0.5, 0.2))
    skeleton:add("eyes", "head", onHead(0, 0.16, 0.8))
    rig.ballScale = BALL_SCALES[breed.size]
    local mouth = onHead(0, -0.72, 0.78 + snout[1]) + vec(0, -4, 4)
    skeleton:add("ball_attach", "head", mouth - vec(0, features.MOUTH_DROP * rig.ballScale, 0))

    rig.earLine = EAR_LINES[breed.ears[1]]
    for _, ear in ipairs(Rig.EARS) do
        local flip = vec(ear.side, 1, 1)
        local root = onHead(table.unpack(flip * rig.earLine[1]))
        skeleton:add(ear.name .. "_Root_joint", "head", root)
        skeleton:add(
            ear.name .. "_End_joint",
            ear.name .. "_Root_joint",
            root + flip * rig.earLine[2] * radius * breed.ears[2]
        )
    end
end

local function addTail(rig, skeleton, breed)
    local point, parent = skeleton:at("hips") + vec(0, 0.45, -0.75) * rig.rump, "hips"
    for i, angle in ipairs(TAIL_ANGLES[breed.tail[1]]) do
        skeleton:add("tail" .. i, parent, point)
        point = point + vec(0, math.sin(math.rad(angle)), -math.cos(math.rad(angle))) * breed.tail[2] / 3
        parent = "tail" .. i
    end
    rig.tailTip = point
end

local function addLegs(rig, skeleton, breed)
    for _, leg in ipairs(Rig.LEGS) do
        local isFront = leg.pair == "front"
        local girth = isFront and breed.chest or rig.rump
        local top = skeleton:at(leg.girdle) + vec(leg.side * 0.62, -0.12, isFront and 0.1 or -0.1) * girth
        local ankle =
            vec(top.x + leg.side * 0.1 * girth, breed.limb * 1.15, top.z - (isFront and 0 or 0.12 * top.y))
        if not isFront then ankle.y = ankle.y + 0.12 * top.y end
        local joint = top:lerp(ankle, 0.5) + vec(0, 0, (isFront and -0.07 or 0.16) * top.y)
        skeleton:add(leg.name .. "Upper", leg.girdle, top)
        skeleton:add(leg.name .. "Lower", leg.name .. "Upper", joint)
        skeleton:add(leg.name .. "Paw", leg.name .. "Lower", ankle)
    end
end

function Rig.new(breed)
    local skeleton = Skeleton.new("Dog")
    local rig =
        setmetatable({ breed = breed, skeleton = skeleton, rump = (breed.chest + breed.waist) * 0.46 }, Rig)
    local middle = vec(0, breed.leg, -0.2 * breed.length)
    skeleton:add("r", nil, { 0, breed.leg, 0 })
    skeleton:add("body", "r", middle)
    skeleton:add("chest", "body", middle + vec(0, 0, breed.length / 2))
    skeleton:add("hips", "body", middle - vec(0, 0, breed.length / 2))
    addHead(rig, skeleton, breed)
    addTail(rig, skeleton, breed)
    addLegs(rig, skeleton, breed)
    skeleton:add("snap", nil, skeleton:at("ball_attach") * vec(0, 1, 1), "snap_locator")
    return rig
end

function Rig:poseSpine(pose, c)
    local breed = self.breed
    local leg, half = breed.leg, breed.length / 2
    local sitPitch = -c.sit * math.deg(math.asin(math.min(0.7, (leg - self.rump * 1.1) / breed.length)))
    local drop = c.down * (leg - breed.chest * 0.95) - math.sin(math.rad(sitPitch)) * half
    pose:shift("body", c.x * leg, math.max(c.y * leg - drop, breed.chest * 0.9 - leg), c.z * leg)
    pose:turn("body", c.pitch + sitPitch, c.yaw, c.roll)
    local sag, swing, squeeze = math.rad(c.arch) * half / 2, math.rad(c.bend) * half / 2, c.arch * half / 150
    pose:shift("chest", swing, -sag, -squeeze)
    pose:shift("hips", swing, -sag, squeeze)
    pose:turn("chest", c.arch, c.bend)
    pose:turn("hips", -c.arch, -c.bend)
    return sitPitch
end

function Rig:poseHead(pose, c, late, sitPitch)
    -- The head stays level while the body rocks beneath it, unless the whole dog is tumbling.
    local rocking = sitPitch + c.arch + math.max(-25, math.min(25, c.pitch))
    pose:turn("neck", c.neck - rocking * 0.4, c.look * 0.35)
    pose:turn("gaze", 0, c.gaze)
    pose:turn("head", c.nod - c.neck - rocking * 0.5, c.look * 0.65, c.tilt)
    pose:turn("jaw", c.jaw * 36)
    pose:stretch("eyes", 1, 1 - 0.88 * math.min(1, c.blink), 1)

    local flop, hangs = self.earLine.flop, self.earLine[3][2] < 0
    local falling = math.max(-30, math.min(50, (late.y - c.y) * 320)) * flop
    local sweep = hangs and 1 or -0.55
    for _, ear in ipairs(Rig.EARS) do
        local flare = (falling + (hangs and c.ears * 0.45 or 0)) * ear.side
        pose:turn(ear.name .. "_Root_joint", c.ears * sweep, 0, flare * 0.6 - c.tilt * 0.4 * flop)
        pose:turn(ear.name .. "_End_joint", late.ears * sweep * flop * 0.5, 0, flare * 0.6)
    end
end

function Rig:poseLeg(pose, c, leg)
    local height, name, pair = self.breed.leg, leg.name, leg.pair
    local rest, girdle = self.skeleton:at(name .. "Paw"), self.skeleton:at(leg.girdle)
    local x = rest[1] + (c[name .. "X"] + c[pair .. "X"] * leg.side) * height
    local y = rest[2] + (c[name .. "Y"] + c[pair .. "Y"]) * height
    local z = rest[3] + (c[name .. "Z"] + c[pair .. "Z"]) * height
    local hanging = pose:point(leg.girdle, x - girdle[1], y - girdle[2], z - girdle[3])
    local air = math.min(1, c.air + c[pair .. "Air"])
    pose:reach(name .. "Paw", {
        x + (hanging[1] - x) * air,
        math.max(y + (hanging[2] - y) * air, self.breed.limb),
        z + (hanging[3] - z) * air,
    }, leg.pole)
    local _, girdleRotation = pose:world(leg.girdle)
    local curl = quaternion.euler(c[name .. "Curl"] + c[pair .. "Curl"], 0, 0)
    pose:orient(name .. "Paw", quaternion.multiply(quaternion.mix(quaternion.IDENTITY, girdleRotation, air), curl))
end

function Rig:pose(c, earlier)
    local pose = self.skeleton:pose()
    local late = earlier(0.05)
    self:poseHead(pose, c, late, self:poseSpine(pose, c))
    for i, moment in ipairs { c, late, earlier(0.1) } do
        pose:turn("tail" .. i, moment.tail * (i == 1 and 0.7 or 0.3), -moment.wag * 0.3, moment.wag * 0.5)
    end
    for _, leg in ipairs(Rig.LEGS) do
        self:poseLeg(pose, c, leg)
    end
    pose:shift("snap", 0, 0, c.clear)
    return pose
end

return Rig
