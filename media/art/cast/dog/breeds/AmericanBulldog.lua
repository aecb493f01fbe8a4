-- The AmericanBulldog. What each value means is said in ../breeds.lua.
local furs = require "art.cast.dog.furs"
local WHITE = furs.WHITE

return {
    size = "Medium",
    leg = 47, length = 42, chest = 21, waist = 16, limb = 7.4, neck = 17, head = 21.5,
    snout = { 0.36, 0.52 }, jowls = 0.8, mood = 10, ears = { "fold", 0.8, "#B5773F" }, tail = { "whip", 26 },
    coats = { WHITE, "#F6E6CD", "#EFEAE6" },
    marks = { { "eyePatch", "#B5773F" }, { "rumpPatch", "#B5773F" } },
}
