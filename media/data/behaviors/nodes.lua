-- Short forms for the nodes of a behaviour file. Each gives the XML of one definition.
--
-- A node runs its children in order and then does its own work, so `after(node, a, b)` reads "a, b, then node".
-- A child is another node or the name of a behaviour; switches and parallels take names only. A named
-- behaviour is one object for its character: it must not run in two places at once.
local nodes = {}

nodes.STOP, nodes.WALK, nodes.RUN, nodes.SPRINT = 0, 1, 2, 3

local FORCE, REQUEST = 0, 2
local EVERYONE = 0

function nodes.node(type, ...) return { "Behavior", Type = type, ... } end
local node = nodes.node

function nodes.after(parent, ...)
    local base = { "Base" }
    for i, child in ipairs { ... } do base[i + 1] = type(child) == "string" and { "Behavior", Name = child } or child end
    table.insert(parent, 2, base)
    return parent
end

function nodes.sequence(...) return nodes.after(node "Basic", ...) end

-- A sequence that then idles until something else takes over.
function nodes.hold(...)
    local held = nodes.sequence(...)
    held.Neverend = 1
    return held
end

function nodes.loop(...)
    local looped = nodes.sequence(...)
    looped.LoopOnComplete = 1
    return looped
end

function nodes.switch(type, ...)
    local entries = {}
    for i, name in ipairs { ... } do entries[i] = { "SwitchEntry", BehaviorName = name } end
    return node(type, { "Switch", entries })
end

local function parallel(needed, names)
    local entries = {}
    for i, name in ipairs(names) do entries[i] = { "Behavior", Name = name, CompletionNeeded = needed } end
    return { "Parallel", entries }
end

-- Runs them side by side until all are complete.
function nodes.all(...) return node("Parallel", parallel(1, { ... })) end

-- Starts them all in one frame, and is complete at once.
function nodes.start(...) return node("Parallel", parallel(0, { ... })) end

-- Runs them side by side until one is complete.
function nodes.race(...)
    local entries = parallel(0, { ... })
    entries.NumRequiredForCompletion = 1
    return node("Parallel", entries)
end

function nodes.wait(seconds, upTo)
    if upTo then return node("WindowWait", { "WindowWait", LowerLimit = seconds, HigherLimit = upTo }) end
    return node("Wait", { "Wait", Time = seconds })
end

function nodes.waitFor(message) return node("WaitTillMsg", { "WaitTillMsg", Msg = message }) end

function nodes.pose(state) return node("ChangePose", { "ChangePose", AnimState = state, TransType = FORCE }) end

-- The state follows the one that is playing, when that ends.
function nodes.thenPose(state) return node("ChangePose", { "ChangePose", AnimState = state, TransType = REQUEST }) end

-- Plays a one-shot state to its end.
function nodes.perform(state) return nodes.after(nodes.waitFor "StateEnd", nodes.pose(state)) end

function nodes.speed(type) return node("TriggerDesiredSpeed", { "TriggerDesiredSpeed", Speed = type }) end

function nodes.jump(block) return node("TriggerJumpTrajectory", { "TriggerJumpTrajectory", Type = block }) end

function nodes.turn(radiansASecond) return node("TurnToPoint", { "TurnToPoint", TurnRate = radiansASecond }) end

function nodes.goTo(state, yards) return { "GoToPoint", ActiveAnimName = state, CompleteDist = yards or 1 } end

function nodes.playState(state) return node("ChangePlayState", { "ChangePlayState", State = state }) end

function nodes.sound(name) return node("SoundEvent", { "SoundEvent", Event = "Play_" .. name }) end

-- A sound in the character's own voice.
function nodes.voice(name) return node("CharacterSoundEvent", { "CharacterSoundEvent", Action = "Play", Sound = name }) end

function nodes.announce(message)
    return node("PostMsgBehavior", { "PostMsgBehavior", Destination = EVERYONE, Msg = message })
end

function nodes.shufflePoses()
    local poses = {}
    for i, way in ipairs { "Idle", "Forward", "ForwRight", "Right", "BackRight", "Backward", "BackLeft", "Left", "ForwLeft" } do
        poses[i] = { "ShufflePose", Direction = i - 1, AnimState = "Scramble" .. way }
    end
    return node("ChangePoseOnShuffle", { "ChangePoseOnShuffle", poses })
end

return nodes
