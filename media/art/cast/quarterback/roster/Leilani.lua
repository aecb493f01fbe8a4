-- Leilani. What each value means is said in ../roster.lua.
local palette = require "art.cast.quarterback.palette"
local FIRST, SECOND, WHITE, BLACK = palette.FIRST, palette.SECOND, palette.WHITE, palette.BLACK
local GOLD, PINK, RED, LEATHER = palette.GOLD, palette.PINK, palette.RED, palette.LEATHER
local STRAW, BRONZE = palette.STRAW, palette.BRONZE

return {
    build = "QBMedium",
    skin = BRONZE,
    curves = true,
    face = {
        nose = 0.8,
        chin = 0.9,
        mood = -8,
        iris = "#5A3420",
        brows = "#3F2418",
        lips = "#D8455A",
        lashes = true,
    },
    outfits = {
        {
            sleeves = 0,
            top = FIRST,
            legs = 0.15,
            bottom = "#4FA83A",
            skirt = { 0.55, 1.7, "#7FD34E", ragged = true },
            lei = PINK,
            belt = SECOND,
        },
        { sleeves = 0, top = FIRST, legs = 0.15, bottom = SECOND, skirt = { 0.75, 1.6, SECOND }, lei = WHITE },
    },
    hair = { { "bob", "bangs" }, { "slick", "ponytail" }, { "wavy", "long" } },
    dyes = { "#7F2F1C", "#B98A45", "#4F3020" },
    hats = { { "tiara", GOLD, RED, 12 }, { "wreath" }, { "feathers", RED, GOLD, WHITE } },
    faces = { { "mask", "#C9602A", WHITE }, { "mask", LEATHER, GOLD }, { "mask", "#2F8F7F", BLACK } },
    shoes = { { "anklet", PINK, GOLD }, { "shoe", "#FFF4DC", "#2F8F7F" }, { "sandal", LEATHER, STRAW } },
    team = { "#FFC21F", "#E8453C", "flower" },
}
