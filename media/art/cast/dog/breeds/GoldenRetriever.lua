-- The GoldenRetriever. What each value means is said in ../breeds.lua.
return {
    size = "Medium",
    leg = 50, length = 46, chest = 19, waist = 15.5, limb = 6.5, neck = 20, head = 20.5,
    snout = { 0.62, 0.45 }, jowls = 0.3, mood = -12, ears = { "drop", 1.1, "#D68F34" }, tail = { "plume", 42 },
    coats = { "#F2B553", "#E39C3F", "#F8CE80" },
    marks = { { "softMuzzle", "#FFE3A8" }, { "softPaws", "#FFE3A8" }, { "tailTip", "#FFE3A8" } },
    fluff = { bib = "#FFE3A8", breeches = true, cheeks = true },
}
