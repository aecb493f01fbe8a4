-- The JackTerrier. What each value means is said in ../breeds.lua.
local furs = require "art.cast.dog.furs"
local WHITE = furs.WHITE

return {
    size = "Small",
    leg = 34.5, length = 35.5, chest = 14.5, waist = 12, limb = 4.8, neck = 15, head = 18.5,
    snout = { 0.6, 0.4 }, eyes = 1.1, mood = -4, ears = { "fold", 1.0, "#A85C22" }, tail = { "flag", 21 },
    coats = { WHITE, "#FFF3DF", "#F4F1F0" },
    marks = { { "hood", "#CE7E35" }, { "blaze", WHITE }, { "muzzle", WHITE }, { "rumpPatch", "#CE7E35" } },
}
