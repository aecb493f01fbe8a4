-- The EnglishBulldog. What each value means is said in ../breeds.lua.
local furs = require "art.cast.dog.furs"
local WHITE = furs.WHITE

return {
    size = "Medium",
    leg = 35, length = 36, chest = 22.5, waist = 18.5, limb = 8, neck = 13, head = 23.5, wide = 1.12,
    snout = { 0.14, 0.54 }, jowls = 1.25, mood = 16, eyes = 0.88, fangs = true,
    ears = { "fold", 0.62, "#A86A34" }, tail = { "docked", 8 },
    coats = { "#DDA15E", "#C07F45", "#EBC28B" },
    marks = { { "muzzle", WHITE }, { "blaze", WHITE }, { "bib", WHITE }, { "socks", WHITE } },
}
