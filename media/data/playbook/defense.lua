-- The defense's formations and plays. Places, and "Left" and "Right" in the names, are as the offense sees them.
--
-- The linemen always duel and then rush. A back's part is one of these:
--     man = position    follows that player
--     zone = side       backs away from the receivers on that side, and takes the first to come close
--     blitz = place     runs through that place at the ball
--     returns = true    gets under the kick
--     escorts = true    blocks for the returner
-- `mirror` names the same play turned to the other side. The computer knows the twelve ordinary defenses by name.
local function line(places)
    places.N, places.RDE, places.LDE = { 0, 0.85 }, { -2, 0.75 }, { 2, 0.75 }
    return places
end

local formations = {
    Wall = line { LB = { 0, 5 }, DB1 = { -7.5, 5 }, DB2 = { 7.5, 5 }, S = { 0, 10 } },
    Balanced = line { LB = { 0, 6 }, DB1 = { -9, 7 }, DB2 = { 9, 7 }, S = { 0, 13 } },
    Deep = line { LB = { 0, 7 }, DB1 = { -9, 11 }, DB2 = { 9, 11 }, S = { 0, 18 } },
    StrongRight = line { LB = { 5, 5 }, DB1 = { -8, 7 }, DB2 = { 9, 5 }, S = { 6, 11 } },
    StrongLeft = line { LB = { -5, 5 }, DB1 = { -9, 5 }, DB2 = { 8, 7 }, S = { -6, 11 } },
    HeavyRight = line { LB = { 4, 6 }, DB1 = { -9, 8 }, DB2 = { 9, 8 }, S = { 8, 15 } },
    HeavyLeft = line { LB = { -4, 6 }, DB1 = { -9, 8 }, DB2 = { 9, 8 }, S = { -8, 15 } },
    DefendPunt = line { LB = { 0, 7 }, DB1 = { -9, 7 }, DB2 = { 9, 7 }, S = { 0, 36 } },
    DefendKick = line { LB = { 0, 4 }, DB1 = { -6, 3 }, DB2 = { 6, 3 }, S = { 0, 8 } },
    KickReturn = {
        RDE = { -9, 24 }, N = { 0, 24 }, LDE = { 9, 24 }, DB1 = { -8, 36 }, LB = { 0, 38 }, DB2 = { 8, 36 }, S = { 0, 52 },
    },
}

local function man(position) return { man = position } end
local function zone(side) return { zone = side } end
local function blitz(x, y) return { blitz = { x, y } } end
local RETURNS, ESCORTS = { returns = true }, { escorts = true }

local runs = {
    { name = "Dog Wall", formation = "Wall", LB = man "RB", DB1 = man "WR1", DB2 = man "WR2", S = man "RB" },
    {
        name = "Strong Dog Right", mirror = "Strong Dog Left", formation = "StrongRight",
        LB = man "RB", DB1 = man "WR1", DB2 = man "WR2", S = zone "Right",
    },
    {
        name = "Strong Right Blitz", mirror = "Strong Left Blitz", formation = "StrongRight",
        LB = blitz(5, 0), DB1 = man "WR1", DB2 = man "WR2", S = man "RB",
    },
    {
        name = "Mad Dog Blitz", formation = "Wall",
        LB = blitz(-4.5, 0.5), DB1 = man "WR1", DB2 = man "WR2", S = blitz(4.5, 0.5),
    },
}

local passes = {
    { name = "Short Pass", formation = "Balanced", LB = man "RB", DB1 = man "WR1", DB2 = man "WR2", S = zone "Right" },
    { name = "Long Pass", formation = "Deep", LB = man "RB", DB1 = zone "Left", DB2 = zone "Right", S = zone "Left" },
    {
        name = "Heavy Right", mirror = "Heavy Left", formation = "HeavyRight",
        LB = man "RB", DB1 = man "WR1", DB2 = zone "Right", S = zone "Right",
    },
    {
        name = "Heavy Right Blitz", mirror = "Heavy Left Blitz", formation = "HeavyRight",
        LB = blitz(4.5, 0), DB1 = man "WR1", DB2 = man "WR2", S = zone "Right",
    },
}

local specials = {
    { name = "Punt Return", formation = "DefendPunt", LB = ESCORTS, DB1 = ESCORTS, DB2 = ESCORTS, S = RETURNS },
    { name = "Punt Pounce", formation = "DefendPunt", LB = blitz(-4.5, 0), DB1 = man "WR1", DB2 = man "WR2", S = RETURNS },
    { name = "Guard Dog", formation = "DefendPunt", LB = man "RB", DB1 = man "WR1", DB2 = man "WR2", S = RETURNS },
    {
        name = "Pressure Right", mirror = "Pressure Left", formation = "DefendKick",
        LB = blitz(6, 0), DB1 = man "WR1", DB2 = blitz(9, -1), S = man "WR2",
    },
    { name = "Block It!", formation = "DefendKick", LB = man "RB", DB1 = man "WR1", DB2 = man "WR2", S = zone "Right" },
}

-- The returner reads "Left" and "Right" as it faces, which is the other way round.
local function kickReturn(name, lean)
    local play = { name = name, kind = "kickReturn", formation = "KickReturn", lane = { lean * -10, 14 } }
    for position in pairs(formations.KickReturn) do play[position] = position == "S" and RETURNS or ESCORTS end
    return play
end

return {
    formations = formations,
    Run = runs,
    Pass = passes,
    Special = specials,
    Kickoff = { kickReturn("Return Left", -1), kickReturn("Bring It Back", 0), kickReturn("Return Right", 1) },
}
