-- Dash. What each value means is said in ../roster.lua.
local palette = require "art.cast.quarterback.palette"
local FIRST, SECOND, WHITE, BLACK = palette.FIRST, palette.SECOND, palette.WHITE, palette.BLACK
local RED, DENIM, KHAKI, LEATHER = palette.RED, palette.DENIM, palette.KHAKI, palette.LEATHER
local SKY, RAVEN, DEEP = palette.SKY, palette.RAVEN, palette.DEEP

return {
    build = "QBShort",
    skin = DEEP,
    face = { nose = 1.05, mood = 8, iris = "#5A3420", brows = RAVEN },
    outfits = {
        { sleeves = 1, top = FIRST, legs = 1, bottom = DENIM, hood = SECOND, badge = WHITE },
        { sleeves = 0.4, top = FIRST, legs = 0.55, bottom = KHAKI, stripe = SECOND, socks = WHITE },
    },
    hair = { { "short", "dreads" }, { "buzz" }, { "short", "spikes" } },
    dyes = { "#4F3020", "#45C840", "#3A7BFF" },
    hats = { { "beanie", "#FF8A1F", "#C9601A" }, { "helmet", BLACK, "#A8E83C" }, { "cap", RED, BLACK } },
    faces = {
        { "shades", "square", WHITE, "#25222E" },
        { "shades", "square", BLACK, "#FF8A1FC0" },
        { "shades", "wrap", "#A8E83C", SKY },
    },
    shoes = { { "highTop", RED, WHITE }, { "boot", "#D9A040", LEATHER }, { "sneaker", BLACK, WHITE } },
    team = { "#7CC820", "#33303F", "bolt" },
}
