-- Everything that a quarterback does. The controls are those of art.cast.quarterback.rig.
local animation = require "art.cast.animation"
local motion = require "art.cast.motion"
local Rig = require "art.cast.quarterback.rig"

local sum, with, keys, wave, bump = motion.sum, motion.with, motion.keys, motion.wave, motion.bump

local FORWARD = { 0, 0, 1 }
local DUST = "Particle_dust"

-- The kicker runs at this speed, in yards a second, for this long before his foot meets the ball.
local RUN_UP = { speed = 3, seconds = 0.7 }

local UPPER_BODY = { chest = true, head = true, ball_attach = true }
local ARMS = {}
for _, bone in ipairs { "lArm", "lForearm", "rArm", "rForearm" } do
    UPPER_BODY[bone], ARMS[bone] = true, true
end

-- A hand's place from its shoulder: outward, up and forward.
local function hand(side, x, y, z)
    return {
        [side .. "HandX"] = x - Rig.HANGING[1],
        [side .. "HandY"] = y - Rig.HANGING[2],
        [side .. "HandZ"] = z - Rig.HANGING[3],
    }
end

local function hands(x, y, z) return sum(hand("l", x, y, z), hand("r", x, y, z)) end

local STANCE = { y = -0.07, lFootX = 0.06, rFootX = -0.06, lFootZ = 0.12, rFootZ = -0.1, lean = 6 }
local BALL_AT_CHEST = sum(hand("r", -0.1, -0.3, 0.5), hand("l", -0.08, -0.32, 0.55), { grip = -20 })
local READY = sum(STANCE, BALL_AT_CHEST)
local UNDER_CENTRE = sum(
    hands(-0.08, -0.2, 0.78),
    { y = -0.22, z = -0.18, pitch = 22, lean = 16, nod = -20, lFootX = 0.14, rFootX = -0.14 }
)
local HANDS_ON_HIPS = hands(0.12, -0.62, 0.1)
local CHEER = sum(hands(0.68, 0.7, 0.15), { shout = 1, nod = -14, lean = -6 })
local TUCKED = hand("r", 0.05, -0.45, 0.4)
local FLAILING =
    sum(hands(0.8, 0.35, 0.2), { air = 1, lFootY = 0.3, lFootZ = 0.35, rFootZ = -0.1, rFootY = 0.15, shout = 1 })
local ON_BACK = sum(hands(0.9, 0.15, 0), {
    air = 1,
    down = 1,
    pitch = -84,
    lFootX = 0.18,
    rFootX = -0.18,
    lFootY = 0.12,
    blink = 1,
    nod = 10,
    look = 20,
})

-- Legs that carry the body at a speed without sliding, and the arms that swing against them.
local function striding(build, speed, seconds, direction, lift)
    local stride = speed * seconds / build.leg
    local duty = math.min(0.55, (0.95 - 0.3 * math.abs(direction[1])) / stride)
    return function(t)
        local controls = sum { y = -0.13 + 0.04 * wave(2 * t - 0.55), yaw = -7 * wave(t + 0.25) * direction[3] }
        for side, landing in next, { l = 0, r = 0.5 } do
            local ahead, height = motion.step(t - landing, duty)
            controls[side .. "FootX"] = ahead * stride * duty * direction[1]
                + (0.5 - 2 * landing) * 0.2 * math.abs(direction[1])
            controls[side .. "FootZ"] = ahead * stride * duty * direction[3]
            controls[side .. "FootY"] = height * lift
            controls[side .. "Toe"] = height * (15 - 70 * ahead * direction[3])
        end
        return controls
    end
end

local function pumping(side, t)
    local swing = wave(t + (side == "l" and 0.75 or 0.25))
    return hand(side, 0.18, -0.52 + 0.14 * swing, 0.2 + 0.42 * swing)
end

