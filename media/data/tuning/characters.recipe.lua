-- The tuning that every character starts from, its size class's, its own, and that of the quarterbacks' balls.
local sheet, balls, roster = require "data.tuning.sheet", require "data.tuning.balls", require "data.tuning.roster"
local body, mind = require "data.tuning.body", require "data.tuning.mind"
local merge, plus, times = sheet.merge, sheet.plus, sheet.times

local edge = roster.edge

-- Multiplies every value of a group whose name starts with the prefix.
local function scaled(group, prefix, factor)
    local changes = {}
    for name in pairs(group) do
        if name:find(prefix, 1, true) == 1 then changes[name] = times(factor) end
    end
    return changes
end

local function weighing(weight)
    local knocks, falls = {}, {}
    for role, group in pairs(body.Collision_CauseFall) do knocks[role] = scaled(group, "PercKnock", weight) end
    for role, group in pairs(body.Collision_SelfFall) do falls[role] = scaled(group, "PercFall", 1 / weight) end
    return { Collision_CauseFall = knocks, Collision_CauseFall_VsResistant = knocks, Collision_SelfFall = falls }
end

local function writeCharacter(folder, ratings, tuning)
    local stats = {}
    for i, rating in ipairs(ratings) do stats["Stat" .. i] = rating end
    local speed = { Speed = { RunningSpeed = times(roster.pace(ratings)) } }
    sheet.writeTuning(folder .. "/CharacterTuningData.xml", merge(speed, tuning))
    sheet.writeTuning(folder .. "/CharacterShellTuning.xml", { Chart_Values = { Character_Stats = stats } })
end

sheet.writeTuning("GlobalCharacterDefaults.xml", merge(body, mind, balls.everlasting))

for name, size in pairs(roster.sizes) do
    sheet.writeTuning(name .. "Tuning.xml", merge(weighing(size.weight), {
        Speed = { RunningSpeed = size.speed, RunningAcceleration = size.acceleration },
        Turn = { TurnRate = size.turning },
        Shadow = { _Radius = size.shadow },
    }))
end

for folder, ratings in pairs(roster.dogs) do
    local agility, catching, power = edge(ratings[2]), edge(ratings[3]), edge(ratings[4])
    writeCharacter(folder, ratings, merge(weighing(1 + 0.25 * power), {
        Speed = { RunningAcceleration = times(1 + 0.15 * agility) },
        Turn = { TurnRate = times(1 + 0.15 * agility) },
        Catch = { ChanceToCatch = plus(0.2 * catching) },
        Defense_Catch = { ChanceToCatch = times(1 + 0.6 * catching) },
    }))
end

for folder, quarterback in pairs(roster.quarterbacks) do
    local ratings = quarterback.ratings
    local accuracy, distance, kicking = edge(ratings[2]), edge(ratings[3]), edge(ratings[4])
    local aim, depth = { ChanceToThrowAccurate = plus(0.1 * accuracy) }, { DistBehind = plus(3 * kicking) }
    writeCharacter(folder, ratings, {
        Throw = { Short = aim, Medium = aim, Long = merge(aim, { MaxDist = plus(7 * distance) }) },
        KICKS = { KickDepths = depth, PuntDepths = depth },
        PLAY_SELECT_Checks = { CPUKick = { PercScore = plus(10 * kicking) } },
    })
    for _, ball in ipairs(quarterback.balls) do
        for state = 0, 1 do sheet.writeTuning(("%s/%s%d.xml"):format(folder, ball, state), balls.tuning(ball, state)) end
    end
end
