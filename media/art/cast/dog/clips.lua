-- Everything that a dog does. The controls are those of art.cast.dog.rig.
local animation = require "art.cast.animation"
local motion = require "art.cast.motion"

local sum, with, keys, wave, bump = motion.sum, motion.with, motion.keys, motion.wave, motion.bump

local FORWARD = { 0, 0, 1 }
local DUST = "Particle_dust"

-- When each paw lands, as a share of the stride.
local WALK = { hl = 0, fl = 0.25, hr = 0.5, fr = 0.75 }
local TROT = { fl = 0, hr = 0, fr = 0.5, hl = 0.5 }
local GALLOP = { hl = 0, hr = 0.09, fr = 0.45, fl = 0.56 }

local CROUCH =
    { down = 0.22, pitch = 9, neck = 22, frontX = 0.08, frontZ = 0.1, hindX = 0.05, tail = 15, jaw = 0.1 }
local SNARL = with(CROUCH, { down = 0.3, neck = 30, nod = 6, ears = 35, jaw = 0.35, blink = 0.3 })
local GATHER = { down = 0.35, arch = 14, neck = 15, hindZ = 0.2, ears = 10 }
local LEAP = {
    air = 1,
    arch = -10,
    neck = 10,
    frontZ = 0.62,
    frontY = 0.42,
    hindZ = -0.6,
    hindY = 0.3,
    hindCurl = 70,
    ears = 45,
    tail = -25,
    jaw = 0.6,
}
local TUCK =
    { air = 1, arch = 14, frontY = 0.4, frontCurl = 60, hindY = 0.35, hindZ = 0.15, ears = 20, blink = 0.6 }
local SPRAWL =
    { air = 1, frontZ = 0.35, frontX = 0.3, frontY = 0.2, hindZ = -0.3, hindX = 0.3, jaw = 0.9, ears = 50 }
local FLAT_OUT = {
    air = 1,
    down = 1,
    roll = 80,
    tilt = -45,
    neck = 20,
    frontZ = 0.25,
    frontY = 0.1,
    hindZ = -0.15,
    flZ = 0.2,
    hlZ = -0.2,
    jaw = 0.6,
    blink = 1,
    tail = -30,
}
local SIT = { sit = 1, hindZ = 0.32, hindX = 0.1, hindY = -0.06, frontZ = -0.08, tail = 10 }

-- The paws of a gait. A paw on the ground moves back at exactly the dog's speed, so short legs spend more of
-- the stride in the air.
local function footfalls(breed, gait)
    local stride = gait.speed * gait.seconds / breed.leg
    local duty = math.min(gait.duty, gait.reach / stride)
    local direction = gait.direction or FORWARD
    return function(t)
        local controls = {}
        for paw, landing in next, gait.order do
            local ahead, lift = motion.step(t - landing, duty)
            controls[paw .. "X"] = ahead * stride * duty * direction[1]
            controls[paw .. "Z"] = ahead * stride * duty * direction[3]
            controls[paw .. "Y"] = lift * gait.lift
            controls[paw .. "Curl"] = lift * (35 - 70 * ahead * direction[3])
        end
        return controls
    end
end

local function breathing(t, breaths, wags)
    return { y = 0.012 * wave(t * breaths), jaw = 0.3 + 0.1 * wave(t * breaths), wag = 28 * wave(t * wags) }
end

