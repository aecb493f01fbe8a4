-- Milo. What each value means is said in ../roster.lua.
local palette = require "art.cast.quarterback.palette"
local FIRST, SECOND, WHITE, BLACK = palette.FIRST, palette.SECOND, palette.WHITE, palette.BLACK
local RED, KHAKI, LEATHER, BROWN = palette.RED, palette.KHAKI, palette.LEATHER, palette.BROWN
local RAVEN, ROSY = palette.RAVEN, palette.ROSY

return {
    build = "QBTallPortly",
    skin = ROSY,
    face = { nose = 1.5, chin = 1.1, mood = 4, iris = "#3C8F5A", brows = "#C9541F", bushy = true },
    outfits = {
        { sleeves = 1, top = FIRST, legs = 0.6, bottom = KHAKI, stripe = SECOND, socks = WHITE },
        {
            sleeves = 1,
            top = WHITE,
            jacket = FIRST,
            legs = 0.1,
            bottom = SECOND,
            skirt = { 0.5, 1.15, SECOND },
            socks = WHITE,
        },
    },
    hair = { { "short", "chops" }, { "tousled", "beard" }, { "slick" } },
    dyes = { "#DB6224", BROWN, RAVEN },
    hats = {
        { "flatCap", "#2F7F4F", RED, RED },
        { "brimmed", KHAKI, LEATHER, 1.5, 0, -0.8 },
        { "flatCap", "#8B8378", "#5F594F" },
    },
    faces = { { "saltire" }, { "tricolour" }, { "sunburn" } },
    shoes = { { "shoe", WHITE, BLACK }, { "shoe", LEATHER, KHAKI }, { "sandal", LEATHER, KHAKI } },
    team = { "#2E9A55", "#FFCF33", "clover" },
}
