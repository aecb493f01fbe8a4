-- Writes what animates a character: its sequence files, its actor files and its state machine.
--
-- A clip is { name, seconds, motion } with, optionally:
--     loop      it repeats
--     keys      { { progress, text }, ... }: messages for the character
--     blend     the cross-fade into it, in seconds
--     id        its sequence id, where the game knows it by number
--     only      the bones that it moves: it lies over other clips and is no state
--     move      the direction that the character travels in while it plays
--     triggers  elements that change that travel when a key passes
--     hidden    it is no state of the machine
local scene = require "scene"
local xml = require "lib.xml"

local animation = {}

local FIRST_ID = 10
local KEYS_A_SECOND, FEWEST_KEYS, MOST_KEYS = 30, 20, 64

-- A list of clips that can also be searched by name.
function animation.clips()
    local clips = {}
    local function add(clip)
        clip.name, clip.seconds, clip.motion = clip[1], clip[2], clip[3]
        clip.id = clip.id or FIRST_ID + #clips
        clips[#clips + 1], clips[clip.name] = clip, clip
    end
    return clips, add
end

-- A clip's pose. The rig may ask for the controls of a moment ago, to let ears and tails trail behind.
function animation.pose(rig, clip, progress)
    local function controls(secondsAgo)
        local t = progress - secondsAgo / clip.seconds
        return clip.motion(clip.loop and t % 1 or math.max(t, 0))
    end
    return rig:pose(controls(0), controls)
end

local function isConstant(keys)
    for _, key in ipairs(keys) do
        for i, value in ipairs(key[2]) do
            if math.abs(value - keys[1][2][i]) > 1e-4 then return false end
        end
    end
    return true
end

local function sampleTracks(rig, clip)
    local count = math.max(FEWEST_KEYS, math.min(MOST_KEYS, math.ceil(clip.seconds * KEYS_A_SECOND)))
    local tracks = {}
    for frame = 0, count do
        local pose = animation.pose(rig, clip, frame / count)
        for channel, values in next, { rotation = pose.rotations, position = pose.positions, scale = pose.scales } do
            for name, value in next, values do
                tracks[name] = tracks[name] or {}
                tracks[name][channel] = tracks[name][channel] or {}
                tracks[name][channel][frame + 1] = { clip.seconds * frame / count, value }
            end
        end
    end
    return tracks
end

function animation.writeSequences(folder, rig, clips)
    for _, clip in ipairs(clips) do
        local sampled, tracks, keys = sampleTracks(rig, clip), {}, {}
        for index, bone in ipairs(rig.skeleton.bones) do
            local track = (not clip.only or clip.only[bone.name]) and sampled[bone.name] or nil
            for channel, curve in pairs(track or {}) do
                if isConstant(curve) then track[channel] = { curve[1] } end
            end
            tracks[rig.skeleton.nodeNames[index]] = track
        end
        for i, key in ipairs(clip.keys or {}) do
            keys[i] = { key[1] * clip.seconds, key[2] }
        end
        scene.writeSequence(folder .. "/" .. clip.name .. ".kf", {
            name = clip.name,
            duration = clip.seconds,
            cycle = clip.loop and "loop" or "clamp",
            tracks = tracks,
            keys = keys,
        })
    end
end

-- `names` picks some of the clips; `sequences` is their folder, seen from the actor file.
function animation.writeActor(path, model, sequences, clips, names)
    local actor = { model = model }
    for i, name in ipairs(names or clips) do
        local clip = names and clips[name] or name
        actor[i] =
            { id = clip.id, name = clip.name, file = sequences .. "/" .. clip.name .. ".kf", blend = clip.blend }
    end
    scene.writeActor(path, actor)
end

local function stateOf(clip)
    local textKeys, listed = {}, {}
    for _, key in ipairs(clip.keys or {}) do
        textKeys[#textKeys + 1] = not listed[key[2]] and { "TextKey", key[2] }
        listed[key[2]] = true
    end
    local loop = clip.loop and 1 or 0
    return {
        "State",
        Name = clip.name,
        Type = clip.move and "TriggerMoveAnim" or "Anim",
        {
            "AnimationState",
            LoopByDefault = loop,
            TriggerEndCallback = 1 - loop,
            { "Sequence", { "Clip", AnimName = clip.name, AnimID = clip.id, Loop = loop, textKeys } },
        },
        clip.move and { "TriggerMoveAnim", { "StartingVelocity", clip.move }, clip.triggers },
    }
end

-- A state that plays one of four others: standing, walking, running or sprinting.
function animation.bySpeed(name, states)
    local movements = {}
    for i, state in ipairs(states) do
        movements[i] = { "Movement", Tag = i - 1, AnimName = state }
    end
    return { "State", Name = name, Type = "MovementAnim", { "MovementAnim", movements } }
end

-- A state that plays another in deep water.
function animation.byTerrain(name, onLand, inWater)
    local DEEP_WATERS = { 12, 15 }
    local switch = { "TerrainSwitchAnim", DefaultAnim = onLand }
    for i, tag in ipairs(DEEP_WATERS) do
        switch[i + 1] = { "TerrainAnim", Tag = tag, AnimName = inWater }
    end
    return { "State", Name = name, Type = "TerrainSwitchAnim", switch }
end

function animation.stopOn(key) return { "Trigger", TextKey = key, { "Translate", { 0, 0, 0 } } } end

-- machine: { idle = the base state's name, states = further states, links, overlays }.
function animation.writeMachine(folder, clips, machine)
    local states = {}
    for i, clip in ipairs(clips) do
        states[i] = not (clip.only or clip.hidden) and stateOf(clip)
    end
    xml.write(folder .. "/AnimStateMachine.xml", {
        "AnimationData",
        Type = "Animation",
        Version = 1,
        {
            "Machine",
            { "States", states, machine.states },
            { "Links", machine.links },
            { "OverlayAnims", machine.overlays },
        },
        { "Registration", { "BaseIdle", Name = machine.idle } },
    })
end

-- The folder's configuration. Its behaviours come from the shared layers, which need a file to lie under; the
-- sections given are the folder's own, for states that only its machine has.
function animation.writeConfiguration(folder, size, sounds, elements, behaviorSections)
    local entries = {}
    for key, event in pairs(sounds) do
        entries[#entries + 1] = { "Entry", Msg = key, SoundMsg = event }
    end
    xml.write(
        folder .. "/Config.xml",
        { "Config", Type = "Config", Version = 1, { "Size", size }, { "SoundMsgMap", entries }, elements }
    )
    xml.write(folder .. "/BehaviorData.xml", { "BehaviorData", Type = "Behavior", Version = 1, behaviorSections })
end

return animation