local function addGaits(add, breed, speeds)
    local tempo = (breed.leg / 50) ^ 0.35
    local function gait(name, settings, body, textKeys)
        settings.seconds = settings.seconds * tempo
        local paws = footfalls(breed, settings)
        add {
            name,
            settings.seconds,
            function(t) return sum(paws(t), body(t)) end,
            loop = true,
            move = settings.direction or FORWARD,
            keys = textKeys,
            blend = 0.12,
        }
    end
    local function trotting(t)
        return {
            down = 0.14,
            y = 0.035 * wave(2 * t - 0.45),
            roll = 3 * wave(t),
            bend = 4 * wave(t + 0.25),
            neck = 6,
            nod = 2 * wave(2 * t),
            jaw = 0.35,
            wag = 22 * wave(t),
            ears = 8 + 6 * wave(2 * t),
        }
    end
    local function galloping(effort)
        return function(t)
            return {
                down = 0.16 + 0.06 * effort,
                y = 0.05 + 0.06 * wave(t - 0.08),
                pitch = -9 * wave(t + 0.12),
                arch = (13 + 5 * effort) * wave(t + 0.35),
                neck = 16 + 14 * effort + 5 * wave(t - 0.3),
                ears = 34 + 22 * effort + 14 * wave(t - 0.4),
                tail = -20 - 12 * effort + 20 * wave(t - 0.45),
                jaw = 0.42 + 0.1 * wave(t),
            }
        end
    end
    local step = { { 0.05, "step" } }
    gait(
        "DogWalk",
        { order = WALK, speed = speeds.walk * 0.4, seconds = 0.6, duty = 0.65, reach = 0.9, lift = 0.14 },
        function(t) return with(trotting(t), { y = 0.01 * wave(2 * t), down = 0.1 }) end
    )
    gait(
        "DogTrot",
        { order = TROT, speed = speeds.walk, seconds = 0.42, duty = 0.5, reach = 0.9, lift = 0.22 },
        trotting,
        step
    )
    gait(
        "DogGallop",
        { order = GALLOP, speed = speeds.run, seconds = 0.42, duty = 0.3, reach = 1.05, lift = 0.3 },
        galloping(0),
        step
    )
    gait(
        "DogSprint",
        { order = GALLOP, speed = speeds.sprint, seconds = 0.36, duty = 0.25, reach = 1.15, lift = 0.34 },
        galloping(1),
        { step[1], { 0.1, DUST } }
    )
    for name, direction in pairs(motion.SHUFFLES) do
        local settings = { order = TROT, speed = speeds.run, seconds = 0.32, duty = 0.5, reach = 0.7, lift = 0.18 }
        settings.direction = direction
        gait(
            "Scramble" .. name,
            settings,
            function(t)
                return with(
                    trotting(t),
                    { down = 0.22, roll = -7 * direction[1], pitch = 4 * direction[3], nod = -10 }
                )
            end
        )
    end
end

local function addSwimming(add)
    local function paddling(t)
        local controls =
            sum { air = 1, pitch = -18, y = 0.03 * wave(2 * t), nod = -8, jaw = 0.2, wag = 15 * wave(t) }
        for paw, phase in next, TROT do
            controls[paw .. "Z"], controls[paw .. "Y"] =
                0.28 * wave(t - phase), 0.25 + 0.18 * wave(t - phase + 0.25)
            controls[paw .. "Curl"] = 40
        end
        return controls
    end
    add { "DogSwim", 0.5, paddling, loop = true, move = FORWARD }
    add { "DogSwimIdle", 0.8, paddling, loop = true }
end

local function addStances(add)
    local function idle(t)
        return sum(breathing(t, 8, 7), {
            look = 24 * bump(t, 0.1, 0.42) - 20 * bump(t, 0.55, 0.85),
            tilt = 14 * bump(t, 0.58, 0.85),
            blink = bump(t, 0.46, 0.52) + bump(t, 0.92, 0.98),
            ears = -12 * bump(t, 0.55, 0.85),
            down = 0.03,
        })
    end
    local function poised(stance)
        return function(t) return sum(stance, breathing(t, 2, 3), { bend = 4 * wave(t), jaw = -0.2 }) end
    end
    add { "DogIdle", 3.6, idle, loop = true, blend = 0.2 }
    add { "DogOffenseReadyAtLine", 1, poised(CROUCH), loop = true }
    add { "DogDefenseReadyAtLine", 1, poised(with(SNARL, { clear = -80 })), loop = true }
    add { "ScrambleIdle", 0.8, poised { down = 0.18, frontX = 0.06, nod = -14 }, loop = true }
    add {
        "DogHoldBall",
        1,
        poised { down = 0.55, pitch = 16, neck = 50, nod = 12, frontZ = 0.3, jaw = 0.5 },
        loop = true,
    }
    add {
        "base_idle",
        1.1,
        keys {
            { 0, {} },
            { 0.2, GATHER },
            { 0.45, { y = 0.35, pitch = -22, frontAir = 1, hindAir = 0.6, frontY = 0.3, jaw = 1 } },
            { 0.7, with(CROUCH, { jaw = 0.6, wag = 30 }) },
            { 1, idle(0) },
        },
        hidden = true,
    }
    add { "standing_idle", 3.6, idle, loop = true, hidden = true }
