-- The Husky. What each value means is said in ../breeds.lua.
local furs = require "art.cast.dog.furs"
local WHITE = furs.WHITE

return {
    size = "Medium",
    leg = 51, length = 44, chest = 18.5, waist = 15, limb = 6.2, neck = 20, head = 20.5,
    snout = { 0.6, 0.4 }, iris = "#4FB8F0", mood = 8, ears = { "prick", 0.9 }, tail = { "curl", 40 },
    coats = { "#667089", "#434655", "#B06A43" },
    marks = { { "mask", WHITE }, { "bib", WHITE }, { "socks", WHITE }, { "tailTip", WHITE } },
    fluff = { cheeks = WHITE, bib = WHITE },
}
