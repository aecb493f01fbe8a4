-- A quarterback's behaviours. He moves the play from state to state, and kicks when the play says so.
local n = require "data.behaviors.nodes"
local node, after, hold, switch = n.node, n.after, n.hold, n.switch
local pose, perform, speed, wait, sound = n.pose, n.perform, n.speed, n.wait, n.sound

local quarterback = require "data.behaviors.player" ("QB", "QBMove")
local trees, transitions = quarterback.trees, quarterback.transitions

-- The user's and the computer's control node for one stage of the play.
local function control(stage, computerFirst)
    trees["User" .. stage] = node("UserHumanControl" .. stage)
    trees["Computer" .. stage] = node("AIHumanControl" .. stage)
    if computerFirst then after(trees["Computer" .. stage], computerFirst) end
    trees["Control" .. stage] = switch("UserSwitch", "User" .. stage, "Computer" .. stage)
    return "Control" .. stage
end

local function finishWith(step) return hold(step, pose "QBIdle") end

---- From the line to the pass -----------------------------------------------------------------------------------

trees.LineUp = hold(pose "QBIdle", control "OntheLine")
trees.CallCadence = hold(pose "QBCadence", control "Cadence")
trees.AwaitSnap = hold(sound "Hut")
trees.TakeSnap = hold(pose "QBTakeSnap", wait(0.1), n.playState "QBPossession")
trees.QBScramble = after(n.all(control "Scramble", "ShufflePoses"), speed(n.RUN))

-- The clips' keys let go of the ball.
local function throw(name, state) return { name, AnimState = state, TransType = 0 } end
trees.Throw = finishWith(after(n.waitFor "StateEnd", node("ChangePoseOnThrow", throw("ChangePose", "QBPass"),
    { "ChangePoseOnThrow", throw("Pass", "QBPass"), throw("PitchLeft", "QBPitchLeft"), throw("PitchRight", "QBPitchRight") })))

transitions.OnTheLine = "LineUp"
transitions.Cadence = "CallCadence"
transitions.SnapMotion = "AwaitSnap"
transitions.SnapToPossesion = "TakeSnap"
transitions.QBPossession = "QBScramble"
transitions.PossessionToPassed = "Throw"

trees.GrabTreat = perform "QBGrabTreat"
trees.TossTreat = after(pose "QBIdle", perform "QBTossTreat")
quarterback.messages.grab = "GrabTreat"
quarterback.messages.throw = "TossTreat"

---- Open play ---------------------------------------------------------------------------------------------------

trees.Watch = hold(speed(n.STOP), wait(0.5), pose "QBIdle")
trees.RunOrWatch = switch("BallCarrierSwitch", "CarryBall", "Watch")
trees.StopReturn = switch("UserSwitch", "UserRun", "PursueAndTackle")
transitions.ReceiverPossession = "RunOrWatch"
transitions.DefenderPossession = "StopReturn"

-- A side-on tackle is a dog's trick; a quarterback dives straight on.
quarterback.messages.TriggerRollLeft = "GestureLunge"
quarterback.messages.TriggerRollRight = "GestureLunge"

trees.SwimEnd = hold(pose "QBSwimIdle")

-- There is one quarterback on the field, so the whistle that ends a play is blown from his tree.
trees.Whistle = n.sequence(sound "Whistle", "EaseUp")
for _, state in ipairs { "Incomplete", "Tackle", "OutOfBounds", "DownedTouched" } do transitions[state] = "Whistle" end
trees.Fumble = hold(speed(n.STOP), perform "QBFumble", pose "QBSulk")
transitions.Fumble = "Fumble"

---- Kicks: the plays keep these running through the snap --------------------------------------------------------

local kick = control("Kick", wait(1.2, 1.8))

trees.Kickoff_OntheLine = hold(node "OrientBallToKick", pose "QBIdle", kick, sound "Whistle", n.playState "SnapBall")
trees.Kickoff_SnapBall = finishWith(perform "KickOff")
trees.PuntControlSwitch = hold(pose "PuntLoop", kick, perform "Punt", pose "QBIdle")
-- The control node starts the run-up itself.
trees.ExtraPoint_OntheLine = hold(pose "QBIdle", kick)
trees.ExtraPoint_QB_KickAwayIdle = finishWith(n.waitFor "StateEnd")

return quarterback
