-- The AlienDog2. What each value means is said in ../breeds.lua.
return {
    size = "Medium",
    leg = 58, length = 42, chest = 18.5, waist = 10.5, limb = 5, neck = 26, head = 18.5,
    snout = { 0.85, 0.38 }, iris = "#FF4A3C", mood = 20, robot = true,
    ears = { "prick", 1.3, "#4A5570" }, tail = { "pom", 22, "#FF4A3C" },
    coats = { "#BCC8DA" },
    marks = { { "muzzle", "#66738F" }, { "socks", "#66738F" } },
}
