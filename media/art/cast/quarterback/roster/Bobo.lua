-- Bobo. What each value means is said in ../roster.lua.
local palette = require "art.cast.quarterback.palette"
local FIRST, SECOND, WHITE, BLACK = palette.FIRST, palette.SECOND, palette.WHITE, palette.BLACK
local GOLD, RED, SKY = palette.GOLD, palette.RED, palette.SKY

return {
    build = "QBTallPortly",
    skin = "#FFF6EE",
    face = {
        nose = 1.9,
        noseColor = "#F03030",
        mood = -20,
        iris = "#3F8FD8",
        brows = "#2468C8",
        lips = "#F03030",
        grin = 1.35,
    },
    outfits = {
        {
            sleeves = 1,
            top = WHITE,
            jacket = FIRST,
            legs = 1,
            bottom = BLACK,
            tails = FIRST,
            bowTie = SECOND,
            gloves = WHITE,
        },
        { sleeves = 1, top = FIRST, legs = 1, bottom = SECOND, motley = SECOND, ruff = WHITE, gloves = WHITE },
    },
    hair = { { "wings" }, { "mullet" }, { "afro" } },
    dyes = { "#45C840", { RED, GOLD, RED, GOLD }, { RED, "#FF8A1F", GOLD, "#45C840", SKY, "#9A4FD8" } },
    hats = {
        { "flowered", "#FFCF33", RED, WHITE },
        { "pointed", SKY, RED },
        { "jester", RED, "#45C840", "#9A4FD8" },
    },
    faces = {
        { "shades", "round", "#45C840", "#FFFFFF30" },
        { "shades", "star", "#FF8A1F", "#4FB8F0A0" },
        { "shades", "slats", RED, WHITE },
    },
    shoes = { { "clown", RED, GOLD }, { "shoe", BLACK, WHITE }, { "curled", "#9A4FD8", GOLD } },
    team = { "#FF8A1F", "#4FB8F0", "star" },
}