end

local function addLinePlay(add, breed, speeds)
    -- The ball passes under the centre, who must not catch it himself.
    local nosing =
        with(CROUCH, { down = 0.4, pitch = 16, neck = 55, nod = 35, frontX = 0.2, hindX = 0.2, clear = 150 })
    add {
        "DogSnap",
        0.45,
        keys {
            { 0, nosing },
            { 0.3, with(nosing, { neck = 75, nod = 80, y = 0.1, tail = 40 }) },
            { 1, with(CROUCH, { clear = 150 }) },
        },
        blend = 0.03,
    }
    local bark = with(SNARL, { z = 0.12, neck = 5, nod = -18, jaw = 1.1, ears = -10, blink = 0 })
    add {
        "DogBarkAtLine",
        0.6,
        keys {
            { 0, SNARL },
            { 0.2, bark },
            { 0.42, with(SNARL, { jaw = 0 }) },
            { 0.62, bark },
            { 1, SNARL },
        },
        keys = { { 0.12, "bark" } },
        blend = 0.08,
    }

    local rearing =
        with(SNARL, { down = 0.1, pitch = -24, y = 0.14, frontAir = 1, frontY = 0.3, frontZ = 0.3, neck = 10 })
    local function scuffling(t)
        return sum(rearing, {
            flZ = 0.22 * wave(2 * t),
            frZ = -0.22 * wave(2 * t),
            flY = 0.12 * wave(2 * t + 0.25),
            frY = -0.12 * wave(2 * t + 0.25),
            look = 16 * wave(t),
            roll = 5 * wave(t),
            jaw = 0.3 * wave(2 * t),
            wag = 25 * wave(2 * t),
        })
    end
    add { "LineInto", 0.2, keys { { 0, SNARL }, { 1, scuffling(0) } }, keys = { { 0, "growl" } }, blend = 0.08 }
    add { "DogAngryLoop", 0.6, scuffling, loop = true }
    add { "DogAngryOut", 0.3, keys { { 0, scuffling(0) }, { 0.6, GATHER }, { 1, CROUCH } } }

    -- Two dogs that face each other shove along one line, so what is left for one is right for the other.
    local shuffles = motion.SHUFFLES
    for name, direction in pairs {
        Forward = shuffles.Forward,
        ForwardLeft = shuffles.ForwLeft,
        ForwardRight = shuffles.ForwRight,
        Back = shuffles.Backward,
        BackwardLeft = shuffles.BackRight,
        BackwardRight = shuffles.BackLeft,
    } do
        local hindPaws = footfalls(breed, {
            order = { hl = 0, hr = 0.5 },
            speed = speeds.run * 0.25,
            seconds = 0.3,
            duty = 0.6,
            reach = 0.6,
            lift = 0.14,
            direction = direction,
        })
        add {
            "LineMove" .. name,
            0.6,
            function(t) return sum(scuffling(t), hindPaws(2 * t), { pitch = 6 * direction[3] }) end,
            loop = true,
            move = direction,
            keys = { { 0.1, DUST } },
        }
    end
end

