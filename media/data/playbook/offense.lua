-- The offense's formations and plays. Places are { x, y } in yards from the ball: x to the quarterback's right,
-- y downfield. Nobody lines up more than 9 yards aside, where a field's obstacles begin.
--
-- A receiver's part is its route, with `bark` (its turn, 1 to 3, to call for the ball) and `throw` (the flattest
-- throw allowed: 1 a pitch, 2 a bullet, 3 a lob). A third number in a place is the speed on the way there.
-- `mirror` names the same play run to the other side.
local function line(places)
    places.C, places.LT, places.RT = { 0, -0.75 }, { -2, -0.85 }, { 2, -0.85 }
    return places
end

local formations = {
    Backfield = line { QB = { 0, -4 }, RB = { 0, -6.5 }, WR1 = { -7, -2 }, WR2 = { 7, -2 } },
    Spread = line { QB = { 0, -4.5 }, RB = { 0, -7 }, WR1 = { -8, -1 }, WR2 = { 8, -1 } },
    Punt = line { QB = { 0, -8 }, RB = { 3, -4.5 }, WR1 = { -8, -1 }, WR2 = { 8, -1 } },
    -- The game moves the kicker back by his run-up, and the holder aside by its own length.
    ExtraPoint = line { QB = { 0, -6 }, RB = { 0, -6, facing = -90 }, WR1 = { -4, -1.6 }, WR2 = { 4, -1.6 } },
    ExtraPointFake = line { QB = { 0, -4 }, RB = { 0, -8.5, facing = -90 }, WR1 = { -4, -1.6 }, WR2 = { 4, -1.6 } },
    Kickoff = {
        QB = { 0, 0 }, C = { -3, -4 }, RB = { 3, -4 }, LT = { -6, -4 }, RT = { 6, -4 }, WR1 = { -9, -4 }, WR2 = { 9, -4 },
    },
}

local runs = {
    {
        name = "Crossbones", category = "Spread", formation = "Backfield",
        RB = { bark = 1, { 3.5, -5.5 }, { 5.5, -2 }, { 5.5, 3 }, { 3, 16 } },
        WR1 = { bark = 2, { -5, -7, 0.8 }, { 1, -8, 0.8 }, { 8, -5 }, { 12, 2 }, { 13, 14 } },
        WR2 = { bark = 3, { 9, -7, 0.7 }, { 4, -10, 0.7 }, { -3, -8.5, 0.8 }, { -9, -4 }, { -12, 3 }, { -13, 14 } },
    },
    {
        name = "Dig It Up", category = "Spread", formation = "Backfield",
        RB = { bark = 1, { -3.5, -5.5 }, { -5, -2 }, { -4, 3 }, { 0, 16 } },
        WR1 = { bark = 3, { -13, -4, 0.6 }, { -13, -8, 0.6 }, { -8, -8, 0.6 }, { -7, -3, 0.8 }, { -8, 3 }, { -10, 14 } },
        WR2 = { bark = 2, { 11, -5, 0.7 }, { 8, -7.5, 0.7 }, { 5, -4 }, { 6, 3 }, { 9, 14 } },
    },
    {
        name = "Zoomies Right", mirror = "Zoomies Left", category = "Right", formation = "Backfield",
        RB = { bark = 1, { 4, -6 }, { 10, -4 }, { 14, 2 }, { 15, 16 } },
        WR1 = { bark = 3, { -9, -6, 0.6 }, { -4, -9, 0.7 }, { 3, -8, 0.8 }, { 8, -4 }, { 9, 3 }, { 9, 14 } },
        WR2 = { bark = 2, { 12, -1, 0.6 }, { 13, -5, 0.6 }, { 9, -6, 0.8 }, { 6, -2 }, { 6, 3 }, { 8, 14 } },
    },
    {
        name = "Tail Chase Right", mirror = "Tail Chase Left", category = "Right", formation = "Backfield",
        RB = { bark = 3, { -4, -7, 0.6 }, { -4, -11, 0.6 }, { 2, -10, 0.7 }, { 6, -5, 0.8 }, { 6, 3 }, { 6, 14 } },
        WR1 = { bark = 2, { -5, -6.5 }, { 3, -7.5 }, { 11, -4 }, { 16, 3 }, { 17, 14 } },
        WR2 = { bark = 1, { 8, -5, 0.7 }, { 11, -4 }, { 13, 2 }, { 13, 16 } },
    },
}

