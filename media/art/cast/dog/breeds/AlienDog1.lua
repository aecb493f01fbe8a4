-- The AlienDog1. What each value means is said in ../breeds.lua.
return {
    size = "Small",
    leg = 35.5, length = 31, chest = 15, waist = 11, limb = 4.4, neck = 17, head = 21.5, wide = 1.1,
    snout = { 0.28, 0.36 }, eyes = 1.15, iris = "#B44CE8", nose = "#7A35B8", thirdEye = true,
    ears = { "antenna", 1.2 }, tail = { "pom", 28, "#FFE55C" },
    coats = { "#7FDC5A", "#55D6B4", "#B4E04A" },
    marks = { { "spots", "#9A5BE0" }, { "paws", "#9A5BE0" }, { "bib", "#E6FFB8" } },
}
