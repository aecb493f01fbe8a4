-- The Golden Hydrant, which the season's champion takes home. It stands 200 units high on the origin.
local mesh = require "mesh"

local GOLD, DEEP_GOLD, PLINTH = "#FFD23E", "#F0A21C", "#5B3A8C"

return function()
    local body = mesh.lathe({
        { 0, 30 }, { 46, 30 }, { 48, 36 }, { 46, 43 }, { 34, 46 }, { 31, 56 }, { 31, 126 }, { 41, 129 }, { 43, 135 }, { 41, 141 },
        { 33, 144 }, { 31, 158 }, { 23, 172 }, { 11, 181 }, { 0, 183 },
    }, 28, 50)
    local function nozzle(length, radius)
        return mesh.merge {
            mesh.cylinder(radius, length, 18):color(GOLD),
            mesh.cylinder(radius + 4, 9, 18):move(0, length - 5, 0):color(DEEP_GOLD),
            mesh.cylinder(radius * 0.45, 10, 5):move(0, length + 3, 0):color(GOLD),
        }
    end
    local bolts = {}
    for bolt = 1, 8 do bolts[bolt] = mesh.sphere(4.5, 8):move(40, 45, 0):rotate(0, 45 * bolt, 0):color(DEEP_GOLD) end
    return mesh.merge {
        mesh.lathe({ { 0, 0 }, { 66, 0 }, { 66, 8 }, { 58, 14 }, { 56, 30 }, { 0, 30 } }, 28, 30):color(PLINTH),
        body:color(GOLD),
        mesh.cylinder(9, 20, 5):move(0, 180, 0):color(DEEP_GOLD),
        nozzle(46, 13):rotate(0, 0, 90):move(0, 104, 0):mirror(),
        nozzle(40, 17):rotate(90, 0, 0):move(0, 92, 0),
        bolts,
    }:occlude { reach = 22, strength = 0.6 }
end
