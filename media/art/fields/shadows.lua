-- The shadows that props cast: each prop's outline as the sun sees it, in one picture, laid on the ground.
local mesh, portrait, plan = require "mesh", require "portrait", require "art.fields.plan"

local CELL, CELLS_ACROSS = 64, 16
local MARGIN = 1.2 -- leaves room for the blur
local EYE_DISTANCE = 200

local Shadows = {}
Shadows.__index = Shadows

function Shadows.new(ground, sun)
    local atlas = Canvas.new(CELL * CELLS_ACROSS, CELL * CELLS_ACROSS)
    return setmetatable({ ground = ground, sun = vec(sun), atlas = atlas, outlines = {}, count = 0, decals = {} },
        Shadows)
end

function Shadows:trace(prop, turn)
    assert(self.count < CELLS_ACROSS ^ 2, "too many different shadows")
    local flat = prop:rotate(0, turn, 0):warp(function(p)
        local onGround = p - self.sun * (math.max(p.y, 0) / self.sun.y)
        return { -onGround.x, onGround.z, p.y / 1e5 }
    end)
    local low, high = flat:bounds()
    local middle, size = (low + high) / 2, (high - low) * MARGIN
    local picture = portrait.render {
        parts = { flat:move(-middle):scale(1 / size.x, 1 / size.y, 1) },
        size = CELL,
        eye = { 0, 0, EYE_DISTANCE },
        target = { 0, 0, 0 },
        fov = math.deg(1 / EYE_DISTANCE),
        samples = 1,
    }

    local column, row = self.count % CELLS_ACROSS, self.count // CELLS_ACROSS
    self.count = self.count + 1
    self.atlas:image(picture:blur(1.2), column * CELL, row * CELL)
    return {
        offset = vec(-middle.x, middle.y) / plan.YARD,
        size = size / plan.YARD,
        uv = vec(column, row, column + 1, row + 1) / CELLS_ACROSS,
    }
end

function Shadows:add(prop, x, z, turn, scale)
    turn = math.floor(turn + 0.5) % 360
    self.outlines[prop] = self.outlines[prop] or {}
    local outline = self.outlines[prop][turn] or self:trace(prop, turn)
    self.outlines[prop][turn] = outline
    local offset, size = outline.offset * scale, outline.size * scale
    table.insert(self.decals,
        self.ground:decal { x + offset[1], z + offset[2], size.x, size.y, uv = outline.uv, lift = 5 })
end

function Shadows:node(strength)
    return {
        name = "Shade",
        mesh = mesh.merge(self.decals):color { 0.03, 0.04, 0.2, strength },
        material = { texture = self.atlas, lit = false, blend = "alpha", sorted = false, clamp = true },
    }
end

return Shadows