local passes = {
    {
        name = "Kibble Cross", category = "Short Spread", formation = "Spread",
        RB = { bark = 1, { 5, -5 }, { 13, -1 }, { 18, 4 }, { 19, 20 } },
        WR1 = { bark = 2, { -8, 4 }, { -5, 7 }, { 8, 8 }, { 20, 14 } },
        WR2 = { bark = 3, { 8, 9 }, { 6, 12 }, { -14, 12 }, { -20, 16 } },
    },
    {
        name = "Fetch!", category = "Long Spread", formation = "Spread",
        RB = { bark = 1, { -4, -4.5 }, { -5.5, 1 }, { -3, 10 }, { 0, 30 } },
        WR1 = { bark = 2, throw = 3, { -8, 8 }, { -16, 18 }, { -17, 42 } },
        WR2 = { bark = 3, throw = 3, { 8, 13 }, { 7, 22 }, { 0, 42 } },
    },
    {
        name = "Snack Right", mirror = "Snack Left", category = "Short Right", formation = "Spread",
        RB = { bark = 2, { 4, -5 }, { 6, 1 }, { 8, 5 }, { 20, 8 }, { 21, 20 } },
        WR1 = { bark = 3, { -8, 4 }, { -6, 7 }, { 16, 9 }, { 21, 14 } },
        WR2 = { bark = 1, { 8, 3 }, { 15, 6 }, { 20, 10 }, { 21, 24 } },
    },
    {
        name = "Squirrel Right", mirror = "Squirrel Left", category = "Long Right", formation = "Spread",
        RB = { bark = 1, { 5, -5 }, { 8, 0 }, { 16, 8 }, { 17, 28 } },
        WR1 = { bark = 3, throw = 3, { -8, 8 }, { -3, 16 }, { 14, 26 }, { 18, 38 } },
        WR2 = { bark = 2, throw = 3, { 8, 9 }, { 17, 18 }, { 19, 42 } },
    },
    {
        name = "Short Leash", category = "Short Spread", formation = "Spread",
        RB = { bark = 3, { -4, -5, 0.7 }, { -5, 1, 0.7 }, { -1, 6, 0.8 }, { 14, 7 }, { 20, 12 } },
        WR1 = { bark = 1, { -8, 2 }, { -7, 6 }, { 0, 12 }, { 4, 26 } },
        WR2 = { bark = 2, { 9, 4, 0.8 }, { 8, 8, 0.8 }, { 19, 9, 0.8 }, { 21, 22 } },
    },
    {
        name = "Off the Leash", category = "Long Spread", formation = "Spread",
        RB = { bark = 3, throw = 3, { 4, -4.5 }, { 5, 2 }, { 2, 14 }, { 0, 38 } },
        WR1 = { bark = 1, { -8, 5 }, { -16, 12 }, { -18, 36 } },
        WR2 = { bark = 2, throw = 3, { 8, 10 }, { 15, 20 }, { 15, 42 } },
    },
}

-- `kind` says how the ball is put in play. "Left" and "Right" in a name aim the kick. A punt whose name says
-- "fake" hides the meter at the snap, and one whose name says "Fake" stops being a kick once the quarterback has it.
local function punt(name, lean)
    return {
        name = name, kind = "punt", formation = "Punt", kick = { lean * 13, 30 },
        RB = { { 5, 2, 0.6 }, { 3 + lean * 8, 34 } },
        WR1 = { { -8, 8, 0.6 }, { -6 + lean * 10, 36 } },
        WR2 = { { 8, 8, 0.6 }, { 6 + lean * 10, 36 } },
    }
end

local specials = {
    punt("Punt Left", -1),
    punt("Big Dog Punt", 0),
    punt("Punt Right", 1),
    {
        name = "Fake-a-fake Punt", category = "Short Spread", formation = "Punt",
        RB = { bark = 1, { 7, -3 }, { 13, 2 }, { 16, 20 } },
        WR1 = { bark = 2, { -8, 6 }, { -4, 11 }, { 8, 16 }, { 18, 24 } },
        WR2 = { bark = 3, throw = 3, { 8, 12 }, { 10, 38 } },
    },
    -- The tries. Practice expects the kick in the middle.
    {
        name = "Fake Kick Dash", kind = "holderRun", category = "Right", formation = "ExtraPoint",
        RB = { { 5, -6 }, { 10, -2 }, { 8, 3 }, { 8, 9 } },
        WR1 = { { -2, 3, 0.8 }, { 4, 6 } },
        WR2 = { { 7, 1, 0.8 }, { 8, 6 } },
    },
    { name = "Nail That Kick!", kind = "placeKick", formation = "ExtraPoint", kick = { 0, 18 } },
    {
        name = "Fake Kick Toss", category = "Short Spread", formation = "ExtraPointFake",
        RB = { bark = 1, throw = 1, { 5, -7 }, { 8, -3 }, { 14, 3 }, { 15, 9 } },
        WR1 = { bark = 2, { -6, 3, 0.8 }, { -8, 7, 0.8 }, { -22, 8, 0.8 } },
        WR2 = { bark = 3, { 5, 5, 0.7 }, { 1, 9, 0.7 }, { -18, 10, 0.8 } },
    },
}

local function kickoff(name, lean)
    local play = { name = name, kind = "kickoff", formation = "Kickoff", kick = { lean * 13, 30 } }
    for position, place in pairs(formations.Kickoff) do
        -- A jog while the kicker runs up, then down the lanes, which close in on the ball.
        if position ~= "QB" then play[position] = { { place[1], 0, 0.6 }, { place[1] * 0.7 + lean * 9, 36 } } end
    end
    return play
end

return {
    formations = formations,
    Run = runs,
    Pass = passes,
    Special = specials,
    Kickoff = { kickoff("Kick Left", -1), kickoff("Kick It Deep", 0), kickoff("Kick Right", 1) },
}
