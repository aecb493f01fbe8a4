-- How the characters differ. Ratings run from 0 to 100 and 60 is ordinary; they are the bars of the team menu,
-- and they bend the values of the character's size class.
local roster = {}

-- -1 at a rating of 20, 0 for an ordinary one, 1 at 100.
function roster.edge(rating) return (rating - 60) / 40 end

-- How much faster than its size class a character runs. The gaits are fitted to this too.
function roster.pace(ratings) return 1 + 0.07 * roster.edge(ratings[1]) end

-- Small dogs are nimble and large ones hit hard. `weight` scales who knocks whom over.
roster.sizes = {
    Small = { speed = 5.5, acceleration = 14, turning = 380, weight = 0.7, shadow = 0.85 },
    Medium = { speed = 5.6, acceleration = 11, turning = 310, weight = 1, shadow = 1.15 },
    Large = { speed = 5.4, acceleration = 9, turning = 250, weight = 1.35, shadow = 1.4 },
    QBShort = { speed = 4.9, acceleration = 12, turning = 320, weight = 0.8, shadow = 0.85 },
    QBMedium = { speed = 4.8, acceleration = 11, turning = 300, weight = 1, shadow = 0.95 },
    QBTallThin = { speed = 4.8, acceleration = 10, turning = 280, weight = 1, shadow = 0.95 },
    QBTallPortly = { speed = 4.6, acceleration = 9, turning = 260, weight = 1.3, shadow = 1.15 },
    NPC = { speed = 2.5, acceleration = 8, turning = 240, weight = 0.5, shadow = 0.65 },
}

-- Speed, agility, catching, power.
roster.dogs = {
    AmericanBulldog = { 55, 50, 55, 80 },
    BostonTerrier = { 60, 80, 60, 40 },
    Boxer = { 65, 60, 50, 70 },
    Chihuahua = { 70, 95, 55, 20 },
    Collie = { 70, 65, 70, 40 },
    EnglishBulldog = { 40, 50, 60, 90 },
    GoldenRetriever = { 55, 50, 90, 50 },
    GreatDane = { 70, 40, 55, 80 },
    JackTerrier = { 75, 85, 55, 30 },
    Labrador = { 60, 55, 75, 55 },
    StandardPoodle = { 70, 75, 65, 35 },
    SaintBernard = { 45, 40, 65, 95 },
    GiantSchnauzer = { 60, 55, 60, 70 },
    ScottishTerrier = { 50, 75, 65, 55 },
    Husky = { 80, 55, 55, 55 },
    YorkshireTerrier = { 65, 90, 65, 25 },
    AlienDog1 = { 85, 90, 65, 40 },
    AlienDog2 = { 80, 55, 65, 80 },
    Mastiff = { 50, 40, 55, 100 },
    Rottweiler = { 60, 50, 50, 90 },
}

-- Speed, accuracy, distance, kicking; then the standard ball and the three special ones.
roster.quarterbacks = {
    Milo = { ratings = { 45, 70, 65, 75 },
        balls = { "Ball_RawHide", "Ball_BunnySlipper", "Ball_LuckyStick", "Ball_Frisbee" } },
    Vivian = { ratings = { 60, 75, 55, 55 },
        balls = { "Ball_GemFootball", "Ball_BumbleBuzzer", "Ball_JewelFrisbee", "Launcher_JewelChuckIt" } },
    Tiffy = { ratings = { 80, 60, 45, 55 },
        balls = { "Ball_BedazzledBall", "Ball_RubberDuck", "Ball_DartBall", "Launcher_ChuckIt" } },
    Kai = { ratings = { 65, 55, 70, 55 },
        balls = { "Ball_BeachBall", "Ball_Coconut", "Ball_Rope", "Ball_Frisbee" } },
    Roxy = { ratings = { 65, 50, 65, 65 },
        balls = { "Ball_DiscoBall", "Ball_RubberChicken", "Ball_Rope", "Launcher_Guitar" } },
    Bobo = { ratings = { 40, 50, 80, 80 },
        balls = { "Ball_BowlingPin", "Ball_RubberChicken", "Ball_Pie", "Launcher_JumboBat" } },
    Dash = { ratings = { 85, 55, 50, 55 },
        balls = { "Ball_SkaterBall", "Ball_HamBone", "Ball_DartBall", "Ball_Pizza" } },
    Leilani = { ratings = { 65, 70, 55, 55 },
        balls = { "Ball_FlowerBall", "Ball_Coconut", "Ball_HamBone", "Ball_FireTorch" } },
    Bjorn = { ratings = { 65, 65, 50, 65 },
        balls = { "Ball_SnowBall", "Ball_LuckyStick", "Ball_RawHideBone", "Launcher_WiffleBat" } },
    Hana = { ratings = { 70, 85, 45, 50 },
        balls = { "Ball_YinYang", "Ball_Hedgehog", "Ball_RawHideBone", "Launcher_TennisRacket" } },
    Zorp = { ratings = { 60, 80, 75, 45 },
        balls = { "Ball_TronBall", "Ball_RubberDuck", "Ball_Rope", "Ball_Saturn" } },
    Axel = { ratings = { 35, 50, 95, 70 },
        balls = { "Ball_FlamingBall", "Ball_HamBone", "Ball_Hedgehog", "Ball_OldBoot" } },
    Alfonse = { ratings = { 45, 85, 55, 70 },
        balls = { "Ball_Sausage", "Ball_BumbleBuzzer", "Ball_Platter", "Launcher_TennisRacket" } },
    Corwin = { ratings = { 75, 80, 80, 80 },
        balls = { "Ball_Football", "Ball_DartBall", "Ball_Rope", "Ball_Frisbee" } },
}

return roster