local function addStances(add)
    local function idle(t)
        return sum {
            y = -0.015 + 0.006 * wave(3 * t),
            x = 0.025 * wave(t),
            sway = 2 * wave(t),
            lean = 1.5 * wave(3 * t),
            look = 20 * bump(t, 0.1, 0.4) - 18 * bump(t, 0.55, 0.85),
            blink = bump(t, 0.45, 0.5) + bump(t, 0.92, 0.97),
            lFootX = 0.03,
            rFootX = -0.03,
            lHandZ = 0.03 * wave(3 * t),
            rHandZ = 0.03 * wave(3 * t),
        }
    end
    local function posing(t) return sum(idle(t), HANDS_ON_HIPS) end
    add { "QBIdle", 4, idle, loop = true, blend = 0.25 }
    add { "standing_idle", 4, posing, loop = true, hidden = true, blend = 0.3 }
    add { "base_idle", 4, idle, loop = true, hidden = true }
    add {
        "ui_start",
        1.5,
        function(t)
            local waving = motion.ease(t / 0.2) * motion.ease((1 - t) / 0.2)
            local raised = sum(
                hand("r", 0.55 + 0.2 * wave(3.5 * t), 0.55, 0.3),
                hand("l", 0.12, -0.62, 0.1),
                { sway = -7, shout = 0.6, tilt = 8 }
            )
            return keys { { 0, posing(0) }, { 1, raised } }(waving)
        end,
        hidden = true,
    }

    add {
        "QBCadence",
        1.6,
        function(t)
            local call = bump(t, 0.15, 0.3) + bump(t, 0.65, 0.8)
            return sum(
                UNDER_CENTRE,
                { look = 28 * wave(t), shout = call, lean = 4 * call, y = 0.01 * wave(4 * t) }
            )
        end,
        loop = true,
        blend = 0.25,
    }
    add { "QBTakeSnap", 0.3, keys { { 0, UNDER_CENTRE }, { 1, READY } }, blend = 0.05 }
    add {
        "ScrambleIdle",
        0.6,
        function(t)
            return sum(READY, {
                y = 0.02 * wave(2 * t),
                x = 0.015 * wave(t),
                lToe = 8 * bump(t, 0, 0.5),
                rToe = 8 * bump(t, 0.5, 1),
            })
        end,
        loop = true,
    }
    add {
        "PuntLoop",
        1.2,
        function(t) return sum(STANCE, hands(-0.05, -0.35, 0.8), { y = 0.012 * wave(t), lean = 8 }) end,
        loop = true,
    }
end

local function addGaits(add, build, speeds)
    local seconds = 0.52 * (build.leg / 74) ^ 0.5
    local function gait(name, speed, lift, lean)
        local legs = striding(build, speed, seconds, FORWARD, lift)
        local function running(t)
            return sum(
                legs(t),
                TUCKED,
                pumping("l", t),
                { lean = lean, pitch = lean / 2, twist = 14 * wave(t + 0.25), shout = 0.3 }
            )
        end
        add { name, seconds, running, loop = true, move = FORWARD, keys = { { 0.02, "step" }, { 0.52, "step" } } }
        return running
    end
    gait("QBJog", speeds.walk, 0.22, 5)
    local running = gait("QBRun", speeds.run, 0.42, 12)
    gait("QBSprint", speeds.sprint, 0.48, 18)
    add {
        "QBStand",
        1,
        function(t) return sum(STANCE, TUCKED, { y = 0.01 * wave(t) }) end,
        loop = true,
        move = FORWARD,
    }
    add {
        "FreeArms",
        seconds,
        function(t) return sum(pumping("l", t), pumping("r", t)) end,
        loop = true,
        only = ARMS,
    }
    for name, direction in pairs(motion.SHUFFLES) do
        local shuffle = striding(build, speeds.run, seconds * 0.72, direction, 0.22)
        add {
            "Scramble" .. name,
            seconds * 0.72,
            function(t)
                return sum(
                    shuffle(t),
                    BALL_AT_CHEST,
                    { lean = 6 + 5 * direction[3], roll = -6 * direction[1], twist = 4 * wave(t + 0.25) }
                )
            end,
            loop = true,
            move = direction,
            blend = 0.12,
        }
    end

    local function treading(t)
        return sum(
            hands(0.7, -0.2, 0.35 + 0.3 * wave(t)),
            { air = 1, y = 0.03 * wave(t), lFootY = 0.2 + 0.15 * wave(t), rFootY = 0.2 - 0.15 * wave(t) }
        )
    end
    add { "QBSwimIdle", 1, treading, loop = true }
    add {
        "QBSwim",
        0.7,
        function(t) return sum(treading(t), { pitch = 25, nod = -20 }) end,
        loop = true,
        move = FORWARD,
    }
    return running
