-- The GiantSchnauzer. What each value means is said in ../breeds.lua.
return {
    size = "Large",
    leg = 62, length = 47, chest = 21, waist = 16, limb = 7.6, neck = 27, head = 21,
    snout = { 0.8, 0.44 }, mood = 12, ears = { "tip", 0.9 }, tail = { "flag", 17 },
    coats = { "#70758A", "#4C4F60", "#8C90A0" },
    marks = { { "socks", "#DDE0E8" }, { "muzzle", "#DDE0E8" } },
    fluff = { beard = "#E8EAF0", brows = "#E8EAF0" },
}
