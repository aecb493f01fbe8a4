-- The Boxer. What each value means is said in ../breeds.lua.
local furs = require "art.cast.dog.furs"
local WHITE = furs.WHITE

return {
    size = "Medium",
    leg = 55, length = 42, chest = 19, waist = 12, limb = 6, neck = 22, head = 19.5,
    snout = { 0.36, 0.5 }, jowls = 0.9, mood = -12, ears = { "fold", 0.95, "#7C4522" }, tail = { "docked", 13 },
    coats = { "#D2833A", "#B8652B", "#E0A059" },
    marks = { { "muzzle", "#4A3630" }, { "blaze", WHITE }, { "bib", WHITE }, { "paws", WHITE } },
}
