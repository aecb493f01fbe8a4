-- A dog's behaviours. Between the line-up and the catch it has none of its own: the play hands them out.
local n = require "data.behaviors.nodes"
local node, after, sequence, hold, switch = n.node, n.after, n.sequence, n.hold, n.switch
local pose, perform, speed, wait = n.pose, n.perform, n.speed, n.wait

local dog = require "data.behaviors.player" ("Dog", "DogRunning")
local trees, setOff = dog.trees, dog.setOff

---- On the line -------------------------------------------------------------------------------------------------

local offense = {}
for i, position in ipairs { "C", "LT", "RT", "RB", "WR1", "WR2" } do offense[i] = { "Position", position } end

trees.LineUp = hold(node("ChangePoseOnPosition",
    { "ChangePose", AnimState = "DogDefenseReadyAtLine", TransType = 0 },
    { "ChangePoseOnPosition", { "PositionPose", AnimState = "DogOffenseReadyAtLine", offense } }))
dog.transitions.OnTheLine = "LineUp"

local function snapTo(position)
    return hold(pose "DogSnap", wait(0.15),
        after(n.playState "SnapBall", node("SnapBallToPosition", { "SnapBallToPosition", Position = position })))
end
trees.SnapToQuarterback = snapTo "QB"
trees.Line = node "Line"

trees.EatTreat = perform "DogEatTreat"
dog.messages.catch = "EatTreat"

---- Routes ------------------------------------------------------------------------------------------------------

trees.Forward2Point = after(node "AimToPoint", pose "DogRunning")
-- The end of every route. It must not complete, or the dog would have nothing to do after a catch.
trees.StandReady = hold(speed(n.STOP))

trees.JumpCatch = sequence(node "JumpCatch", wait(0.1))
dog.messages.TriggerJumpCatch = "JumpCatch"

---- Coverage ----------------------------------------------------------------------------------------------------

-- DogCovering is the running state under another name, so a dog that stops beside its receiver keeps its stride.
local function follow()
    return node("FollowTarget", n.goTo "DogRunning", { "FollowTarget", DeactiveAnimName = "DogCovering", DeactiveDist = 1.5 })
end
trees.FollowTheTarget = follow()
trees.ComputerManCoverage = node("ManCoverage", { "ManCoverage", pose "ScrambleIdle", wait(0), follow() })
trees.ManCoverage = switch("ManCoverageUserSwitch", "UserRun", "ComputerManCoverage")

trees.ComputerDropBack = after(
    node("DropBackCoverage", { "DropBackCoverage", ActiveAnimName = "ScrambleBackward", DeactiveAnimName = "ScrambleIdle" }),
    speed(n.WALK))
trees.DropBackCoverage = switch("DropBackCoverageUserSwitch", "UserRun", "ComputerDropBack")

-- Quick turns, for a dog whose target has got behind it.
for _, side in ipairs { "Left", "Right" } do
    for _, degrees in ipairs { 45, 90, 135 } do
        local name = "Ready" .. side .. degrees
        trees[name] = after(pose "DogRunning", perform(name))
    end
    trees["GestureRoll" .. side] = sequence(perform("DogRoll" .. side), setOff())
    dog.messages["TriggerRoll" .. side] = "GestureRoll" .. side
end

---- Open play ---------------------------------------------------------------------------------------------------

trees.PursuingBallCarrierPursuers = after(node "AimInterceptTackler", setOff())
trees.BlockOrTackle = switch("PossessionSwitch", "PursuingBallCarrierPursuers", "PursueAndTackle")
trees.WithoutBall = switch("UserSwitch", "UserRun", "BlockOrTackle")
trees.PlayOn = switch("BallCarrierSwitch", "CarryBall", "WithoutBall")
dog.transitions.ReceiverPossession = "PlayOn"
dog.transitions.DefenderPossession = "PlayOn"

-- Lying in wait for a carrier who is up on something.
trees.WaitParallel = sequence(speed(n.STOP), pose "DogAngryLoop", wait(1.5))

-- A running dog can circle a ball for ever; a walking one turns tightly enough to reach it.
trees.AimAtBall = node "AimToBall"
trees.ChangePace = n.loop(speed(n.RUN), wait(2.5, 3.5), speed(n.WALK), wait(0.6))
trees.ComputerFetch = after(n.all("AimAtBall", "ChangePace"), pose "DogRunning")
trees.Fetch = switch("UserSwitch", "UserRun", "ComputerFetch")
dog.transitions.LooseBall = "Fetch"
dog.transitions.PuntedBall = "Fetch"

---- Kicks -------------------------------------------------------------------------------------------------------

trees.KickReceptionGoToPoint = node("GoToPoint", n.goTo "DogRunning")
trees.GetUnderBall = node "AIControlShuffleToBallReception"
trees.KickReception = n.all("ShufflePoses", "GetUnderBall")
trees.KickReturnBlock = after(node "AimToPointRunningBlock", pose "DogRunning")
-- The safety of an ordinary defence, once the ball is in the air.
trees.IsKickSwitch = switch("IsKickSwitch", "KickReception", "PlayOn")

trees.ExtraPoint_SnapCenterOverride = snapTo "RB"
trees.ExtraPoint_RBOntheLineOverride = hold(pose "DogOffenseReadyAtLine")
trees.ExtraPoint_RBSnapToPossessionOverride = hold(pose "DogHoldBall")
trees.ExtraPoint_LineWait = sequence(pose "DogAngryLoop", wait(0.3), pose "DogRunning")

-- The play counts as a fake from the moment that it passes through the quarterback's possession.
trees.FakeKickHolder = hold(pose "DogHoldBall", wait(0.3), n.playState "QBPossession", wait(0.1), n.playState "ReceiverPossession")

return dog