end

local function addThrows(add)
    local WIND_UP = sum(hand("r", 0.5, 0.5, -0.4), hand("l", 0.3, 0.05, 0.75), {
        y = -0.1,
        z = -0.12,
        yaw = -30,
        twist = -32,
        look = 25,
        lean = -8,
        lFootZ = 0.3,
        lFootY = 0.1,
        rFootZ = -0.2,
        grip = -75,
    })
    local RELEASE = sum(hand("r", 0.45, 0.6, 0.62), hand("l", 0.35, -0.55, 0), {
        y = -0.12,
        z = 0.1,
        yaw = 5,
        twist = 18,
        lean = 14,
        lFootZ = 0.4,
        rFootZ = -0.2,
        rToe = 30,
        grip = 20,
        shout = 1,
    })
    local FOLLOW = sum(hand("r", -0.3, -0.5, 0.7), hand("l", 0.4, -0.55, -0.35), {
        y = -0.14,
        z = 0.2,
        yaw = 18,
        twist = 30,
        look = -18,
        lean = 28,
        lFootZ = 0.4,
        rFootZ = -0.2,
        rFootY = 0.16,
        rToe = 55,
        grip = 80,
    })
    local PASS, PITCH = 0.7, 0.5
    add {
        "QBPass",
        PASS,
        keys { { 0, READY }, { 0.26, WIND_UP }, { 0.45, RELEASE }, { 0.62, FOLLOW }, { 1, STANCE } },
        keys = { { 0.25, "prethrow" }, { 0.38, "release" } },
        blend = 0.06,
    }

    for name, side in pairs(motion.SIDES) do
        local back = sum(STANCE, hands(-0.05, -0.7, 0.4), { twist = -25 * side, y = -0.08, lean = 14 })
        local out = sum(
            STANCE,
            hands(-0.05, -0.1, 0.9),
            { twist = 35 * side, yaw = 15 * side, look = 30 * side, x = 0.1 * side }
        )
        add {
            "QBPitch" .. name,
            PITCH,
            keys { { 0, READY }, { 0.25, back }, { 0.55, out }, { 1, STANCE } },
            keys = { { 0.25, "prethrow" }, { 0.42, "pitch" } },
            blend = 0.06,
        }
    end

    -- With a bat or racket, the left hand tees the ball up and the right swings through it.
    local teed = hand("l", -0.05, -0.05, 0.85)
    local swing = keys {
        { 0, READY },
        { 0.26, sum(teed, hand("r", 0.75, 0.1, -0.3), { twist = -35, grip = 25, gripYaw = -130 }) },
        { 0.43, sum(teed, hand("r", 0.3, -0.1, 0.8), { twist = 5, grip = 55, gripYaw = 55, shout = 1 }) },
        { 0.65, sum(hand("r", -0.5, 0.1, 0.55), { twist = 40, grip = 25, gripYaw = 130 }) },
        { 1, STANCE },
    }
    add { "Swing", PASS, swing, only = UPPER_BODY }
    add { "ShortSwing", PITCH, swing, only = UPPER_BODY }

    local showing = sum(hand("r", 0.3, 0.25, 0.6), hand("l", 0.12, -0.62, 0.1), { tilt = 8 })
    add {
        "QBGrabTreat",
        0.6,
        keys {
            { 0, {} },
            { 0.4, sum(hand("r", 0.2, -0.7, -0.25), { twist = -22, look = -35, nod = 15 }) },
            { 1, showing },
        },
    }
    add {
        "QBTossTreat",
        0.6,
        keys {
            { 0, showing },
            { 0.25, sum(STANCE, hand("r", 0.15, 0.35, 0.9), { lean = 8, shout = 0.6 }) },
            { 1, {} },
        },
        blend = 0.04,
    }
    add {
        "QBFumble",
        0.9,
        function(t)
            local juggling = bump(t, 0, 1)
            return sum(
                STANCE,
                hand("l", 0.2, -0.2 + 0.35 * wave(3 * t), 0.7),
                hand("r", 0.2, -0.2 - 0.35 * wave(3 * t), 0.7),
                { shout = juggling, lean = 14 * juggling, nod = 20 * t }
            )
        end,
        blend = 0.06,
    }
end

