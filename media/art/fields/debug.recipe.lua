-- The pillar that the cameras stand on each player that they frame, seen once a developer shows its group.
local mesh, scene = require "mesh", require "scene"

scene.write("DebugStuff/DbRedPillar.nif", {
    name = "DbRedPillar",
    { name = "DbRedPillarShape", mesh = mesh.cylinder(8, 150, 10):color("#FF3030"), material = { lit = false } },
})
