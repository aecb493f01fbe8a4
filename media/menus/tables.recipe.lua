-- The shop's prices and the teams' colours.
local xml = require "lib.xml"

-- ShopCursor.lua counts on this order. The first game of a season pays $100, the last $760.
local DEPARTMENTS = {
    { "Treats", 20, 20, 25, 35 },
    { "Balls", 100, 160, 240 },
    { "DogGear", 40, 60, 80, 70, 90, 100, 120 },
    { "QuarterbackGear", 60, 80, 100, 50, 70, 90 },
}
local TREATS, MOST_TREATS = { "Focus", "Boost", "Agility", "Power" }, 20
local ADOPTION_PRICES = {
    AmericanBulldog = 200, BostonTerrier = 150, Boxer = 200, Chihuahua = 100, Collie = 250, EnglishBulldog = 200,
    GoldenRetriever = 250, GreatDane = 300, JackTerrier = 150, Labrador = 250, StandardPoodle = 200,
    SaintBernard = 300, GiantSchnauzer = 250, ScottishTerrier = 150, Husky = 300, YorkshireTerrier = 100,
    AlienDog1 = 500, AlienDog2 = 600, Mastiff = 350, Rottweiler = 400,
}

local prices, maximums, adoptions = { "Prices" }, { "TreatMaximums" }, { "AdoptionPrices" }
for _, department in ipairs(DEPARTMENTS) do
    local tab = { "Tab", Name = department[1] }
    for index = 2, #department do
        tab[index] = { "Item", id = index - 2, { "Price", value = department[index] } }
    end
    table.insert(prices, tab)
end
for _, treat in ipairs(TREATS) do
    table.insert(maximums, { "Treat", Name = treat, Max = MOST_TREATS })
end
for dog, price in pairs(ADOPTION_PRICES) do
    table.insert(adoptions, { "Dog", Name = dog, Price = price })
end
xml.write("UI/ShopData.xml", { "ShopData", Version = 1, Type = "ShopData", prices, maximums, adoptions })

local COLOURS = {
    red = 0xE8453C, orange = 0xFF8A1F, yellow = 0xFFCF33, lime = 0xA8E03A, green = 0x1F9D55, teal = 0x14B8B0,
    sky = 0x4FB8F0, blue = 0x2468C8, navy = 0x24356B, violet = 0x8A4FD8, pink = 0xFF6FAE, maroon = 0x93284A,
    brown = 0x8A5528, white = 0xFFF8EC, black = 0x2B2D38,
}

-- In the order of the ids. Every quarterback's first main colour is his or her own, so default teams never clash.
local KITS = {
    { "Milo", "green yellow", "blue white", "red navy", "brown white", "violet lime" },
    { "Vivian", "pink white", "black yellow", "sky white", "violet yellow", "red black" },
    { "Tiffy", "violet pink", "yellow pink", "teal white", "white violet", "orange sky" },
    { "Kai", "sky yellow", "orange teal", "red white", "lime blue", "navy sky" },
    { "Roxy", "red black", "black pink", "violet yellow", "white red", "blue orange" },
    { "Bobo", "yellow red", "blue yellow", "pink lime", "orange violet", "white teal" },
    { "Dash", "blue orange", "lime black", "red yellow", "black sky", "white green" },
    { "Leilani", "teal orange", "red yellow", "pink green", "yellow brown", "violet white" },
    { "Bjorn", "white blue", "red white", "navy yellow", "teal violet", "orange navy" },
    { "Hana", "maroon white", "white pink", "green white", "navy red", "yellow black" },
    { "Zorp", "lime violet", "violet lime", "white orange", "black teal", "pink blue" },
    { "Axel", "orange black", "black red", "brown yellow", "navy white", "white maroon" },
    { "Alfonse", "black white", "maroon yellow", "white navy", "green white", "violet pink" },
    { "Corwin", "navy yellow", "white red", "brown orange", "teal black", "red white" },
}

local colours = { "QBColors", Version = 1, Type = "QBColors" }
for _, kit in ipairs(KITS) do
    local row = { "QB", Name = kit[1] }
    for index = 2, #kit do
        local primary, secondary = kit[index]:match "(%a+) (%a+)"
        row[index] = { "Pair", id = index - 2,
            { "Primary", value = ("0x%06x"):format(COLOURS[primary]) },
            { "Secondary", value = ("0x%06x"):format(COLOURS[secondary]) } }
    end
    table.insert(colours, row)
end
xml.write("UI/QB_Colors.xml", colours)