local function addKicks(add, build)
    local COCKED = sum(
        hand("l", 0.85, 0, 0.3),
        hand("r", 0.6, -0.5, -0.3),
        { y = -0.12, rFootZ = -0.6, rFootY = 0.4, rToe = 70, lean = 8, nod = 22 }
    )
    local CONTACT = sum(
        hand("l", 0.8, -0.1, 0.45),
        hand("r", 0.7, -0.4, -0.3),
        { y = -0.1, rFootZ = 0.4, rFootY = 0.08, rToe = 20, nod = 20 }
    )
    local HIGH = sum(hand("l", 0.3, -0.1, 0.85), hand("r", 0.85, -0.1, -0.35), {
        y = 0.04,
        pitch = -18,
        lFootY = 0.07,
        lToe = 30,
        rFootZ = 0.85,
        rFootY = 1.05,
        rToe = -75,
        shout = 1,
        nod = 4,
    })

    local seconds = RUN_UP.seconds + 0.7
    local contact = RUN_UP.seconds / seconds
    local legs = striding(build, RUN_UP.speed * 100, 0.5, FORWARD, 0.3)
    local function approach(t)
        local phase = (t - contact + 0.12) * seconds / 0.5
        return sum(legs(phase), pumping("l", phase), pumping("r", phase), { lean = 12, nod = 12 })
    end
    local kicking = keys {
        { contact - 0.14, approach(contact - 0.14) },
        { contact - 0.06, COCKED },
        { contact + 0.02, CONTACT },
        { contact + 0.14, HIGH },
        { 1, STANCE },
    }
    for _, name in ipairs { "KickOff", "KickExtraPoint" } do
        add {
            name,
            seconds,
            function(t) return t < contact - 0.14 and approach(t) or kicking(t) end,
            move = FORWARD,
            triggers = animation.stopOn("kick"),
            keys = {
                { contact - 0.08, "prekick" },
                { contact, "kick" },
                name == "KickOff" and { contact, "AnimCam_KickOff" } or nil,
            },
        }
    end

    local holding = sum(hands(-0.05, -0.5, 0.8), { lean = 12, nod = 18 })
    add {
        "Punt",
        0.95,
        keys {
            { 0, sum(STANCE, holding) },
            { 0.25, sum(holding, { y = -0.1, rFootZ = -0.5, rFootY = 0.3, rToe = 60 }) },
            { 0.42, sum(holding, { y = -0.04, rFootZ = 0.7, rFootY = 0.55, rToe = -20 }) },
            { 0.58, HIGH },
            { 1, STANCE },
        },
        keys = { { 0.26, "prekick" }, { 0.38, "punt" } },
        blend = 0.08,
    }
end

local function addMoves(add, running)
    local SOARING = sum(
        TUCKED,
        hand("l", 0.7, 0.3, 0.3),
        { air = 1, lFootY = 0.45, lFootZ = 0.4, rFootZ = -0.45, rFootY = 0.25, rToe = 60, shout = 0.7 }
    )
    local SQUASHED = sum(TUCKED, hand("l", 0.6, -0.4, 0.3), { y = -0.32, lean = 24, lFootZ = 0.15, rFootZ = -0.1 })
    add { "RunJumpTakeoff", 0.16, keys { { 0, SQUASHED }, { 1, SOARING } }, move = FORWARD, blend = 0.04 }
    add {
        "InAirRegular",
        0.6,
        function(t) return sum(SOARING, { lHandY = 0.15 * wave(t), lFootZ = 0.08 * wave(t) }) end,
        loop = true,
        move = FORWARD,
    }
    add {
        "LandAndRun",
        0.36,
        keys { { 0, SOARING }, { 0.35, SQUASHED }, { 1, running(0) } },
        move = FORWARD,
        keys = { { 0.2, DUST } },
        blend = 0.05,
    }
    local diving = sum(
        hands(0.1, 0.6, 0.7),
        { air = 1, pitch = 55, y = -0.05, nod = -40, lFootY = 0.2, rFootZ = -0.2, shout = 1 }
    )
    add {
        "QBLunge",
        0.65,
        keys { { 0, SQUASHED }, { 0.35, diving }, { 0.72, SQUASHED }, { 1, running(0) } },
        move = FORWARD,
        keys = { { 0.7, DUST } },
        blend = 0.06,
    }
    for name, side in pairs(motion.SIDES) do
        add {
            "QBJuke" .. name,
            0.5,
            keys {
                { 0, running(0) },
                { 0.25, sum(SQUASHED, { roll = 10 * side, x = -0.12 * side }) },
                { 0.6, sum(SOARING, { roll = -20 * side, yaw = 25 * side, y = 0.1 }) },
                { 1, running(0) },
            },
            move = { 0.6 * side, 0, 0.8 },
            keys = { { 0.25, DUST }, { 0.75, "juke_final" } },
            blend = 0.06,
        }
    end
