-- What a dog can wear: hats, collars, boots and the patches of its jersey, in the order that the game counts.
local color = require "lib.color"
local features = require "art.cast.features"
local hats = require "art.cast.hats"
local mesh = require "mesh"
local Rig = require "art.cast.dog.rig"

local around = features.around

local wardrobe = {}

local GOLD, STEEL = "#FFC933", "#D5DCE8"

function wardrobe.hats(rig)
    local all = {
        hats.tiara(STEEL, "#FF5FA8", 5),
        hats.top("#33303F", color.red, 1.35),
        hats.spiked("#41465A"),
        hats.dented("#B98348", "#5A3420", 1.65, 0.25),
        hats.motorbike(color.red, "#FFFFFF"),
        hats.viking(),
        hats.flatCap("#3FA65A", color.cream, color.red),
        hats.bandana("#C9303A", "#FFFFFF"),
        hats.cap(color.blue, color.yellow),
        hats.pointed("#6C45C9", color.yellow, true),
    }
    local radius, perch = rig.breed.head, (rig.breed.fluff or {}).topknot and 1.15 or 0.57
    for i, hat in ipairs(all) do
        all[i] = hat:scale(vec(rig.breed.wide or 1, 1, 1) * radius * 0.84)
            :rotate(-17, 0, 0)
            :move(rig.onHead(0, perch, -0.14))
    end
    return all
end

-- Collars are modelled flat about a neck of radius 1, with the throat at +Z.
local function onNeck(rig, shape)
    local neck, head = rig.skeleton:at("neck"), rig.skeleton:at("head")
    local fluff = rig.breed.fluff or {}
    local radius = (rig.neckRadius * 0.45 + rig.breed.chest * 0.4) * (fluff.ruff and 1.3 or 1.1)
    return shape:scale(radius):rotate(33, 0, 0):move(neck:lerp(head, 0.52))
end

local function studs(count, stud)
    return mesh.merge(
        around(count, function(angle) return stud:rotate(90, 0, 0):move(0, 0, 1.1):rotate(0, angle, 0) end)
    )
end

local function pendant(shape) return shape:rotate(-48, 0, 0):move(0, -0.3, 1.42) end

local function coin(radius) return mesh.cylinder(radius, 0.08, 10):rotate(90, 0, 0) end

local function dollar()
    local curve =
        { { 0.2, 0.2, 0 }, { 0, 0.3, 0 }, { -0.2, 0.16, 0 }, { 0.2, -0.16, 0 }, { 0, -0.3, 0 }, { -0.2, -0.2, 0 } }
    return mesh.merge { mesh.tube(curve, 0.075, { sides = 4 }), mesh.box { 0.07, 0.85, 0.1 } }
end

local function bandana()
    local bib = mesh.sheet(6, 3, function(u, v)
        local angle = math.rad((u - 0.5) * 170 * v)
        local radius = 1.14 + 0.75 * (1 - v) ^ 0.8
        return { radius * math.sin(angle), -0.72 * (1 - v) ^ 1.6, radius * math.cos(angle) }
    end)
    return mesh.merge {
        bib,
        bib:flip(),
        mesh.torus(1.02, 0.19, 12, 5),
        features.bow("#FFFFFF"):scale(0.55):move(0, 0.1, -1.2),
    }:uv(function(p) return { 0.5 + p.x * 0.4, 0.5 + (p.z - p.y) * 0.4 } end)
end

local function garland()
    local PETALS = { "#FF5FA8", "#FFFFFF", color.orange, "#B878F0" }
    return mesh.merge {
        mesh.torus(1.02, 0.15, 12, 4):color(color.grass),
        around(
            12,
            function(angle, i)
                return features
                    .flower(PETALS[i % 4 + 1])
                    :scale(0.4)
                    :rotate(65, 0, 0)
                    :move(0, 0.05, 1.2)
                    :rotate(0, angle, 0)
            end
        ),
    }
end

