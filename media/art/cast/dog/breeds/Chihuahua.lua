-- The Chihuahua. What each value means is said in ../breeds.lua.
local furs = require "art.cast.dog.furs"
local CREAM = furs.CREAM

return {
    size = "Small",
    leg = 28.5, length = 25.5, chest = 12, waist = 9, limb = 3.7, neck = 11.5, head = 19.5,
    snout = { 0.34, 0.3 }, eyes = 1.3, mood = -14, ears = { "flare", 1.3 }, tail = { "sickle", 24 },
    coats = { "#EDBE7E", "#C98B52", "#F7DDB0" },
    marks = { { "muzzle", CREAM }, { "bib", CREAM }, { "paws", CREAM } },
}
