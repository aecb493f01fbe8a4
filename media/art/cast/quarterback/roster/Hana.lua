-- Hana. What each value means is said in ../roster.lua.
local palette = require "art.cast.quarterback.palette"
local FIRST, SECOND, WHITE, BLACK = palette.FIRST, palette.SECOND, palette.WHITE, palette.BLACK
local PINK, RED, LEATHER, RAVEN = palette.PINK, palette.RED, palette.LEATHER, palette.RAVEN
local AUBURN, OLIVE = palette.AUBURN, palette.OLIVE

return {
    build = "QBTallThin",
    skin = OLIVE,
    curves = true,
    face = {
        nose = 0.65,
        chin = 0.88,
        mood = 3,
        iris = "#4A2A18",
        brows = "#3F2418",
        lips = "#DB6070",
        lashes = true,
    },
    outfits = {
        { sleeves = 0.2, top = FIRST, legs = 1, bottom = "#3A2E48", belt = SECOND },
        {
            sleeves = 1,
            top = WHITE,
            jacket = FIRST,
            legs = 0.1,
            bottom = SECOND,
            skirt = { 0.5, 1.35, SECOND },
        },
    },
    hair = { { "short", "bangs", "topTail" }, { "bun", "bangs" }, { "bob", "quiff" } },
    dyes = { "#5A3820", AUBURN, RAVEN },
    hats = { { "headband", WHITE, RED }, { "clip", PINK }, { "brimmed", "#8A3A4F", BLACK, 1.4, 0, -0.7 } },
    faces = {
        { "shades", "square", BLACK, "#FFFFFF28" },
        { "shades", "cat", RED, "#FFFFFF28" },
        { "shades", "round", WHITE, LEATHER },
    },
    shoes = { { "bare" }, { "highTop", "#C9B5F0", WHITE }, { "heel", BLACK, BLACK } },
    team = { "#93284A", "#FFD0E2", "butterfly" },
}
