-- What dogs and quarterbacks do alike. `kind` is "Dog" or "QB", the prefix of the character's animation states.
local n = require "data.behaviors.nodes"
local node, after, sequence, hold, switch = n.node, n.after, n.sequence, n.hold, n.switch
local pose, perform, speed, wait, sound = n.pose, n.perform, n.speed, n.wait, n.sound

local HIT_SIDES = { "Back", "Front", "Right", "Left" }
local SIZE_CLASSES = 8
local OBSTACLE_TURN_RATE = 7
local LAST_STRIDE_SECONDS = 0.12

return function(kind, running)
    local trees = {}
    local player = { trees = trees, messages = {}, transitions = {}, default = "StandingIdle", traversal = "RunningPose" }

    -- Nodes that steer leave the pose and the speed to this step.
    local function setOff() return after(speed(n.RUN), pose(running)) end
    player.setOff = setOff

    trees.RunningPose = pose(running)
    trees.StandingIdle = hold(speed(n.STOP), pose(kind .. "Idle"))
    trees.Nothing = node "Basic"

    ---- With and without the ball ----------------------------------------------------------------------------

    -- A sequence starts over after an interruption, where the control node would skip its children.
    trees.UserRun = sequence(setOff(), node "UserControlRun")
    trees.ComputerRun = after(node "AIControlRun", setOff())
    trees.CarryBall = switch("UserSwitch", "UserRun", "ComputerRun")
    trees.PursueAndTackle = after(node "TargetBallCarrier", setOff())
    trees.ShufflePoses = n.shufflePoses()

    ---- Moves ------------------------------------------------------------------------------------------------

    -- A lunge that misses costs a moment.
    trees.GestureLunge = sequence(perform(kind .. "Lunge"), after(speed(n.STOP), pose(running)), wait(0.25))
    player.messages.TriggerLunge = "GestureLunge"

    for _, side in ipairs { "Left", "Right" } do
        trees["GestureJuke" .. side] = sequence(sound "Whoosh", perform(kind .. "Juke" .. side), pose(running))
        player.messages["TriggerJuke" .. side] = "GestureJuke" .. side
    end

    trees.TakeOffPose = pose "RunJumpTakeoff"
    trees.ThenFlyingPose = n.thenPose "InAirRegular"
    trees.JumpSound = sound "Jump"
    local function jump(block) return after(n.jump(block), n.start("TakeOffPose", "ThenFlyingPose", "JumpSound")) end

    trees.RunningJump = sequence(jump(0), node "WaitTillOnGround", sound "Land", pose "LandAndRun", wait(0.15), setOff())
    player.messages.TriggerRunningJump = "RunningJump"

    ---- Obstacles: each root takes the obstacle's data --------------------------------------------------------

    trees.ObstacleRun = node("GoToPoint", n.goTo(running))
    trees.ObstacleJump = jump(2)
    -- An obstacle plans its take-off this long after the run-up ends.
    trees.ObstacleTurn = after(n.turn(OBSTACLE_TURN_RATE), wait(LAST_STRIDE_SECONDS))
    trees.ObstacleTurnBetweenJumps = after(n.turn(OBSTACLE_TURN_RATE), node "WaitTillOnGround")
    trees.ObstacleTurnOnGround = after(n.turn(OBSTACLE_TURN_RATE), after(pose(running), node "WaitTillOnGround"))
    player.obstacles = {
        "ObstacleRun",
        "ObstacleJump", "ObstacleJump", "ObstacleJump", -- over
        "ObstacleJump", "ObstacleJump", "ObstacleJump", -- onto
        "ObstacleTurn", "ObstacleTurnOnGround", "ObstacleTurnBetweenJumps",
    }

    ---- Being hit --------------------------------------------------------------------------------------------

    -- A tackled carrier misses the change of state that ends the play, and must not run on afterwards.
    trees.AfterGettingUp = switch("PlayOverSwitch", "StayPut", "Nothing")
    trees.StayPut = hold(pose(kind .. "Idle"))
    trees["LieDazed$KBRT"] = wait(0)
    trees.GetUp = sequence("LieDazed$KBRT", perform "DogGetup", "AfterGettingUp")
    trees.Halt = speed(n.STOP)
    trees.TackleSound = sound "Tackle"
    trees.HurtSound = n.voice "Hurt"

    player.knockbacks = {}
    for place, side in ipairs(HIT_SIDES) do
        local name = "Knockback" .. side
        trees[name] = sequence(n.start("Halt", "TackleSound", "HurtSound"), perform(kind .. name), "GetUp")
        for size = 0, SIZE_CLASSES - 1 do player.knockbacks[size * #HIT_SIDES + place - 1] = name end
    end

    ---- When the play is over --------------------------------------------------------------------------------

    local function slowDownTo(state, ...) return hold(after(speed(n.STOP), pose(running)), wait(0.4, 0.8), pose(state), ...) end
    trees.EaseUp = slowDownTo(kind .. "Idle")
    trees.Celebrate = slowDownTo(kind .. "Celebrate")
    trees.Sulk = slowDownTo(kind .. "Sulk")
    trees.AfterScore = switch("ScoreSwitch", "Celebrate", "Sulk")
    trees.AfterMissedKick = switch("PossessionSwitch", "Sulk", "Celebrate")
    trees.EndOfPlayTerrain = hold(speed(n.STOP), pose(running))

    for _, state in ipairs { "Incomplete", "Fumble", "Tackle", "OutOfBounds", "DownedTouched" } do
        player.transitions[state] = "EaseUp"
    end
    for _, state in ipairs { "TD", "Safety", "FGSuccess" } do player.transitions[state] = "AfterScore" end
    player.transitions.FGFail = "AfterMissedKick"

    ---- Scripted scenes: the gaits for a walk along waypoints; Celebrate, Sulk and StandingIdle end one -------

    trees.Walk = speed(n.WALK)
    trees.Run = speed(n.RUN)

    return player
end
