-- The behaviours of creatures, rides and item boxes. A field's waypoints and regions call for them by name.
local n = require "data.behaviors.nodes"
local after, sequence, pose, speed = n.after, n.sequence, n.pose, n.speed

local function standStill() return after(speed(n.STOP), pose "NPCIdle") end

return {
    default = "StandingIdle",
    traversal = "Roam",
    trees = {
        StandingIdle = n.hold(standStill()),
        Roam = after(speed(n.RUN), pose "NPCMove"),
        Pause = sequence(standStill(), n.wait(1.5, 4)),

        -- The two ends of a ride.
        WaitForRider = sequence(standStill(), n.waitFor "TakeMeAway"),
        EndRide = sequence(n.announce "EndOfTheLine", standStill(), n.wait(1)),

        Flinch = sequence(speed(n.STOP), n.perform "NPCScared"),
        Threaten = sequence(speed(n.STOP), n.perform "NPCThreaten"),
    },
    -- An item box's own file adds the box's opening.
    messages = { BeenScared = "Flinch", Threatening = "Threaten", TargetingBallCarrier = "Threaten" },
}
