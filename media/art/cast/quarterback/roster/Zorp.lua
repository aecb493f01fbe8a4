-- Zorp. What each value means is said in ../roster.lua.
local palette = require "art.cast.quarterback.palette"
local FIRST, SECOND, WHITE, BLACK = palette.FIRST, palette.SECOND, palette.WHITE, palette.BLACK
local GOLD, RED = palette.GOLD, palette.RED

return {
    build = "QBShort",
    skin = "#8FE06A",
    face = {
        nose = 0.3,
        chin = 0.72,
        mood = 10,
        iris = "#6A2FB8",
        brows = "#3F9A3A",
        eyes = 1.3,
        pointedEars = true,
    },
    outfits = {
        {
            sleeves = 1,
            top = FIRST,
            legs = 1,
            bottom = "#D5DCE8",
            ruff = "#D5DCE8",
            belt = SECOND,
            badge = GOLD,
            gloves = WHITE,
        },
        { sleeves = 0.4, top = FIRST, legs = 0.5, bottom = SECOND, lei = GOLD },
    },
    hair = { { "crest" }, { "crest", "moons" }, { "crest", "stars" } },
    dyes = { "#2FA87A", "#A86CF0", "#C98A3A" },
    hats = { { "visor", "#D5DCE8", "#55E0F0" }, { "antennae", GOLD }, { "wings", GOLD } },
    faces = { { "cheeks", "sun", "#FF8A1F" }, { "cheeks", "star", WHITE }, { "cheeks", "saturn", "#6A2FB8" } },
    shoes = { { "boot", "#D5DCE8", "#55E0F0" }, { "highTop", BLACK, "#A8E83C" }, { "boot", RED, GOLD } },
    team = { "#6C45C9", "#A8E83C", "saturn" },
}
