-- Kai. What each value means is said in ../roster.lua.
local palette = require "art.cast.quarterback.palette"
local FIRST, SECOND, WHITE, BLACK = palette.FIRST, palette.SECOND, palette.WHITE, palette.BLACK
local GOLD, RED, STRAW, SKY = palette.GOLD, palette.RED, palette.STRAW, palette.SKY
local BLONDE, BROWN, RAVEN, TANNED = palette.BLONDE, palette.BROWN, palette.RAVEN, palette.TANNED

return {
    build = "QBMedium",
    skin = TANNED,
    face = { nose = 0.9, mood = -5, iris = "#2FA8C8", brows = "#B98A3A" },
    outfits = {
        { sleeves = 0, top = FIRST, legs = 0.5, bottom = SECOND, pearls = WHITE },
        { sleeves = 1, top = FIRST, legs = 0.9, bottom = BLACK, stripe = SECOND },
    },
    hair = { { "tousled", "ponytail" }, { "wavy" }, { "short", "quiff" } },
    dyes = { BLONDE, BROWN, RAVEN },
    hats = { { "visor", RED, WHITE }, { "cap", SKY, GOLD }, { "dented", STRAW, "#2FA8C8", 1.85, 0.1 } },
    faces = {
        { "shades", "square", "#FF8A1F", "#37405A" },
        { "shades", "round", "#5CC240", "#FFB04A" },
        { "shades", "wrap", BLACK, "#8A6CFF" },
    },
    shoes = { { "sandal", SKY, GOLD }, { "anklet", "#FF8A1F", WHITE }, { "shoe", BLACK, SKY } },
    team = { "#19B5C8", "#FF8A1F", "sun" },
}