end

-- Every fall ends flat on the back, which is where getting up begins.
local function addFalls(add)
    local SOMERSAULT_HEIGHT = 1.1 -- keeps the head out of the ground
    for name, turn in pairs { Front = {}, Back = { pitch = 360 }, Left = { yaw = -360 }, Right = { yaw = 360 } } do
        local landed = sum(ON_BACK, turn)
        local midway = sum(
            FLAILING,
            { y = turn.pitch and SOMERSAULT_HEIGHT or 0.4, pitch = landed.pitch * 0.5, yaw = landed.yaw * 0.5 }
        )
        add {
            "QBKnockback" .. name,
            1.1,
            keys {
                { 0, with(FLAILING, { air = 0.3 }) },
                { 0.25, midway },
                { 0.5, sum(landed, { lFootZ = 0.5, rFootZ = 0.6 }) },
                { 0.62, sum(landed, { y = 0.1, lFootZ = 0.7, rFootZ = 0.5, lHandZ = 0.4, rHandZ = 0.4 }) },
                { 0.8, landed },
                { 1, landed },
            },
            keys = { { 0, "QBKnockback" }, { 0.48, "oof" }, { 0.48, DUST }, { 0.6, "stop_trans" } },
            blend = 0.05,
        }
    end
    local sitting =
        sum(hands(0.4, -0.8, -0.3), { down = 1, pitch = -10, lFootZ = 0.5, rFootZ = 0.4, lean = 15, blink = 0.5 })
    local squatting = sum(hands(0.1, -0.7, 0.5), { down = 0.55, z = -0.1, lean = 40, lFootZ = 0.1 })
    add { "DogGetup", 0.9, keys { { 0, ON_BACK }, { 0.3, sitting }, { 0.62, squatting }, { 1, {} } }, blend = 0.08 }
end

local function addFeelings(add)
    local crouched = sum(hands(0.3, -0.25, 0.45), { y = -0.22, lean = 16, blink = 0.6 })
    local leaping = sum(
        CHEER,
        { y = 0.38, air = 1, lFootY = 0.3, rFootY = 0.3, lFootZ = -0.25, rFootZ = -0.25, lToe = 50, rToe = 50 }
    )
    local punching = sum(
        hand("r", 0.55, 0.82, 0.15),
        hand("l", 0.3, -0.4, 0.3),
        { y = 0.25, air = 1, lFootY = 0.45, lFootZ = 0.3, sway = -10, shout = 1 }
    )
    add {
        "QBCelebrate",
        1.3,
        keys { { 0, crouched }, { 0.25, leaping }, { 0.5, crouched }, { 0.75, punching }, { 1, crouched } },
        loop = true,
    }
    add {
        "QBSulk",
        2.4,
        function(t)
            return sum(hands(0.1, -0.95, 0.3), {
                y = -0.04,
                lean = 22 + 3 * wave(t),
                nod = 42,
                look = 16 * wave(2 * t),
                blink = 0.55,
                shout = -1.2,
            })
        end,
        loop = true,
        blend = 0.4,
    }
end

-- The clips, and where the kicker starts from the ball, in yards.
return function(buildName, speeds)
    local build = Rig.BUILDS[buildName]
    local clips, add = animation.clips()
    addStances(add)
    local running = addGaits(add, build, speeds or motion.SHOW_SPEEDS)
    addThrows(add)
    addKicks(add, build)
    addMoves(add, running)
    addFalls(add)
    addFeelings(add)
    local footReach = (0.4 * build.leg + 25) / 100
    return clips,
        { x = build.belly * 0.007, z = -RUN_UP.speed * (RUN_UP.seconds + 0.03) - footReach, speed = RUN_UP.speed }
end
