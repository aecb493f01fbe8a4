-- Turns the plays into PlayBook.xml: for each player, the behaviours that replace its own in each play state.
local xml = require "lib.xml"
local book = require "data.playbook.book"
local SLOTS = require("data.behaviors.slots").numbers

local POSITIONS = {
    Offense = { "QB", "C", "LT", "RT", "RB", "WR1", "WR2" },
    Defense = { "S", "N", "RDE", "LDE", "LB", "DB1", "DB2" },
}
local LINEMEN = { C = true, LT = true, RT = true, N = true, RDE = true, LDE = true }

-- Seconds after the snap. The ball goes to the dog that barked last, and a dog gives its first bark 0.45 s early,
-- so the turns must lie over a second apart for the quarterback to choose by timing.
local BARK_TIMES = { Run = { 0.5, 1.6, 2.7 }, Pass = { 1.1, 2.2, 3.3 }, Special = { 0.8, 1.9, 3.0 } }
local HOLD_LINE = { Run = 3.6, Pass = 4.2, Special = 3.8 }
local PITCH, BULLET = 1, 2

local LONGEST_LEG = 4 -- yards
local MAN_REACTION, MAN_DISTANCE, ZONE_CUSHION = 0.5, 1.5, 9

---- Behaviours ---------------------------------------------------------------------------------------------------

local function behavior(name, data) return { "Behavior", Type = assert(SLOTS[name], name), data } end
local function override(state, ...) return { "Override", PlayState = state, ... } end

-- Lets whatever is running go on through these states.
local function carryOn(...)
    local overrides = {}
    for i, state in ipairs { ... } do overrides[i] = override(state, behavior "RemoveDefault") end
    return overrides
end

-- An offset as a player of that side sees it: x to its left, then ahead.
local function seenBy(side, x, y, facing)
    if side == "Defense" then x, y = -x, -y end
    local angle = math.rad(facing or 0)
    return { -x * math.cos(angle) - y * math.sin(angle), y * math.cos(angle) - x * math.sin(angle) }
end