local function funnel(rig)
    local rim = 2.5 * rig.breed.head / (rig.neckRadius + rig.breed.chest) + 0.9
    local wall = mesh.lathe({ { 1, -0.1 }, { rim, rim * 0.55 } }, 16):color("#E4F6FF")
    return mesh.merge { wall, wall:flip(), mesh.torus(rim, 0.07, 16, 4):move(0, rim * 0.55, 0):color(color.sky) }
end

-- The strap that the first six collars hang on, then all nine.
function wardrobe.collars(rig)
    local all = {
        pendant(coin(0.32)):color(GOLD),
        studs(9, mesh.cone(0.15, 0, 0.46, 5)):color(STEEL),
        studs(12, mesh.cone(0.13, 0.07, 0.12, 4)):color(GOLD),
        pendant(features.bone(90):scale(0.5)):color(color.cream),
        pendant(dollar():scale(1.2):move(0, -0.12, 0)):color(GOLD),
        features.bow("#FF5FA8"):scale(0.8):rotate(-40, 0, 0):move(0, -0.08, 1.3),
        bandana(),
        garland(),
        funnel(rig),
    }
    for i, collar in ipairs(all) do
        all[i] = onNeck(rig, collar)
    end
    return onNeck(rig, mesh.lathe({ { 0.9, -0.2 }, { 1.13, -0.16 }, { 1.13, 0.16 }, { 0.9, 0.2 } }, 14, 80)), all
end

-- The picture on a boot runs from heel to toe, and from its top down to the sole.
function wardrobe.boots(rig, dog)
    local boots, limb = {}, rig.breed.limb
    for i, leg in ipairs(Rig.LEGS) do
        local ankle = rig.skeleton:at(leg.name .. "Paw")
        local top = ankle.y + limb * 0.9
        local boot = mesh.merge {
            dog.pawOf(rig, leg):inflate(limb * 0.26):mesh { triangles = 110 },
            mesh.torus(limb * 1.0, limb * 0.34, 8, 5):move(ankle.x, top - limb * 0.3, ankle.z),
        }:uv(function(p) return { 0.35 + (p.z - ankle.z) / (limb * 4.4), 0.97 - 0.92 * p.y / top } end)
        boots[i] = rig.skeleton:bind(boot, leg.name .. "Paw")
    end
    return mesh.merge(boots)
end

-- The jersey's picture runs along the dog and from its spine down to its belly, the same on both sides.
function wardrobe.mapJersey(rig, jersey)
    local chest, size = rig.skeleton:at("chest"), rig.breed.chest
    return jersey:uv(
        function(p)
            return {
                0.6 + (p.z - chest.z) / (size * 3.2),
                math.atan(math.abs(p.x) + 1e-3, p.y - chest.y) / math.pi,
            }
        end
    )
end

-- A square of cloth laid on the trunk from one direction.
local function patch(rig, dog, center, out, right, size)
    local up = vec(out):cross(right)
    local cloth = mesh.sheet(4, 4, function(u, v)
        local axis = center + vec(right) * (u - 0.5) * size * 0.5 + up * (v - 0.5) * size * 0.5
        local from = center + vec(out) * rig.breed.chest * 1.6 + (axis - center) * 2.7
        local point, normal = dog.trunk:trace(from, axis - from)
        return point + normal * 0.5
    end)
    return rig.skeleton:weigh(cloth, dog.bones, rig.breed.limb * 0.34)
end

-- The number on the back, which the match's camera sees, and the emblem on each flank.
function wardrobe.patches(rig, dog)
    local chest, hips, size = rig.skeleton:at("chest"), rig.skeleton:at("hips"), rig.breed.chest
    local flank = chest:lerp(hips, 0.27)
    return patch(rig, dog, chest:lerp(hips, 0.62), { 0, 1, 0 }, { -1, 0, 0 }, size * 1.3),
        mesh.merge {
            patch(rig, dog, flank, { 1, 0, 0 }, { 0, 0, -1 }, size * 1.05),
            patch(rig, dog, flank, { -1, 0, 0 }, { 0, 0, 1 }, size * 1.05),
        }
end

return wardrobe
