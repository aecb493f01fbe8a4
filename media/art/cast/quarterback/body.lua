-- A quarterback's body in one outfit, and the shoes for it. Clothes are cut out of the body's own skin, so that
-- nothing can poke through them.
local color = require "lib.color"
local features = require "art.cast.features"
local mesh = require "mesh"
local Rig = require "art.cast.quarterback.rig"
local solid = require "solid"

local sphere, cone, union, behind, around = solid.sphere, solid.cone, solid.union, solid.behind, features.around

local body = {}

local TRIANGLES = 1200

local function above(y) return behind({ 0, y, 0 }, { 0, -1, 0 }) end
local function below(y) return behind({ 0, y, 0 }, { 0, 1, 0 }) end

local function footOf(rig)
    local ankle, limb = rig.skeleton:at("lFoot"), rig.build.limb
    return union(
        {
            sphere(ankle, limb * 0.8),
            sphere({ ankle.x, limb * 0.72, ankle.z + limb * 1.05 }, vec(1.02, 0.72, 1.9) * limb),
        },
        limb * 0.5
    )
end

local function handOf(rig)
    local wrist, limb = rig.skeleton:at("lHand"), rig.build.limb
    local along = (wrist - rig.skeleton:at("lForearm")):unit()
    return union({
        cone(wrist + along * limb * 0.7, limb * 1.02, wrist + along * limb * 1.5, limb * 0.95),
        cone(wrist + along * limb * 0.5, limb * 0.5, wrist + (along + vec(0, 0.1, 1.45)) * limb, limb * 0.42),
    }, limb * 0.25)
end

