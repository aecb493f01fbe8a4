-- Alfonse. What each value means is said in ../roster.lua.
local palette = require "art.cast.quarterback.palette"
local FIRST, SECOND, WHITE, BLACK = palette.FIRST, palette.SECOND, palette.WHITE, palette.BLACK
local GOLD, PINK, LEATHER, RAVEN = palette.GOLD, palette.PINK, palette.LEATHER, palette.RAVEN
local GREY, FAIR = palette.GREY, palette.FAIR

return {
    build = "QBTallThin",
    skin = FAIR,
    face = { nose = 1.5, chin = 0.95, mood = -14, iris = "#5A6A7A", brows = RAVEN, grin = 0.6 },
    outfits = {
        {
            sleeves = 1,
            top = WHITE,
            jacket = FIRST,
            legs = 1,
            bottom = "#55586A",
            tails = FIRST,
            bowTie = SECOND,
            gloves = WHITE,
        },
        { sleeves = 1, top = SECOND, jacket = FIRST, legs = 1, bottom = WHITE, belt = SECOND, pearls = GOLD },
    },
    hair = { { "slick", "moustache" }, { "wings", "moustache" }, { "afro", "chops" } },
    dyes = { RAVEN, "#F08A2A", GREY },
    hats = {
        { "brimmed", BLACK, "#6A6A7A", 1.32, 0.7 },
        { "dented", "#8B8378", BLACK, 1.36, 0.4 },
        { "dented", "#9A4FD8", GOLD, 2, 0.2 },
    },
    faces = {
        { "monocle", GOLD, "#FFFFFF30" },
        { "monocle", BLACK, "#25222E" },
        { "monocle", PINK, "#A8E83CB0" },
    },
    shoes = { { "shoe", BLACK, BLACK }, { "shoe", "#B8602A", LEATHER }, { "heel", WHITE, GOLD } },
    team = { "#2B3F8F", "#FFCF33", "bowTie" },
}
