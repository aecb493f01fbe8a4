-- Roxy. What each value means is said in ../roster.lua.
local palette = require "art.cast.quarterback.palette"
local FIRST, SECOND, WHITE, BLACK = palette.FIRST, palette.SECOND, palette.WHITE, palette.BLACK
local GOLD, PINK, RED, BLONDE = palette.GOLD, palette.PINK, palette.RED, palette.BLONDE
local RAVEN, GREY, OLIVE = palette.RAVEN, palette.GREY, palette.OLIVE

return {
    build = "QBMedium",
    skin = OLIVE,
    curves = true,
    face = {
        nose = 0.75,
        chin = 0.9,
        mood = 12,
        iris = "#8A45C8",
        brows = RAVEN,
        lips = "#9A2F8F",
        lashes = true,
    },
    outfits = {
        {
            sleeves = 0,
            top = BLACK,
            jacket = FIRST,
            legs = 1,
            bottom = "#4A4560",
            belt = SECOND,
            gloves = BLACK,
        },
        { sleeves = 1, top = SECOND, jacket = FIRST, legs = 1, bottom = WHITE, tails = FIRST, ruff = WHITE },
    },
    hair = { { "short", "spikes" }, { "mohawk" }, { "curly" }, { "bob" } },
    dyes = { RAVEN, BLONDE, GREY },
    hats = {
        { "top", BLACK, "#C9CBD6", 1.4 },
        { "dented", WHITE, PINK, 1.8, 0.55 },
        { "beehive", PINK, BLACK },
    },
    faces = {
        { "shades", "round", BLACK, "#25222E" },
        { "shades", "square", WHITE, "#3A7BFF" },
        { "shades", "star", GOLD, PINK },
    },
    shoes = { { "sneaker", RED, WHITE }, { "boot", BLACK, GREY }, { "boot", "#E4EAF5", PINK } },
    team = { "#E8453C", "#FFCF33", "notes" },
}
