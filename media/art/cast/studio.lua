-- Photographs the cast: each character in its everyday look, posed by one of its clips. A quarterback's
-- picture stands for every team of that quarterback, so it shows no hat, which a team may take off.
local animation = require "art.cast.animation"
local color = require "lib.color"
local mesh = require "mesh"
local portrait = require "portrait"

local studio = {}

local Sitter = {}
Sitter.__index = Sitter

function studio.dog(breed, first, second)
    local rig = require("art.cast.dog.rig").new(breed)
    local dog = require "art.cast.dog.body"(rig)
    return setmetatable({
        rig = rig,
        clips = require "art.cast.dog.clips"(breed),
        radius = breed.head,
        idle = "DogStand",
        { mesh = dog.fur, material = { texture = require "art.cast.dog.coat"(breed, 1) } },
        { mesh = dog.face, material = { gloss = 0.5 } },
        { mesh = mesh.merge { dog.jersey:tint(first or color.blue), dog.trim:tint(second or color.yellow) } },
    }, Sitter)
end

function studio.quarterback(quarterback)
    local rig = require("art.cast.quarterback.rig").new(quarterback.build)
    local parts = require("art.cast.quarterback.model").parts(rig, quarterback, 1)
    local dye = require("art.cast.quarterback.head").dye(quarterback.dyes[1])
    return setmetatable({
        rig = rig,
        clips = require "art.cast.quarterback.clips"(quarterback.build),
        radius = rig.build.head,
        idle = "standing_idle",
        {
            mesh = mesh.merge {
                parts.plain,
                parts.shoes[1],
                parts.first:tint(quarterback.team[1]),
                parts.second:tint(quarterback.team[2]),
            },
        },
        { mesh = parts.eyes, material = { gloss = 0.5 } },
        { mesh = parts.hair[1], material = { texture = dye, gloss = 0.15 } },
    }, Sitter)
end

-- shot: { size, yaw (degrees round to the sitter's left), span and drop (in head radii: the picture's height,
-- and how far below the head its centre is), clip, moment }.
function Sitter:photograph(shot)
    local FOV = 16
    local pose = animation.pose(self.rig, self.clips[shot.clip or self.idle], shot.moment or 0)
    local placements, parts = pose:placements(), {}
    for i, part in ipairs(self) do
        parts[i] = { mesh = part.mesh:pose(placements), material = part.material }
    end
    local center = self.rig.headCenter - self.rig.skeleton:at("head")
    local target = vec(pose:point("head", center.x, center.y, center.z)) + vec(0, -shot.drop, 0.25) * self.radius
    local yaw, distance = math.rad(shot.yaw), shot.span * self.radius / 2 / math.tan(math.rad(FOV / 2))
    return portrait.render {
        parts = parts,
        size = shot.size,
        fov = FOV,
        target = target,
        eye = target + vec(math.sin(yaw), 0.12, math.cos(yaw)) * distance,
    }
end

-- A picture with a solid line round its shape.
function studio.outlined(picture, paint, width)
    local canvas = Canvas.new(picture:size())
    for step = 1, 12 do
        canvas:image(picture, width * math.cos(step * math.pi / 6), width * math.sin(step * math.pi / 6))
    end
    return canvas:blend("atop"):paint(paint):blend("over"):image(picture, 0, 0)
end

return studio
