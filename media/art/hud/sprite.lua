-- Flat pictures as parts of a model.
local mesh = require "mesh"

local sprite = {}

-- Unlit, and drawn over the scene in the order of the model's parts.
function sprite.material(canvas)
    return { texture = canvas, lit = false, fogged = false, blend = "alpha", sorted = false, depthTest = false, clamp = true }
end

-- A node that shows a canvas this wide. `node` gives its other keys.
function sprite.node(canvas, width, node)
    local pixelsWide, pixelsHigh = canvas:size()
    node = node or {}
    node.mesh = mesh.quad(width, width * pixelsHigh / pixelsWide)
    node.material = sprite.material(canvas)
    return node
end

return sprite
