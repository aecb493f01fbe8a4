-- The StandardPoodle. What each value means is said in ../breeds.lua.
return {
    size = "Medium",
    leg = 58, length = 39, chest = 16.5, waist = 10.5, limb = 4.2, neck = 27, head = 17,
    snout = { 0.85, 0.33 }, mood = -5, lashes = true, ears = { "puff", 1.15 }, tail = { "pom", 27 },
    coats = { "#FFF8F3", "#FBCFDB", "#F6D3A6" },
    marks = {},
    fluff = { topknot = true, poms = true },
}
