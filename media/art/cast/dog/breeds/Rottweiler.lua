-- The Rottweiler. What each value means is said in ../breeds.lua.
local furs = require "art.cast.dog.furs"
local BLACK, TAN, RUST = furs.BLACK, furs.TAN, furs.RUST

return {
    size = "Large",
    leg = 58, length = 50, chest = 24.5, waist = 19, limb = 8.5, neck = 21, head = 23.5,
    snout = { 0.5, 0.52 }, jowls = 0.7, mood = 16, brow = TAN, ears = { "drop", 0.8 }, tail = { "docked", 12 },
    coats = { BLACK, "#3F3436", "#3A3C4A" },
    marks = { { "muzzle", RUST }, { "bib", RUST }, { "socks", RUST } },
}