local function addMoves(add, clips)
    local running = clips.DogGallop.motion
    add {
        "DogLunge",
        0.55,
        keys {
            { 0, GATHER },
            { 0.3, with(LEAP, { y = 0.3, pitch = -10, jaw = 1 }) },
            { 0.6, with(LEAP, { y = 0.16, pitch = 12 }) },
            { 0.8, with(GATHER, { pitch = 10, frontZ = 0.2 }) },
            { 1, running(0) },
        },
        move = FORWARD,
        keys = { { 0.05, "growl" }, { 0.75, DUST } },
        blend = 0.06,
    }

    for name, side in pairs(motion.SIDES) do
        add {
            "DogRoll" .. name,
            0.55,
            keys {
                { 0, with(GATHER, { roll = -15 * side }) },
                { 0.25, with(TUCK, { down = 0.6, roll = -100 * side }) },
                { 0.6, with(TUCK, { down = 0.6, roll = -265 * side }) },
                { 0.85, with(GATHER, { roll = -360 * side }) },
                { 1, with(running(0), { roll = -360 * side }) },
            },
            move = { 0.8 * side, 0, 0.6 },
            keys = { { 0.3, DUST } },
            blend = 0.06,
        }

        add {
            "DogJuke" .. name,
            0.45,
            keys {
                { 0, running(0) },
                { 0.2, with(GATHER, { roll = 14 * side, bend = -16 * side, look = -25 * side }) },
                { 0.55, with(LEAP, { y = 0.22, roll = -28 * side, yaw = 28 * side, bend = 16 * side }) },
                { 0.8, with(GATHER, { yaw = 8 * side }) },
                { 1, running(0) },
            },
            move = { 0.6 * side, 0, 0.8 },
            keys = { { 0.2, DUST }, { 0.75, "juke_final" } },
            blend = 0.06,
        }

        for _, degrees in ipairs { 45, 90, 135 } do
            local seconds = 0.2 + degrees / 700
            local turn = { "Rotate", Angle = -math.rad(degrees) * side, Rate = 1.5 * math.rad(degrees) / seconds }
            add {
                "Ready" .. name .. degrees,
                seconds,
                function(t)
                    local lean = bump(t, 0, 1) * side
                    return sum(running(t), { bend = 22 * lean, roll = -16 * lean, look = 30 * lean })
                end,
                move = FORWARD,
                triggers = { "Trigger", TextKey = "turn", turn },
                blend = 0.06,
                keys = { { 0, "turn" }, { 0.6, "start_trans" } },
            }
        end
    end

    local soaring = with(LEAP, { pitch = -6, nod = -12 })
    add {
        "RunJumpTakeoff",
        0.16,
        keys { { 0, GATHER }, { 1, with(soaring, { pitch = -26 }) } },
        move = FORWARD,
        blend = 0.04,
    }
    add {
        "InAirRegular",
        0.5,
        function(t)
            return sum(
                soaring,
                { ears = 12 * wave(2 * t), wag = 15 * wave(t), flZ = 0.06 * wave(t), frZ = -0.06 * wave(t) }
            )
        end,
        loop = true,
        move = FORWARD,
        blend = 0.25,
    }
    add {
        "LandAndRun",
        0.34,
        keys {
            {
                0,
                {
                    pitch = 20,
                    y = 0.1,
                    frontZ = 0.35,
                    hindAir = 1,
                    hindY = 0.2,
                    hindZ = -0.3,
                    ears = 40,
                    jaw = 0.4,
                },
            },
            { 0.45, with(GATHER, { down = 0.45, frontZ = -0.25, hindZ = 0.4, hindY = 0.1 }) },
            { 1, running(0.1) },
        },
        move = FORWARD,
        keys = { { 0.1, DUST }, { 0.1, "step" } },
        blend = 0.05,
    }
end

