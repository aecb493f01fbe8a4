-- Bjorn. What each value means is said in ../roster.lua.
local palette = require "art.cast.quarterback.palette"
local FIRST, SECOND, WHITE, BLACK = palette.FIRST, palette.SECOND, palette.WHITE, palette.BLACK
local GOLD, RED, SKY, BLONDE = palette.GOLD, palette.RED, palette.SKY, palette.BLONDE
local BROWN, RAVEN, ROSY = palette.BROWN, palette.RAVEN, palette.ROSY

return {
    build = "QBShort",
    skin = ROSY,
    face = { nose = 0.9, noseColor = "#FF9C8C", mood = -6, iris = "#3F8FD8", brows = "#5A4030" },
    outfits = {
        {
            sleeves = 1,
            top = FIRST,
            legs = 1,
            bottom = "#3A4565",
            stripe = SECOND,
            ruff = WHITE,
            gloves = SECOND,
            padded = true,
        },
        {
            sleeves = 1,
            top = FIRST,
            legs = 1,
            bottom = "#3A4565",
            skirt = { 0.35, 1.35, FIRST },
            hoodUp = FIRST,
            gloves = SECOND,
            padded = true,
        },
    },
    hair = { { "short", "braids", "beard" }, { "curly", "beard" }, { "long", "beard" }, { "bangs", "beard" } },
    dyes = { RAVEN, BROWN, BLONDE },
    hats = { { "plaitBows", RED }, { "beanie", SKY, WHITE, RED }, { "furCap", "#B8352F", "#E9D5B5" } },
    faces = {
        { "shades", "goggles", "#9A4FD8", "#E0C0FFB0" },
        { "shades", "goggles", "#2468C8", "#A0E4FFB0" },
        { "shades", "goggles", RED, "#FFC890B0" },
    },
    shoes = { { "boot", "#B98348", WHITE }, { "boot", GOLD, RED }, { "highTop", SKY, BLACK } },
    team = { "#4FB8F0", "#FFFFFF", "snowflake" },
}
