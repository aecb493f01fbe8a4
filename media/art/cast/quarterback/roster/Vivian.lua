-- Vivian. What each value means is said in ../roster.lua.
local palette = require "art.cast.quarterback.palette"
local FIRST, SECOND, WHITE, BLACK = palette.FIRST, palette.SECOND, palette.WHITE, palette.BLACK
local GOLD, PINK, RED, LEATHER = palette.GOLD, palette.PINK, palette.RED, palette.LEATHER
local SKY, BLONDE, RAVEN, FAIR = palette.SKY, palette.BLONDE, palette.RAVEN, palette.FAIR

return {
    build = "QBTallThin",
    skin = FAIR,
    curves = true,
    face = {
        nose = 0.7,
        chin = 0.85,
        mood = -6,
        iris = "#3F8FD8",
        brows = "#A87A30",
        lips = "#E0305A",
        lashes = true,
    },
    outfits = {
        {
            sleeves = 0.25,
            top = FIRST,
            legs = 0.1,
            bottom = FIRST,
            skirt = { 0.48, 1.9, FIRST },
            belt = SECOND,
            pearls = WHITE,
        },
        {
            sleeves = 0,
            top = FIRST,
            legs = 0.1,
            bottom = FIRST,
            skirt = { 0.8, 2, FIRST },
            gloves = SECOND,
            pearls = GOLD,
        },
    },
    hair = { { "bob" }, { "wavy" }, { "bun" } },
    dyes = { BLONDE, "#DB8A35", RAVEN },
    hats = {
        { "brimmed", "#FFF4DC", PINK, 2.1, 0, -0.2 },
        { "tiara", "#E4EAF5", SKY, 5 },
        { "brimmed", BLACK, WHITE, 1.8, 0, -0.6 },
    },
    faces = {
        { "shades", "round", BLACK, "#41365A" },
        { "shades", "heart", RED, "#FF9DB8" },
        { "shades", "cat", WHITE, LEATHER },
    },
    shoes = { { "heel", RED, BLACK }, { "boot", "#E9C9A0", WHITE }, { "sandal", GOLD, WHITE } },
    team = { "#9A4FD8", "#FFFFFF", "diamond" },
}
