-- The SaintBernard. What each value means is said in ../breeds.lua.
local furs = require "art.cast.dog.furs"
local WHITE = furs.WHITE

return {
    size = "Large",
    leg = 57, length = 54, chest = 27, waist = 23, limb = 9.8, neck = 22, head = 26.5,
    snout = { 0.45, 0.55 }, jowls = 1.15, eyes = 0.85, mood = -18,
    ears = { "drop", 1.05, "#5A3420" }, tail = { "plume", 44 },
    coats = { "#C26F2E", "#A55827", "#D58B45" },
    marks = {
        { "goggles", "#5A3420" }, { "muzzle", WHITE }, { "blaze", WHITE }, { "socks", WHITE }, { "tailTip", WHITE },
    },
    fluff = { bib = WHITE, breeches = true },
}
