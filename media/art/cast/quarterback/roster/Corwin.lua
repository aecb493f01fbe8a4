-- Corwin. What each value means is said in ../roster.lua.
local palette = require "art.cast.quarterback.palette"
local FIRST, SECOND, WHITE, BLACK = palette.FIRST, palette.SECOND, palette.WHITE, palette.BLACK
local GOLD, RED, KHAKI, LEATHER = palette.GOLD, palette.RED, palette.KHAKI, palette.LEATHER
local SKY, BROWN, RAVEN, GREY = palette.SKY, palette.BROWN, palette.RAVEN, palette.GREY
local OLIVE = palette.OLIVE

return {
    build = "QBMedium",
    skin = OLIVE,
    face = { nose = 1.1, chin = 1.12, mood = 5, iris = "#6A4020", brows = RAVEN },
    outfits = {
        { sleeves = 0.4, top = FIRST, legs = 1, bottom = KHAKI, belt = LEATHER, stripe = SECOND },
        { sleeves = 1, top = WHITE, jacket = FIRST, legs = 1, bottom = BLACK, bowTie = BLACK, belt = SECOND },
    },
    hair = { { "short", "quiff" }, { "short", "goatee" }, { "tousled", "beard" } },
    dyes = { RAVEN, BROWN, GREY },
    hats = { { "cap", "#2468C8", WHITE }, { "dented", BLACK, WHITE, 1.55, 0.2 }, { "headset", RED } },
    faces = {
        { "shades", "square", BLACK, "#25222E" },
        { "shades", "wrap", BLACK, GOLD },
        { "shades", "round", GOLD, "#9A4FD8" },
    },
    shoes = { { "shoe", WHITE, LEATHER }, { "sneaker", SKY, WHITE }, { "shoe", LEATHER, BLACK } },
    team = { "#2468C8", "#FFFFFF", "paw" },
}
