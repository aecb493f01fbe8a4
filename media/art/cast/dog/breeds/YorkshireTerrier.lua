-- The YorkshireTerrier. What each value means is said in ../breeds.lua.
return {
    size = "Small",
    leg = 26.5, length = 28.5, chest = 13, waist = 12, limb = 4.6, neck = 12.5, head = 18.5,
    snout = { 0.3, 0.36 }, eyes = 1.15, mood = -10, lashes = true,
    ears = { "prick", 0.9, "#C98A40" }, tail = { "plume", 20 },
    coats = { "#66708A", "#4B4F62", "#8990A6" },
    marks = { { "hood", "#E3AD62" }, { "bib", "#E3AD62" }, { "socks", "#E3AD62" } },
    fluff = { beard = "#F2CC8E", cheeks = "#EDBE78", skirt = true, sprig = "#EDBE78" },
}
