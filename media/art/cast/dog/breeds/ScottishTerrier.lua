-- The ScottishTerrier. What each value means is said in ../breeds.lua.
return {
    size = "Small",
    leg = 26.5, length = 39, chest = 15.5, waist = 14.5, limb = 6, neck = 16, head = 18.5,
    snout = { 0.9, 0.42 }, mood = 14, ears = { "prick", 1.1 }, tail = { "flag", 22 },
    coats = { "#3F3E4C", "#EBD9B4", "#585666" },
    marks = {},
    fluff = { beard = true, brows = "#8B8A9C", skirt = true },
}