-- A dog that is bumped gives up the leg that it is on, and a route ends with the leg that reaches the end line.
local function cutIntoShortLegs(start, route)
    local places, from = {}, start
    for _, to in ipairs(route) do
        local dx, dy = to[1] - from[1], to[2] - from[2]
        local count = math.ceil(math.sqrt(dx * dx + dy * dy) / LONGEST_LEG)
        for i = 1, count do places[#places + 1] = { from[1] + dx * i / count, from[2] + dy * i / count, to[3] } end
        from = to
    end
    return places
end

local function legs(side, start, route)
    local behaviors = {}
    for i, place in ipairs(cutIntoShortLegs(start, route)) do
        local point = seenBy(side, place[1] - start[1], place[2] - start[2], start.facing)
        behaviors[i] = behavior("Forward2Point", {
            "Data", Type = "AimToRelativePoint", { "AimToRelativePointData", { "RelativePoint", SpeedMult = place[3] or 1, point } },
        })
    end
    return behaviors
end

-- The duel goes on when a runner takes the ball behind the line.
local function linePlay()
    return {
        override("SnapBall", behavior("Line", { "Data", Type = "Line" }), behavior "PlayOn"),
        carryOn "ReceiverPossession",
    }
end

---- The offense ---------------------------------------------------------------------------------------------------

local KICKERS = {
    punt = function()
        return { override("OnTheLine", behavior "PuntControlSwitch"), carryOn("Cadence", "SnapMotion", "SnapToPossesion") }
    end,
    placeKick = function()
        return {
            override("OnTheLine", behavior "ExtraPoint_OntheLine"),
            carryOn("Cadence", "SnapMotion", "SnapToPossesion", "QBPossession"),
            override("BallPassed", behavior "ExtraPoint_QB_KickAwayIdle"),
        }
    end,
    holderRun = function() return carryOn("SnapToPossesion", "QBPossession") end,
    kickoff = function()
        return { override("OnTheLine", behavior "Kickoff_OntheLine"), override("SnapBall", behavior "Kickoff_SnapBall") }
    end,
}

local function offensivePart(play, position, start)
    local route, held = play[position], play.kind == "placeKick" or play.kind == "holderRun"
    if position == "QB" then return play.kind and KICKERS[play.kind]() end
    if play.kind == "kickoff" then
        return override("SnapBall", legs("Offense", start, route), LINEMEN[position] and behavior "PlayOn")
    end
    if LINEMEN[position] then
        local snap = behavior(held and "ExtraPoint_SnapCenterOverride" or "SnapToQuarterback")
        return { position == "C" and override("SnapMotion", snap), linePlay() }
    end
    if position == "RB" and held then
        return {
            override("OnTheLine", behavior "ExtraPoint_RBOntheLineOverride"),
            override("SnapToPossesion", behavior(route and "FakeKickHolder" or "ExtraPoint_RBSnapToPossessionOverride")),
        }
    end
    -- The wings of a kick only block.
    return route and override("SnapBall", legs("Offense", start, route)) or override("SnapToPossesion", behavior "PlayOn")
end

local function receiverProperties(list, route)
    return route and route.bark and {
        "ReceiverProperties", BarkTime = BARK_TIMES[list][route.bark], ThrowType = route.throw or (list == "Run" and PITCH or BULLET),
    }
end

---- The defense ---------------------------------------------------------------------------------------------------

local function coverage(part, start)
    if part.man then
        return behavior("ManCoverage", {
            "Data", Type = "ManCoverageUserSwitch",
            { "ManCoverageData", Position = part.man, WaitTime = MAN_REACTION, FollowDistance = MAN_DISTANCE },
        })
    elseif part.zone then
        return behavior("DropBackCoverage", {
            "Data", Type = "DropBackCoverageUserSwitch",
            { "DropBackCoverageData", Side = part.zone == "Left" and 1 or 0, CushionDistance = ZONE_CUSHION },
        })
    end
    return part.blitz and { legs("Defense", start, { part.blitz }), behavior "PlayOn" }
end

local function defensivePart(play, position, start)
    local part = play[position]
    if not part then return linePlay() end
    local duty = coverage(part, start)
    return {
        duty and override("SnapBall", duty) or false,
        part.escorts and override("BallPassed", behavior "KickReturnBlock") or false,
        -- A kick goes to the safety, whatever it was doing.
        position == "S" and override("BallPassed", behavior "IsKickSwitch"),
    }
end

---- The file ------------------------------------------------------------------------------------------------------

local function formationElement(side, name, places)
    local element = { "Formation", Name = name }
    for i, position in ipairs(POSITIONS[side]) do
        local place = places[position]
        element[i + 1] = {
            "Player", Position = position,
            { "StartingTranslation", seenBy(side, place[1], place[2]) },
            { "StartingOrientation", { 0, -math.rad(place.facing or 0), 0 } },
        }
    end
    return element
end

local function playElement(side, list, play)
    local element = {
        "Play", Name = play.name, Formation = play.formation, Category = play.category or "No Category", HoldLine = HOLD_LINE[list],
    }
    for i, position in ipairs(POSITIONS[side]) do
        local start = book[side].formations[play.formation][position]
        local overrides = (side == "Offense" and offensivePart or defensivePart)(play, position, start)
        element[i + 1] = {
            "Player", Position = position, ReceiverRank = play[position] and play[position].bark or (position == "QB" and 0 or i),
            receiverProperties(list, play[position]) or false,
            { "PlayStateOverrides", overrides },
        }
    end
    return element
end

local function halfElement(side)
    local formations, lists = {}, {}
    for name, places in pairs(book[side].formations) do formations[#formations + 1] = formationElement(side, name, places) end
    for i, list in ipairs(book.LISTS) do
        lists[i] = { list }
        for _, play in ipairs(book[side][list]) do table.insert(lists[i], playElement(side, list, play)) end
    end
    return { side, { "Formations", { "Group", formations } }, { "Plays", lists } }
end

xml.write("PlayBook.xml", { "PlayBook", halfElement "Offense", halfElement "Defense" })
