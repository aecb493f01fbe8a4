-- The space of the menus' scenes. The camera stands level and looks along -z; these pieces are placed from the
-- spot on the floor where the teams are shown, with x to the right and z toward the camera.
local color, mesh = require "lib.color", require "mesh"

local stage = {}

stage.SPOT = vec(34.6, 84, -577)

function stage.scene(name, children)
    return {
        name = name,
        { name = "Sky", light = { color = { 0.62, 0.66, 0.76 }, ground = { 0.52, 0.5, 0.42 } } },
        { name = "Sun", light = { color = { 0.58, 0.52, 0.4 }, direction = { 0.45, -0.7, -0.6 } } },
        { name = "Stage", position = stage.SPOT, children = children },
    }
end

-- The last field's fog must not reach the menus.
function stage.lit(shape, gloss) return { mesh = shape, material = { fogged = false, rim = 0.1, gloss = gloss } } end
function stage.flat(shape, texture) return { mesh = shape, material = { fogged = false, lit = false, texture = texture } } end

--- A soft dark spot on the floor.
function stage.shadow(radius)
    local disc = mesh.lathe({ { radius, 0 }, { radius * 0.55, 0 }, { 0, 0 } }, 20):color(function(p)
        return color.alpha(color.navy, 0.4 * math.min(1, 2.2 * (1 - p:length() / radius)))
    end)
    return { mesh = disc:move(0, 1.5, 0), material = { fogged = false, lit = false, blend = "alpha", twoSided = true } }
end

return stage
