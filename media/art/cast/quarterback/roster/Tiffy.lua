-- Tiffy. What each value means is said in ../roster.lua.
local palette = require "art.cast.quarterback.palette"
local FIRST, SECOND, WHITE, GOLD = palette.FIRST, palette.SECOND, palette.WHITE, palette.GOLD
local PINK, DENIM, BLONDE, BROWN = palette.PINK, palette.DENIM, palette.BLONDE, palette.BROWN
local FAIR = palette.FAIR

return {
    build = "QBShort",
    skin = FAIR,
    curves = true,
    face = {
        nose = 0.6,
        chin = 0.85,
        mood = -8,
        iris = "#38A8A0",
        brows = "#B98A3A",
        lips = "#FF6F96",
        lashes = true,
    },
    outfits = {
        { sleeves = 1, top = SECOND, jacket = FIRST, legs = 0.85, bottom = DENIM },
        {
            sleeves = 0.25,
            top = FIRST,
            legs = 0.1,
            bottom = SECOND,
            skirt = { 0.42, 1.9, SECOND },
            socks = WHITE,
            badge = WHITE,
        },
    },
    hair = { { "long" }, { "curly" }, { "bob", "bangs" } },
    dyes = { BLONDE, "#F5966A", BROWN },
    hats = { { "raisedShades", PINK }, { "cap", PINK, WHITE }, { "flatCap", "#B878F0", "#7A45B8" } },
    faces = {
        { "cheeks", "star", GOLD },
        { "cheeks", "butterfly", "#B878F0" },
        { "cheeks", "flower", "#55D6B4" },
    },
    shoes = { { "boot", "#D9A868", WHITE }, { "heel", "#B878F0", WHITE }, { "sneaker", PINK, WHITE } },
    team = { "#FF5FA8", "#FFFFFF", "heart" },
}
