-- The Collie. What each value means is said in ../breeds.lua.
local furs = require "art.cast.dog.furs"
local WHITE = furs.WHITE

return {
    size = "Medium",
    leg = 51, length = 46, chest = 18, waist = 14, limb = 5.6, neck = 23, head = 18.5,
    snout = { 0.95, 0.36 }, mood = -6, ears = { "tip", 0.95, "#6E4020" }, tail = { "plume", 42 },
    coats = { "#CF8435", "#A9622B", "#E2A554" },
    marks = { { "muzzle", WHITE }, { "blaze", WHITE }, { "socks", WHITE }, { "tailTip", WHITE } },
    fluff = { ruff = WHITE, cheeks = true, breeches = true },
}