-- Every fall ends flat on the right side, which is where getting up begins.
local function addFalls(add, breed)
    local clearOfGround = math.max(0.75, (breed.length / 2 + 2.6 * breed.head) / breed.leg - 1)
    local function fall(name, turn)
        local function tumbling(pose, share, lift)
            return sum(pose, {
                y = lift,
                pitch = (turn.pitch or 0) * share,
                yaw = (turn.yaw or 0) * share,
                roll = (turn.roll or 0) * share,
            })
        end
        add {
            "DogKnockback" .. name,
            0.95,
            keys {
                { 0, tumbling(SPRAWL, 0.03, 0.1) },
                { 0.25, tumbling(with(SPRAWL, { roll = 25 }), 0.5, clearOfGround) },
                { 0.52, tumbling(FLAT_OUT, 1, 0) },
                { 0.64, tumbling(with(FLAT_OUT, { frontY = 0.3, roll = 100 }), 1, 0.16) },
                { 0.78, tumbling(FLAT_OUT, 1, 0) },
                { 1, tumbling(FLAT_OUT, 1, 0) },
            },
            keys = { { 0, "yelp" }, { 0.5, DUST }, { 0.6, "stop_trans" } },
            blend = 0.05,
        }
    end
    fall("Front", { pitch = -360 })
    fall("Back", { pitch = 360 })
    fall("Left", { roll = 360 })
    fall("Right", { roll = -360 })

    local rising = keys {
        { 0, FLAT_OUT },
        { 0.3, with(GATHER, { down = 0.8, blink = 0.6 }) },
        { 0.55, { blink = 1 } },
        { 1, {} },
    }
    add {
        "DogGetup",
        0.7,
        function(t)
            local shake = bump(t, 0.4, 1) * wave(5 * t)
            return sum(rising(t), { tilt = 32 * shake, roll = -9 * shake, wag = 40 * shake })
        end,
        blend = 0.08,
    }
end

local function addFeelings(add)
    local snapping = { y = 0.25, pitch = -28, frontAir = 1, frontY = 0.3, frontCurl = 50, nod = -25, jaw = 1.1 }
    local catching =
        keys { { 0, {} }, { 0.15, snapping }, { 0.24, with(snapping, { jaw = 0 }) }, { 0.42, {} }, { 1, {} } }
    add {
        "DogEatTreat",
        1.2,
        function(t)
            local chewing = bump(t, 0.35, 1)
            return sum(
                catching(t),
                { jaw = chewing * (0.3 + 0.3 * wave(6 * t)), blink = chewing, wag = 40 * wave(5 * t) }
            )
        end,
        keys = { { 0.3, "CaughtTreat" } },
        blend = 0.06,
    }

    local cheer =
        { y = 0.55, pitch = -42, air = 1, frontY = 0.35, frontZ = 0.25, frontCurl = 50, nod = -10, jaw = 1 }
    local bouncing = keys {
        { 0, CROUCH },
        { 0.22, with(cheer, { tilt = 15 }) },
        { 0.45, CROUCH },
        { 0.72, with(TUCK, { y = 0.7, yaw = 180, jaw = 1, pitch = -15 }) },
        { 0.95, with(CROUCH, { yaw = 360 }) },
        { 1, with(CROUCH, { yaw = 360 }) },
    }
    add {
        "DogCelebrate",
        1.4,
        function(t) return sum(bouncing(t), { wag = 45 * wave(6 * t) }) end,
        loop = true,
        keys = { { 0.2, "bark" } },
    }
    add {
        "DogSulk",
        2.6,
        function(t)
            return sum(
                SIT,
                { neck = 38 + 4 * wave(t), nod = 26, look = 12 * wave(t), ears = 30, blink = 0.45, tail = -30 }
            )
        end,
        loop = true,
        blend = 0.4,
    }
end

local function addOverlays(add)
    add { "MouthOpen", 1, function() return sum { jaw = 1 } end, loop = true, only = { jaw = true } }
    add { "FullHeadTurn", 1, function(t) return sum { gaze = 55 - 110 * t } end, only = { gaze = true } }
end

return function(breed, speeds)
    speeds = speeds or motion.SHOW_SPEEDS
    local clips, add = animation.clips()
    addStances(add)
    addGaits(add, breed, speeds)
    addSwimming(add)
    addLinePlay(add, breed, speeds)
    addMoves(add, clips)
    addFalls(add, breed)
    addFeelings(add)
    addOverlays(add)
    add { "DogStand", 1, function(t) return sum(breathing(t, 3, 3)) end, loop = true, move = FORWARD }
    return clips
end