-- The body's solids, each with the bone that it follows: the trunk's first.
local function limbsOf(rig, quarterback, outfit)
    local build, at = rig.build, function(name) return rig.skeleton:at(name) end
    local padding = outfit.padded and 1.16 or 1
    local limb, slim = build.limb * padding, quarterback.curves and 0.84 or padding
    local breast = vec(0, build.leg + build.torso - build.chest * 0.85, 0)
    local parts = {
        {
            "hips",
            sphere(
                at("hips") + vec(0, 3, 0),
                vec(math.max(build.belly, limb * 2.6), build.belly * 0.8, build.belly * 0.86)
            ),
        },
        {
            "chest",
            sphere(
                at("chest"):lerp(at("hips"), 0.15) + vec(0, 0, build.belly * 0.1),
                vec(1, 1.1, 0.9) * build.belly * slim
            ),
        },
        { "chest", sphere(breast, vec(1.02, 1, 0.82) * build.chest * (0.5 + slim / 2)) },
        { "head", cone(at("head") - vec(0, 2, 0), build.limb * 1.05, rig.headCenter) },
    }
    local left = {
        { "Arm", cone(at("lArm") - vec(2, 0, 0), limb * 1.25, at("lForearm"), limb * 0.92) },
        { "Forearm", cone(at("lForearm"), limb * 0.92, at("lHand"), limb * 0.75) },
        { "Hand", handOf(rig) },
        { "Thigh", cone(at("lThigh"), limb * 1.42, at("lShin"), build.limb * 1.05) },
        { "Shin", cone(at("lShin"), build.limb * 1.05, at("lFoot"), build.limb * 0.78) },
        { "Foot", footOf(rig) },
    }
    for _, side in ipairs(Rig.SIDES) do
        for _, part in ipairs(left) do
            parts[#parts + 1] = { side[1] .. part[1], part[2]:scale(side[2], 1, 1) }
        end
    end
    return parts
end

-- The regions of an outfit, outermost first, as { solid, paint [, the part of it in the second colour] }.
local function garmentsOf(rig, outfit)
    local build, skeleton = rig.build, rig.skeleton
    local shoulder, wrist = skeleton:at("lArm"), skeleton:at("lHand")
    local waist, collar = build.leg + build.torso * 0.17, build.leg + build.torso
    local function armBeyond(share)
        return cone(shoulder, build.limb * 2, shoulder:lerp(wrist, 1.3), build.limb * 2.4)
            :intersect(behind(shoulder:lerp(wrist, 0.15 + 0.79 * share), shoulder - wrist))
            :mirror()
    end
    local arms, neck = armBeyond(0.3), sphere({ 0, collar + 5, 3 }, vec(1.65, 2.2, 1.9) * build.limb)
    local function shirt(sleeves) return union { above(waist), arms }:subtract(armBeyond(sleeves)):subtract(neck) end
    local function band(low, high) return above(low):intersect(below(high)):subtract(arms) end

    local garments = {}
    local function add(paint, region, hems) garments[#garments + 1] = paint and { region, paint, hems } or nil end
    add(outfit.gloves, armBeyond(1))
    add(outfit.belt, band(waist - 4, waist + 3))
    local front = behind({ 0, 0, 0 }, { 0, 0, -1 })
    local opening = cone({ 0, collar, 0 }, build.chest * 0.52, { 0, waist + 6, 0 }, build.chest * 0.16)
        :scale(1, 1, 8)
        :intersect(front)
    add(outfit.jacket, shirt(outfit.jacketSleeves or outfit.sleeves):subtract(opening))
    add(
        outfit.bib,
        union {
            solid.box({ 0, waist, 0 }, { build.chest * 1.3, build.torso * 1.1, 200 }),
            solid.box({ build.chest * 0.52, collar, 0 }, { build.chest * 0.26, build.torso * 1.6, 200 }):mirror(),
        }:intersect(above(waist - 1))
    )
    add(outfit.stripe, band(collar - build.torso * 0.56, collar - build.torso * 0.42):subtract(armBeyond(0)))
    add(outfit.motley, shirt(outfit.sleeves):intersect(behind({ 0.3, 0, 0 }, { 1, 0, 0 })))
    local hems = union { neck, armBeyond(outfit.sleeves) }:inflate(3)
    add(outfit.top, shirt(outfit.sleeves), not outfit.jacket and hems)
    local ankle = build.limb * 1.9
    add(outfit.bottom, band(ankle + (build.leg * 0.9 - ankle) * (1 - outfit.legs), waist + 1))
    add(outfit.socks, below(build.leg * 0.36))
    return garments
end

local function twoSided(shape) return mesh.merge { shape, shape:flip():tint("#B0B0B0") } end

-- Cloth that hangs from the waist between two angles, and swings with the thighs.
local function hanging(rig, length, flare, from, to, isRagged)
    local build, skeleton = rig.build, rig.skeleton
    local top, radius = build.leg + build.torso * 0.14, math.max(build.belly, build.limb * 2.6) * 1.04
    local columns = math.floor((to - from) / 18)
    local cloth = mesh.sheet(columns, 3, function(u, v)
        local angle, fall = math.rad(from + (to - from) * u), 1 - v
        local pleat = math.floor(u * columns + 0.5) % 2
        local out = radius * (0.92 + (flare - 0.92) * fall ^ 0.6) * (1 + 0.07 * pleat * fall)
        local drop = fall * (top - build.leg * (1 - length)) * (isRagged and 1 - 0.25 * pleat or 1)
        return { out * math.sin(angle), top - drop, out * math.cos(angle) * 0.92 }
    end)
    return skeleton:weigh(twoSided(cloth), {
        { "hips", sphere({ 0, top, 0 }, radius * 0.9) },
        { "lThigh", sphere(skeleton:at("lShin"), radius * 0.5) },
        { "rThigh", sphere(skeleton:at("rShin"), radius * 0.5) },
    }, radius * 0.6)
end

-- What is worn on top of the clothes, as { mesh, paint }.
local function extrasOf(rig, outfit, figure)
    local build, skeleton = rig.build, rig.skeleton
    local collar, size = build.leg + build.torso, build.limb
    local extras = {}
    local function add(paint, make, bone)
        if paint then extras[#extras + 1] = { bone and skeleton:bind(make(), bone) or make(), paint } end
    end
    local function necklace(count, bead, radius)
        return mesh.merge(around(count, function(angle) return bead:move(0, 0, radius):rotate(0, angle, 0) end))
            :rotate(22, 0, 0)
            :move(0, collar - 2, 2)
    end
    local skirt = outfit.skirt or {}
    add(skirt[3], function() return hanging(rig, skirt[1], skirt[2], -180, 180, skirt.ragged) end)
    add(outfit.tails, function() return hanging(rig, 0.5, 1.25, 105, 255) end)
    add(outfit.pearls, function() return necklace(14, mesh.sphere(size * 0.36, 5), size * 1.95) end, "chest")
    add(outfit.lei, function() return necklace(11, mesh.sphere(size * 0.68, 5), size * 2.1) end, "chest")
    add(
        outfit.ruff,
        function() return necklace(9, mesh.sphere(vec(0.9, 0.62, 1) * size, 5), size * 1.9):move(0, 3, 0) end,
        "chest"
    )
    add(
        outfit.hood,
        function() return mesh.torus(size * 2, size * 0.95, 10):rotate(18, 0, 0):move(0, collar + 1, -size * 0.7) end,
        "chest"
    )
    add(
        outfit.bowTie,
        function()
            return features
                .stick(features.bow("#FFFFFF"):scale(size * 1.6), figure, 0, collar - 7, 0.4)
                :move(0, 0, 1.5)
        end,
        "chest"
    )
    add(
        outfit.badge,
        function()
            return features.stick(
                mesh.extrude(features.star(5, 8, 3.8), 2.5),
                figure,
                0,
                collar - build.torso * 0.42
            )
        end,
        "chest"
    )
    local function onHead(shape) return shape:scale(build.head):move(rig.headCenter) end
    add(
        outfit.hoodUp,
        function() return onHead(mesh.sphere(1.2, 14):rotate(90, 0, 0):split(behind({ 0, 0, 0.45 }, { 0, 0, 1 }))) end,
        "head"
    )
    add(
        outfit.hoodUp and "#FFFFFF",
        function() return onHead(mesh.torus(1.04, 0.2, 16):rotate(90, 0, 0):move(0, 0, 0.45)) end,
        "head"
    )
    return extras
end

-- The skinned meshes { plain, first, second }: the last two take the team's colours.
function body.dress(rig, quarterback, outfit, head)
    local bones, parts = limbsOf(rig, quarterback, outfit), {}
    for i, bone in ipairs(bones) do
        parts[i] = bone[2]
    end
    local limb = rig.build.limb
    local figure = union(
        {
            union(table.move(parts, 1, 3, 1, {}), rig.build.chest * 0.6),
            union(table.move(parts, 4, #parts, 1, {}), limb * 0.25),
        },
        limb * 0.55
    )
    local whole = rig.skeleton:weigh(figure:mesh { cell = limb * 0.24, triangles = TRIANGLES }, bones, limb * 0.33)
    local rest = whole:occlude { reach = limb * 2.6, by = head, strength = 0.55 }

    local layers = { plain = {}, first = {}, second = {} }
    local function wear(shape, paint)
        table.insert(layers[paint] or layers.plain, layers[paint] and shape or shape:tint(paint))
    end
    for _, garment in ipairs(garmentsOf(rig, outfit)) do
        local cloth
        cloth, rest = rest:split(garment[1])
        if garment[3] then
            local hem
            hem, cloth = cloth:split(garment[3])
            wear(hem, "second")
        end
        wear(cloth, garment[2])
    end
    wear(rest, quarterback.skin)
    for _, extra in ipairs(extrasOf(rig, outfit, figure)) do
        wear(extra[1], extra[2])
    end
    for name, meshes in pairs(layers) do
        layers[name] = mesh.merge(meshes)
    end
    return layers
end

-- How high a shoe reaches above the ankle, in limb radii.
local SHAFTS = { highTop = 1.2, boot = 2.6, spurred = 2.4 }

local function shoeOf(rig, style, paint, trim)
    local ankle, limb = rig.skeleton:at("lFoot"), rig.build.limb
    local toe = vec(ankle.x, limb * 0.85, ankle.z + limb * 2.2)
    local function sole()
        return mesh.cylinder(1, limb * 0.4, 12)
            :scale(limb * 1.38, 1, limb * 2.3)
            :move(ankle.x, -0.5, ankle.z + limb * 0.95)
    end
    local function ring(y, radius, thickness)
        return mesh.torus(radius * limb, thickness * limb, 10, 5):move(ankle.x, y, ankle.z)
    end
    if style == "anklet" then
        return mesh.merge(
            around(
                8,
                function(angle, i)
                    return mesh.sphere(limb * 0.4, 5)
                        :move(0, 0, limb)
                        :rotate(0, angle, 0)
                        :move(ankle + vec(0, limb * 0.6, 0))
                        :color(i % 2 == 0 and paint or trim)
                end
            )
        )
    elseif style == "sandal" then
        local strap =
            mesh.torus(limb * 0.98, limb * 0.26, 10, 4):rotate(90, 0, 0):move(toe - vec(0, 0.25, 0.8) * limb)
        return mesh.merge { sole():color(trim), strap:color(paint) }
    end
    local shape = { footOf(rig):inflate(limb * 0.26) }
    if style == "clown" then shape[2] = sphere(toe + vec(0, 0.35, 1.1) * limb, vec(1.5, 1.2, 1.7) * limb) end
    if style == "curled" then shape[2] = cone(toe, limb * 0.7, toe + vec(0, 1.6, 1.9) * limb, limb * 0.25) end
    local cuff = ankle.y + (SHAFTS[style] or 0.35) * limb
    if SHAFTS[style] then
        shape[2] = cone(ankle, limb * 1.1, { ankle.x, cuff - limb * 0.4, ankle.z }, limb * 1.32)
    end
    local upper =
        union(shape, limb * 0.4):intersect(below(cuff)):mesh { cell = limb * 0.16, triangles = 130 }:color(paint)
    if style == "sneaker" or style == "highTop" then
        upper = upper:stamp(sphere(toe + vec(0, 0, limb), limb * 1.3), trim)
    end
    return mesh.merge {
        upper,
        style == "heel" and mesh.sphere(limb * 0.45, 6):move(toe + vec(0, 0.8, -0.3) * limb):color(trim)
            or sole():color(trim),
        SHAFTS[style] and ring(cuff, 1.12, 0.36):color(trim) or {},
        style == "spurred" and mesh.extrude(features.star(6, limb * 0.8, limb * 0.35), 1.5)
            :rotate(0, 90, 0)
            :move(ankle - vec(0, 0, limb * 1.8))
            :color(color.yellow) or {},
    }
end

-- A skinned pair, or nothing for bare feet.
function body.shoes(rig, item)
    if item[1] == "bare" then return mesh.merge {} end
    local left, pair = shoeOf(rig, table.unpack(item)), {}
    local ankle = rig.skeleton:at("lFoot")
    for i, side in ipairs(Rig.SIDES) do
        pair[i] = rig.skeleton
            :weigh(left, {
                { side[1] .. "Foot", footOf(rig) },
                {
                    side[1] .. "Shin",
                    cone(rig.skeleton:at("lShin"), rig.build.limb, ankle, rig.build.limb * 0.78),
                },
            }, rig.build.limb * 0.33)
            :scale(side[2], 1, 1)
    end
    return mesh.merge(pair)
end

return body
