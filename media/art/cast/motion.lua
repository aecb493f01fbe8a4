-- Tools for animating. A motion is a function from a clip's progress (0 to 1) to a table of named controls; a
-- rig turns the controls into a pose. A control that is left out is 0.
local motion = {}

local ZERO_BY_DEFAULT = { __index = function() return 0 end }

-- The sum of several tables of controls.
function motion.sum(...)
    local total = setmetatable({}, ZERO_BY_DEFAULT)
    for _, controls in ipairs { ... } do
        for name, value in next, controls do
            total[name] = total[name] + value
        end
    end
    return total
end

-- A table of controls with some of them replaced.
function motion.with(base, changes)
    local result = motion.sum(base)
    for name, value in next, changes do
        result[name] = value
    end
    return result
end

function motion.wave(phase) return math.sin(phase * 2 * math.pi) end

function motion.ease(t)
    t = math.max(0, math.min(1, t))
    return t * t * (3 - 2 * t)
end

-- Rises from 0 to 1 and falls again between two times.
function motion.bump(t, from, to) return t > from and t < to and math.sin((t - from) / (to - from) * math.pi) or 0 end

-- A curve's slope at a key; flat at turning points, so that it never overshoots.
local function slope(keys, index, name)
    local before, key, after = keys[index - 1], keys[index], keys[index + 1]
    if not (before and after) then return 0 end
    local rise = ((key[2][name] or 0) - (before[2][name] or 0)) / (key[1] - before[1])
    local onward = ((after[2][name] or 0) - (key[2][name] or 0)) / (after[1] - key[1])
    return rise * onward > 0 and 2 * rise * onward / (rise + onward) or 0
end

-- A motion that flows through key poses: { { progress, controls }, ... }.
function motion.keys(keys)
    return function(t)
        local index = 1
        while index < #keys - 1 and t > keys[index + 1][1] do
            index = index + 1
        end
        local from, to = keys[index], keys[index + 1]
        local span = to[1] - from[1]
        local s = math.max(0, math.min(1, (t - from[1]) / span))
        local controls = motion.sum(from[2], to[2])
        for name in next, controls do
            local a, b = from[2][name] or 0, to[2][name] or 0
            controls[name] = a
                + (b - a) * motion.ease(s)
                + span * s * (1 - s) * (slope(keys, index, name) * (1 - s) - slope(keys, index + 1, name) * s)
        end
        return controls
    end
end

-- Where a foot is in its cycle: how far ahead (-0.5 to 0.5 of the stance) and how high (0 to 1). It is on the
-- ground, moving back at an even speed, for the first `duty` of the cycle.
function motion.step(phase, duty)
    phase = phase % 1
    if phase < duty then return 0.5 - phase / duty, 0 end
    local swing = (phase - duty) / (1 - duty)
    local followThrough = 0.2 * motion.wave(swing)
    return motion.ease(swing) - 0.5 - followThrough, math.sin(swing * math.pi) ^ 0.8
end

-- For portraits and title scenes, which need not be made again when the tuning changes.
motion.SHOW_SPEEDS = { walk = 250, run = 550, sprint = 715 }

-- The speeds that a size class, or one breed of it, is tuned to, in units a second. Gaits are cut to fit them.
function motion.speeds(size, breed)
    local roster, ratios = require "data.tuning.roster", require("data.tuning.body").Speed
    local run = 100 * roster.sizes[size].speed * (breed and roster.pace(roster.dogs[breed]) or 1)
    return { walk = run * ratios.WalkRatio, run = run, sprint = run * ratios.SprintRatio }
end

-- The eight directions of a shuffle, by the names of their states. A character's left is +X.
local SLANT = math.sqrt(0.5)
motion.SHUFFLES = {
    Forward = { 0, 0, 1 },
    Backward = { 0, 0, -1 },
    Left = { 1, 0, 0 },
    Right = { -1, 0, 0 },
    ForwLeft = { SLANT, 0, SLANT },
    ForwRight = { -SLANT, 0, SLANT },
    BackLeft = { SLANT, 0, -SLANT },
    BackRight = { -SLANT, 0, -SLANT },
}

motion.SIDES = { Left = 1, Right = -1 }

return motion
