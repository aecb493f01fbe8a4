-- Kai. What each value means is said in ../roster.lua.
local palette = require "art.cast.quarterback.palette"
local FIRST, SECOND, WHITE, BLACK = palette.FIRST, palette.SECOND, palette.WHITE, palette.BLACK
local GOLD, RED, STRAW, SKY = palette.GOLD, palette.RED, palette.STRAW, palette.SKY
local BROWN, RAVEN, TANNED = palette.BROWN, palette.RAVEN, palette.TANNED

return {
    build = "QBMedium",
    skin = TANNED,
    face = { nose = 0.9, mood = -5, iris = "#2FA8C8", brows = "#B98A3A" },
    outfits = {
        { sleeves = 0.35, jacket = FIRST, legs = 0.45, bottom = SECOND, lei = "#FF5A8A" },
        { sleeves = 1, top = FIRST, legs = 0.9, bottom = BLACK, stripe = SECOND },
    },
    hair = { { "tousled", "ponytail", "goatee" }, { "wavy" }, { "short", "quiff" } },
    dyes = { "#FCE38E", BROWN, RAVEN },
    hats = {
        { "brimmed", RED, WHITE, 1.5, 0, -0.45 },
        { "cap", SKY, GOLD },
        { "dented", STRAW, "#2FA8C8", 1.85, 0.1 },
    },
    faces = {
        { "shades", "square", "#FF8A1F", "#37405A" },
        { "shades", "round", "#5CC240", "#FFB04A" },
        { "shades", "wrap", BLACK, "#8A6CFF" },
    },
    shoes = { { "sandal", SKY, GOLD }, { "anklet", "#FF8A1F", WHITE }, { "shoe", BLACK, SKY } },
    team = { "#19B5C8", "#FF8A1F", "sun" },
}
