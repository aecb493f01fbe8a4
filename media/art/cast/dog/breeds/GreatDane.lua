-- The GreatDane. What each value means is said in ../breeds.lua.
return {
    size = "Large",
    leg = 69, length = 54, chest = 21, waist = 13.5, limb = 6.6, neck = 28, head = 20.5,
    snout = { 0.8, 0.5 }, jowls = 0.85, mood = -8, ears = { "prick", 1.25 }, tail = { "whip", 48 },
    coats = { "#8E9BB3", "#E9E6E4", "#727E99" },
    marks = { { "spots", "#3A3B48" }, { "softMuzzle", "#565C70" } },
}
