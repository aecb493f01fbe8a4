-- The Mastiff. What each value means is said in ../breeds.lua.
return {
    size = "Large",
    leg = 62, length = 55, chest = 27, waist = 21, limb = 9.4, neck = 22, head = 25.5,
    snout = { 0.36, 0.56 }, jowls = 1.35, eyes = 0.82, mood = -20,
    ears = { "drop", 0.85, "#51403A" }, tail = { "whip", 42 },
    coats = { "#E2BC84", "#D9A066", "#EBD0A4" },
    marks = { { "softGoggles", "#6A5244" }, { "muzzle", "#51403A" } },
}
