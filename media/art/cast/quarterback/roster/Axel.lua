-- Axel. What each value means is said in ../roster.lua.
local palette = require "art.cast.quarterback.palette"
local FIRST, SECOND, WHITE, BLACK = palette.FIRST, palette.SECOND, palette.WHITE, palette.BLACK
local GOLD, RED, DENIM, LEATHER = palette.GOLD, palette.RED, palette.DENIM, palette.LEATHER
local BROWN, RAVEN, GREY, TANNED = palette.BROWN, palette.RAVEN, palette.GREY, palette.TANNED

return {
    build = "QBTallPortly",
    skin = TANNED,
    face = { nose = 1.35, chin = 1.2, mood = 18, iris = "#5A6A7A", brows = "#E4E4EA", bushy = true },
    outfits = {
        {
            sleeves = 0.35,
            top = BLACK,
            jacket = FIRST,
            jacketSleeves = 0,
            legs = 1,
            bottom = DENIM,
            belt = SECOND,
        },
        { sleeves = 0, top = FIRST, legs = 1, bottom = DENIM, bib = DENIM, gloves = SECOND },
    },
    hair = { { "horseshoe" }, { "slick", "ponytail", "beard" }, { "buzz", "moustache" } },
    dyes = { "#F0F0F4", BROWN, RAVEN },
    hats = { { "motorbike", BLACK, "#FF8A1F" }, { "bandana", RED, WHITE }, { "viking" } },
    faces = {
        { "shades", "wrap", BLACK, "#25222E" },
        { "shades", "square", WHITE, "#25222E" },
        { "shades", "goggles", LEATHER, "#FFB04AC0" },
    },
    shoes = { { "shoe", "#C98A3A", BLACK }, { "boot", BLACK, GREY }, { "spurred", LEATHER, GOLD } },
    team = { "#D8402A", "#FFB020", "flame" },
}
