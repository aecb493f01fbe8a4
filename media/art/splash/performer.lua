-- Has a character act out a script, as key frames on its own model.
--
-- A script is a list of steps { from (seconds), clip, x, z, heading }: the clip starts then, at that place, and the
-- character travels to the next step's place. Without a heading it faces the way that it goes. `leap` is a height.
local animation, quaternion, stage = require "art.cast.animation", require "art.cast.quaternion", require "art.splash.stage"

local Performer = {}
Performer.__index = Performer

local RATE = 30
local BLEND_SECONDS, TURN_SHARE = 0.14, 0.3
local CHANNELS = { rotation = "rotations", position = "positions", scale = "scales" }

local function stepAt(script, time)
    local index = 1
    while script[index + 2] and script[index + 1][1] <= time do index = index + 1 end
    return index
end

local function poseOf(performer, step, time)
    local clip = performer.clips[step[2]]
    local progress = (time - step[1]) / clip.seconds
    return animation.pose(performer.rig, clip, clip.loop and progress % 1 or math.min(progress, 1))
end

local function valueOf(pose, channel, bone)
    local rest = { rotation = quaternion.IDENTITY, position = bone.offset, scale = { 1, 1, 1 } }
    return vec(pose[CHANNELS[channel]][bone.name] or rest[channel])
end

local function mixValues(channel, from, to, share)
    if channel ~= "rotation" then return from:lerp(to, share) end
    return (from * (from:dot(to) < 0 and -1 or 1)):lerp(to, share):unit()
end

local function sample(performer, time, lastHeading)
    local script = performer.script
    local index = stepAt(script, time)
    local step, following = script[index], script[index + 1]
    local share = (time - step[1]) / (following[1] - step[1])
    local from, to = vec(step[3], 0, step[4]), vec(following[3], 0, following[4])
    local heading = step[5] or math.deg(math.atan(to.x - from.x, to.z - from.z))
    lastHeading = lastHeading or heading
    local blend = index > 1 and math.min((time - step[1]) / BLEND_SECONDS, 1) or 1
    return {
        time = time, place = from:lerp(to, share), height = 4 * (step.leap or 0) * share * (1 - share),
        heading = lastHeading + ((heading - lastHeading + 180) % 360 - 180) * TURN_SHARE,
        pose = poseOf(performer, step, time), blend = blend, lastPose = blend < 1 and poseOf(performer, script[index - 1], time),
    }
end

function Performer.new(rig, clips, script)
    local performer = setmetatable({ rig = rig, clips = clips, script = script, frames = {} }, Performer)
    for frame = 0, math.floor(script[#script][1] * RATE + 0.5) do
        local last = performer.frames[frame]
        performer.frames[frame + 1] = sample(performer, frame / RATE, last and last.heading)
    end
    return performer
end

--- Where the ball is when this character holds it.
function Performer:grip(time)
    local frame = self.frames[math.floor(time * RATE + 0.5) + 1]
    local x, y, z = quaternion.rotate(quaternion.euler(0, frame.heading, 0), table.unpack(frame.pose:point("ball_attach", 0, 0, 0)))
    return frame.place + vec(x, y + frame.height, z), frame.heading
end

function Performer:trackOf(bone)
    local track = {}
    for channel, values in pairs(CHANNELS) do
        local keys, moves = {}, false
        for index, frame in ipairs(self.frames) do
            local value = valueOf(frame.pose, channel, bone)
            keys[index] = { frame.time, frame.lastPose and mixValues(channel, valueOf(frame.lastPose, channel, bone), value, frame.blend) or value }
            moves = moves or frame.pose[values][bone.name] ~= nil
        end
        track[channel] = moves and keys or nil
    end
    return next(track) and track or nil
end

--- The model, with its bones' tracks, on a node that carries it and its shadow about.
function Performer:node(model, shadowRadius)
    local tracks, skeleton = {}, self.rig.skeleton
    for index, bone in ipairs(skeleton.bones) do tracks[skeleton.nodeNames[index]] = self:trackOf(bone) end
    local function animate(node)
        node.animation = node.name and tracks[node.name]
        for _, child in ipairs(node) do animate(child) end
        for _, child in ipairs(node.children or {}) do animate(child) end
    end
    animate(model)

    local travel, leaps = { position = {}, rotation = {} }, {}
    for index, frame in ipairs(self.frames) do
        travel.position[index] = { frame.time, frame.place }
        travel.rotation[index] = { frame.time, { 0, frame.heading, 0 } }
        leaps[index] = { frame.time, { 0, frame.height, 0 } }
    end
    return { animation = travel, stage.shadow(shadowRadius), { animation = { position = leaps }, model } }
end

return Performer
