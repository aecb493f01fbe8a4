-- The Labrador. What each value means is said in ../breeds.lua.
return {
    size = "Medium",
    leg = 50, length = 45, chest = 19.5, waist = 16, limb = 6.6, neck = 19, head = 20.5,
    snout = { 0.6, 0.49 }, jowls = 0.45, mood = -10, ears = { "drop", 1.0 }, tail = { "otter", 36 },
    coats = { "#8A5634", "#F3D9A0", "#43404B" },
    marks = {},
}
