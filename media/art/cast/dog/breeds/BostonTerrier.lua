-- The BostonTerrier. What each value means is said in ../breeds.lua.
local furs = require "art.cast.dog.furs"
local WHITE, BLACK = furs.WHITE, furs.BLACK

return {
    size = "Small",
    leg = 37, length = 31, chest = 15.5, waist = 12, limb = 5.1, neck = 14, head = 20,
    snout = { 0.2, 0.45 }, jowls = 0.45, eyes = 1.2, ears = { "bat", 1.0 }, tail = { "docked", 8 },
    coats = { BLACK, "#4B3630", "#474B5C" },
    marks = { { "muzzle", WHITE }, { "blaze", WHITE }, { "bib", WHITE }, { "socks", WHITE } },
}
