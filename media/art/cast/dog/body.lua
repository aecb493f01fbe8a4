-- Sculpts a breed: its fur as distance fields that melt together, its markings, and its face.
--
-- While a dog is painted, a colour's alpha tells markings (1) from the main coat (0). The coat's colour comes
-- from a tiny texture, which the game swaps so that teammates differ.
local color = require "lib.color"
local features = require "art.cast.features"
local mesh = require "mesh"
local Rig = require "art.cast.dog.rig"
local solid = require "solid"

local sphere, cone, union = solid.sphere, solid.cone, solid.union

local COAT = { 1, 1, 1, 0 }
local PINK, MOUTH, TONGUE = "#F3A5A5", "#6B2230", "#FF6F86"
local TRIANGLES = { trunk = 1100, head = 720, jaw = 110, ear = 130, tail = 130 }

local function furColor(choice) return type(choice) == "string" and choice or COAT end

-- A lock of fur that tapers to a soft point.
local function tuft(root, direction, radius) return cone(root, radius, vec(root) + direction, radius * 0.22) end

local function puff(center, radius) return sphere(center, radius):roughen(radius * 0.13, radius * 0.42) end

--------------------------------------------------------------------------------------------------------------
-- The head, modelled about the origin with a radius of 1.

local function snoutTip(breed) return vec(0, -0.26, 0.72 + breed.snout[1]) end

local function skull(breed)
    local tip, girth, jowls = snoutTip(breed), breed.snout[2], breed.jowls or 0
    local lip = sphere(
        tip + vec(girth * (0.38 + 0.17 * jowls), -0.05 - 0.12 * jowls, -0.1 - 0.09 * jowls),
        vec(0.62 - 0.02 * jowls, 0.55 + 0.28 * jowls, 0.78) * girth
    )
    return union({
            sphere({ 0, 0.04, 0 }, { 0.97, 0.94, 0.92 }),
            sphere({ 0.36, -0.3, 0.14 }, { 0.62, 0.52, 0.6 }),
            union({
                cone({ 0, -0.26, 0.45 }, girth * 1.02, tip - vec(0, 0, 0.08), girth * 0.8):scale(1.1, 0.85, 1),
                lip,
            }, 0.1),
        }, 0.22)
        :mirror()
        :color(COAT)
end

local HEAD_FLUFF = {
    cheeks = function()
        return {
            tuft({ 0.72, -0.2, 0 }, { 0.5, -0.1, -0.16 }, 0.27),
            tuft({ 0.64, -0.46, 0 }, { 0.42, -0.3, -0.12 }, 0.25),
        }
    end,
    beard = function(breed)
        local locks, tip, girth = {}, snoutTip(breed), breed.snout[2]
        for i = 0, 2 do
            locks[i + 1] =
                tuft(tip + vec(girth * 0.55, -0.06, 0.04 - 0.26 * i), { 0.2, -0.66 + 0.05 * i, 0.04 }, 0.25)
        end
        return locks
    end,
    topknot = function() return puff({ 0, 0.92, -0.08 }, 0.68) end,
    sprig = function()
        return { tuft({ 0, 0.9, 0.2 }, { 0, 0.6, 0.1 }, 0.2), tuft({ 0.05, 0.95, 0.2 }, { 0.3, 0.42, 0.05 }, 0.16) }
    end,
}

local function eyeSockets(radius) return sphere({ 0.45, 0.14, 0.72 }, radius):mirror() end

local function muzzleRegion(breed)
    local tip, girth = snoutTip(breed), breed.snout[2]
    return cone({ 0, -0.62, 0.72 }, girth + 0.14, tip + vec(0, -0.2, 0.1), girth + 0.3)
end

-- Each marking gives its region on the head, on the trunk or on the tail; a soft one is sprayed.
local HEAD_MARKS = {
    muzzle = muzzleRegion,
    softMuzzle = muzzleRegion,
    blaze = function()
        return cone({ 0, -0.05, 1.05 }, 0.24, { 0, 0.95, 0.4 }, 0.13):scale(0.75, 1, 1):inflate(0.04)
    end,
    eyePatch = function() return sphere({ 0.62, 0.32, 0.5 }, 0.6) end,
    goggles = function() return eyeSockets(0.5) end,
    softGoggles = function() return eyeSockets(0.42) end,
    hood = function() return sphere({ 0, 0, 0 }, 5) end,
    mask = function()
        return union({ eyeSockets { 0.36, 0.56, 0.5 }, sphere({ 0, -0.75, 0.9 }, { 1.5, 0.78, 1.3 }) }, 0.1)
    end,
    spots = function() return union { sphere({ -0.6, 0.65, 0.35 }, 0.36), sphere({ 0.7, 0.3, -0.5 }, 0.4) } end,
}

local function paint(shape, breed, regions, subject, softness)
    for _, mark in ipairs(breed.marks) do
        local region = regions[mark[1]] and regions[mark[1]](subject)
        if region and mark[1]:find("^soft") then
            shape = shape:spray(region, mark[2], softness)
        elseif region then
            shape = shape:stamp(region, mark[2])
        end
    end
    return shape
end

local function furOf(breed, table, subject)
    local locks = {}
    for name, choice in pairs(breed.fluff or {}) do
        if table[name] then locks[#locks + 1] = union { table[name](subject) }:mirror():color(furColor(choice)) end
    end
    return locks
end

local function buildHead(breed, bare)
    local locks = furOf(breed, HEAD_FLUFF, breed)
    local head = union({ bare, locks }, 0.08):mesh { cell = 0.045, triangles = TRIANGLES.head + 90 * #locks }
    head = paint(head, breed, HEAD_MARKS, breed, 0.2)
    for name, choice in pairs(breed.fluff or {}) do
        if name == "beard" and choice ~= true then
            head = head:spray(union { HEAD_FLUFF.beard(breed) }:mirror():inflate(0.05), choice, 0.05)
        end
    end
    return head
end

local function chinOf(breed) return vec(0, -0.64, snoutTip(breed).z - (breed.fangs and -0.08 or 0.12)) end

local function buildJaw(breed)
    local girth, chin = breed.snout[2], chinOf(breed)
    local bone = cone({ 0, -0.62, 0.25 }, girth * 0.75, chin, girth * 0.58)
        :move(0, 0.64, 0)
        :scale(1.1, 0.62, 1)
        :move(0, -0.66, 0)
    return paint(bone:color(COAT):mesh { cell = 0.04, triangles = TRIANGLES.jaw }, breed, HEAD_MARKS, breed, 0.2)
end

-- The inside of the mouth, which moves with the jaw. The face's parts take fewer steps round at a lower `detail`.
local function buildMouth(breed, detail)
    local girth, chin = breed.snout[2], chinOf(breed)
    local round = features.steps(8, detail, 4)
    local lining = mesh.sphere({ girth * 0.6, 0.13, (chin.z - 0.2) / 2 + girth * 0.3 }, round)
        :move(0, -0.58, (chin.z + 0.35) / 2)
    local tongue = mesh.sphere({ girth * 0.42, 0.06, 0.36 }, round)
        :warp(function(p) return p - vec(0, math.max(0, p.z) ^ 2 * 1.3, 0) end, 180)
        :move(0, -0.47, chin.z + girth * 0.3)
    local inside = { lining:color(MOUTH), tongue:color(breed.robot and "#4FE0F0" or TONGUE) }
    if breed.fangs then
        inside[3] = mesh.cone(0.075, 0.015, 0.3, features.steps(6, detail))
            :move(girth * 0.5, -0.62, chin.z + 0.24)
            :mirror()
            :color("#FFFFFF")
    end
    return mesh.merge(inside)
end

local function buildEyes(breed, bare, detail)
    local size = 0.235 * (breed.eyes or 1)
    local eye = features.eye(breed.iris or "#7A4320", 12, detail):scale(size, size * 1.16, size * 0.52)
    local eyes = { features.stick(eye, bare, 0.4, 0.2, 0.7):move(0, 0, -0.02):mirror() }
    if breed.thirdEye then eyes[2] = features.stick(eye:scale(0.66), bare, 0, 0.62) end
    if breed.lashes then
        local lash = mesh.cone(0.035, 0, 0.2, 4):rotate(0, 0, -55):move(size * 0.75, size * 0.75, 0.04)
        eyes[#eyes + 1] = features.stick(lash, bare, 0.4, 0.2, 0.7):mirror():color(features.INK)
    end
    return mesh.merge(eyes)
end

local function buildNoseAndBrows(breed, bare, detail)
    local tip, girth = snoutTip(breed), breed.snout[2]
    local size = 0.1 + girth * 0.3
    local nose = mesh.sphere({ 1.15, 0.8, 0.75 }, features.steps(10, detail, 4))
        :warp(function(p) return p * vec(1 + 0.35 * p.y, 1, 1) end, 180)
    local parts =
        { features.stick(nose:scale(size), bare, 0, tip.y + girth * 0.42, 0.4):color(breed.nose or features.INK) }

    local height, slant = 0.3 + 0.27 * (breed.eyes or 1), math.rad(breed.mood or 0)
    local bushy = breed.fluff and breed.fluff.brows
    local line = {}
    for i, x in ipairs { -0.17, -0.06, 0.06, 0.17 } do
        line[i] = { 0.38 + x, height + x * slant * 1.4 - x * x * 1.5 }
    end
    local brow = features.stroke(bare, line, bushy and 0.125 or 0.052, detail):mirror()
    local coat = color.rgba(breed.coats[1])
    parts[2] = brow:color(bushy or breed.brow or color.shade(coat, coat.x < 0.3 and 2.1 or 0.5))
    parts[3] = mesh.sphere({ girth * 0.7, 0.22, 0.4 }, features.steps(6, detail, 4))
        :move(0, -0.5, 0.45)
        :color(MOUTH)
    local cleft = { { 0, tip.y + girth * 0.2 }, { 0, tip.y - girth * 0.15 }, { 0, tip.y - girth * 0.45 } }
    parts[4] = features.stroke(bare, cleft, 0.028, detail):color(breed.nose or features.INK)
    return mesh.merge(parts)
end

--------------------------------------------------------------------------------------------------------------
-- Ears, modelled like the head. Each style gives the left ear from its root, middle and tip.

local function upright(root, middle, tip, size, widths)
    local function flattened(shape) return shape:move(-root):scale(1, 1, 0.5):rotate(0, 14, 0):move(root) end
    local function leaf(shrink)
        return solid.chain {
            { root.x, root.y, root.z, widths[1] * size - shrink },
            { middle.x, middle.y, root.z, widths[2] * size - shrink },
            { tip.x, tip.y, root.z, math.max(0.02, widths[3] * size - shrink) },
        }
    end
    local hollow = flattened(leaf(0.09)):move(0.03, -0.02, 0.13)
    return flattened(leaf(0)):subtract(hollow, 0.05), hollow:inflate(0.035)
end

local function hanging(root, middle, tip, size)
    local function node(point, radius) return { (point.x - root.x) / 0.5, point.y, point.z, radius * size } end
    return solid
        .chain { node(root, 0.2), node(middle, 0.34), node(middle:lerp(tip, 0.75), 0.38) }
        :scale(0.5, 1, 1)
        :move(root.x, 0, 0)
end

local function folded(root, middle, tip, size)
    local function node(point, radius) return { point.x, point.y, point.z, radius * size } end
    return union({
        solid.chain { node(root, 0.24), node(middle, 0.19) },
        solid.chain { node(middle, 0.19), node(middle:lerp(tip, 0.45), 0.22), node(tip, 0.08) },
    }, 0.05)
end

local EARS = {
    drop = hanging,
    fold = folded,
    tip = function(root, middle, tip, size)
        local base, inner = upright(root, root:lerp(middle, 0.5), middle, size, { 0.36, 0.32, 0.22 })
        local crease = vec(middle.x, middle.y + 0.08, root.z)
        return union({ base, cone(crease, 0.16 * size, tip, 0.05) }, 0.06), inner
    end,
    prick = function(root, middle, tip, size) return upright(root, middle, tip, size, { 0.34, 0.27, 0.06 }) end,
    bat = function(root, middle, tip, size) return upright(root, middle, tip, size, { 0.28, 0.34, 0.15 }) end,
    flare = function(root, middle, tip, size) return upright(root, middle, tip, size, { 0.27, 0.31, 0.07 }) end,
    puff = function(root, middle, tip)
        return union({ puff(middle, 0.36), puff(tip, 0.46), sphere(root, 0.2) }, 0.2)
    end,
    antenna = function(root, middle, tip)
        return union({ cone(root, 0.13, middle, 0.06), cone(middle, 0.06, tip), sphere(tip, 0.2) }, 0.08),
            sphere(tip, 0.25)
    end,
}

local function buildEars(rig, toWorld)
    local breed, line, size = rig.breed, rig.earLine, rig.breed.ears[2]
    local root = vec(line[1])
    local middle, tip = root + vec(line[2]) * size, root + vec(line[3]) * size
    local shape, inner = EARS[breed.ears[1]](root, middle, tip, size)
    local left = shape:mesh { cell = 0.035, triangles = TRIANGLES.ear }:color(furColor(breed.ears[3]))
    if inner then left = left:spray(inner, (breed.robot or breed.thirdEye) and breed.tail[3] or PINK, 0.03) end
    local ears = {}
    for i, ear in ipairs(Rig.EARS) do
        ears[i] = toWorld(rig.skeleton
            :weigh(left, {
                { ear.name .. "_Root_joint", sphere(root, 0.1) },
                { ear.name .. "_End_joint", sphere(middle:lerp(tip, 0.7), 0.1) },
            }, 0.2)
            :scale(ear.side, 1, 1))
    end
    return ears
end

--------------------------------------------------------------------------------------------------------------
-- Trunk, legs and tail, modelled where they are.

local function pawOf(rig, leg)
    local ankle, limb = rig.skeleton:at(leg.name .. "Paw"), rig.breed.limb
    local ground = vec(ankle.x, limb * 0.8, ankle.z + limb * 0.55)
    return union(
        { cone(ankle, limb * 0.84, ground, limb * 0.8), sphere(ground, vec(1.22, 0.86, 1.5) * limb) },
        limb * 0.3
    )
end

-- The solids of the trunk and legs, each with the bone that it follows.
local function limbsOf(rig)
    local breed, skeleton = rig.breed, rig.skeleton
    local chest, hips, limb = skeleton:at("chest"), skeleton:at("hips"), breed.limb
    local waist = chest:lerp(hips, 0.6) + vec(0, (breed.chest - breed.waist) * 0.45, 0)
    local parts = {
        { "chest", sphere(chest - vec(0, 0.08 * breed.chest, 0), vec(0.96, 1.05, 1.08) * breed.chest) },
        { "body", cone(chest:lerp(hips, 0.25), breed.chest * 0.92, waist, breed.waist) },
        { "hips", sphere(hips + vec(0, 0.08 * rig.rump, 0), rig.rump) },
        { "neck", cone(skeleton:at("neck"), breed.chest * 0.66, skeleton:at("head"), rig.neckRadius) },
    }
    for _, leg in ipairs(Rig.LEGS) do
        local top, joint, ankle =
            skeleton:at(leg.name .. "Upper"), skeleton:at(leg.name .. "Lower"), skeleton:at(leg.name .. "Paw")
        local muscle = leg.pair == "front" and limb * 1.42 or math.max(limb * 1.6, rig.rump * 0.66)
        parts[#parts + 1] = { leg.name .. "Upper", cone(top, muscle, joint, limb * 1.05) }
        parts[#parts + 1] = { leg.name .. "Lower", cone(joint, limb * 1.0, ankle, limb * 0.82) }
        parts[#parts + 1] = { leg.name .. "Paw", pawOf(rig, leg) }
    end
    return parts
end

local TRUNK_FLUFF = {
    bib = function(rig)
        local size, throat = rig.breed.chest, rig.skeleton:at("neck") + vec(0, 0.25, 0.5) * rig.breed.chest
        return {
            tuft(throat, vec(0, -0.55, 0.62) * size, size * 0.4),
            tuft(throat + vec(0.3, 0.08, -0.08) * size, vec(0.2, -0.45, 0.5) * size, size * 0.32),
        }
    end,
    ruff = function(rig)
        local size, center = rig.breed.chest, rig.skeleton:at("neck"):lerp(rig.skeleton:at("head"), 0.5)
        return features.around(9, function(angle)
            local out =
                vec(math.sin(math.rad(angle)), -0.5 * math.cos(math.rad(angle)), 0.85 * math.cos(math.rad(angle)))
            return tuft(center + out * size * 0.42, (out * 0.62 - vec(0, 0.5, 0.2)) * size, size * 0.46)
        end)
    end,
    breeches = function(rig)
        local thigh, size = rig.skeleton:at("hlUpper"), rig.rump
        return {
            tuft(thigh + vec(0, -0.1, -0.35) * size, vec(0.05, -0.4, -0.66) * size, size * 0.4),
            tuft(thigh + vec(0, -0.55, -0.1) * size, vec(0.05, -0.45, -0.6) * size, size * 0.34),
        }
    end,
    skirt = function(rig)
        local locks, size = {}, rig.breed.chest
        for i = 0, 3 do
            local root = rig.skeleton:at("chest"):lerp(rig.skeleton:at("hips"), 0.2 + i * 0.17)
                + vec(0.5, -0.4, 0) * size
            locks[i + 1] = tuft(root, vec(0.3, -0.85, -0.12) * size, size * 0.4)
        end
        return locks
    end,
    poms = function(rig)
        local skeleton, limb = rig.skeleton, rig.breed.limb
        return {
            puff(skeleton:at("flPaw") + vec(0, limb * 1.9, 0), limb * 2),
            puff(skeleton:at("hlPaw") + vec(0, limb * 0.6, 0), limb * 2),
            puff(skeleton:at("hlUpper") + vec(0, limb, 0), rig.rump * 0.85),
        }
    end,
}

local function below(height)
    return function(p) return p.y - height + math.sin(p.z * 0.5) * 0.8 end
end

local TRUNK_MARKS = {
    paws = function(rig) return below(rig.breed.limb * 2.1) end,
    softPaws = function(rig) return below(rig.breed.limb * 2.6) end,
    socks = function(rig) return below(math.max(rig.breed.leg * 0.4, rig.breed.limb * 2.2)) end,
    bib = function(rig)
        local ahead = vec(0, -0.15, 0.62) * rig.breed.chest
        return cone(
            rig.skeleton:at("chest") + ahead * 1.3,
            rig.breed.chest * 0.6,
            rig.skeleton:at("head") + ahead,
            rig.neckRadius
        )
    end,
    rumpPatch = function(rig)
        return sphere(rig.skeleton:at("hips") + vec(-0.35, 0.7, -0.5) * rig.rump, rig.rump * 0.95)
    end,
    spots = function(rig)
        local skeleton, size = rig.skeleton, rig.rump
        return union {
            sphere(skeleton:at("hlUpper") + vec(0.6, 0.1, -0.2) * size, size * 0.5),
            sphere(skeleton:at("hrUpper") + vec(-0.5, -0.5, 0) * size, size * 0.55),
            sphere(skeleton:at("hips") + vec(-0.3, 1, -0.3) * size, size * 0.5),
            sphere(skeleton:at("flLower") + vec(0.2, -0.3, 0.1) * size, size * 0.4),
            sphere(skeleton:at("hlLower") + vec(0.3, -0.1, 0) * size, size * 0.35),
        }
    end,
}

local TAIL_RADII = {
    whip = { 0.62, 0.48, 0.36, 0.22 },
    otter = { 0.85, 0.78, 0.58, 0.28 },
    plume = { 0.6, 1.05, 1.15, 0.35 },
    docked = { 0.62, 0.62, 0.56, 0.45 },
    flag = { 0.7, 0.66, 0.52, 0.28 },
    pom = { 0.55, 0.4, 0.36, 0.34 },
    sickle = { 0.75, 0.68, 0.52, 0.28 },
    curl = { 0.75, 1.15, 1.2, 0.55 },
}

local function buildTail(rig)
    local breed, skeleton = rig.breed, rig.skeleton
    local points = { skeleton:at("tail1"), skeleton:at("tail2"), skeleton:at("tail3"), rig.tailTip }
    local radii, parts, bones = vec(TAIL_RADII[breed.tail[1]]) * breed.limb, {}, {}
    for i = 1, 3 do
        parts[i] = cone(points[i], radii[i], points[i + 1], radii[i + 1]):color(COAT)
        bones[i] = { "tail" .. i, parts[i] }
        if breed.tail[1] == "plume" then
            parts[i] = union {
                parts[i],
                tuft(points[i]:lerp(points[i + 1], 0.6), vec(0, -0.12, -0.24) * breed.tail[2], radii[2] * 0.7):color(
                    COAT
                ),
            }
        end
    end
    if breed.tail[1] == "pom" then
        parts[4] = breed.tail[3] and sphere(rig.tailTip, breed.limb * 1.1):color(breed.tail[3])
            or puff(rig.tailTip, breed.limb * 2.1):color(COAT)
    end
    local tail = union(parts, breed.limb * 0.25):mesh { cell = breed.limb * 0.16, triangles = TRIANGLES.tail }
    local marks = {
        tailTip = function() return sphere(rig.tailTip, breed.tail[2] * 0.36) end,
        rumpPatch = TRUNK_MARKS.rumpPatch,
    }
    return skeleton:weigh(paint(tail, breed, marks, rig, 1), bones, breed.limb * 0.4)
end

-- A robot shows its joints.
local function buildBolts(rig)
    local bolts, limb = {}, rig.breed.limb
    for _, leg in ipairs(Rig.LEGS) do
        for bone, size in pairs { Lower = 1.35, Paw = 1.1 } do
            local bolt =
                mesh.cylinder(limb * size * 0.8, limb * size * 2, 8):move(0, -limb * size, 0):rotate(0, 0, 90)
            bolts[#bolts + 1] =
                rig.skeleton:bind(bolt:move(rig.skeleton:at(leg.name .. bone)):color("#FF8A1F"), leg.name .. bone)
        end
    end
    return bolts
end

-- What the jersey covers: the barrel from the neck to the croup, with short sleeves, but no long fur.
local function jerseyRegion(rig, locks)
    local breed, skeleton = rig.breed, rig.skeleton
    local chest, neck, head = skeleton:at("chest"), skeleton:at("neck"), skeleton:at("head")
    local sleeve = math.min(skeleton:at("flUpper").y - breed.limb * 1.6, chest.y - breed.chest * 1.2)
    local region = solid
        .behind(chest:lerp(skeleton:at("hips"), 0.8), { 0, -0.8, -1 })
        :intersect(solid.behind(neck:lerp(head, 0.32), { 0, 0.75, 0.66 }), 1)
        :intersect(solid.behind({ 0, math.max(sleeve, breed.limb * 2.3), 0 }, { 0, -1, 0 }), 1)
        :subtract(
            cone(skeleton:at("hlUpper"), rig.rump * 0.72, skeleton:at("hlLower"), breed.limb * 1.6):mirror(),
            3
        )
    return #locks > 0 and region:subtract(union(locks):inflate(0.6), 1) or region
end

local function buildTrunk(rig)
    local breed, bones, parts = rig.breed, limbsOf(rig), {}
    for i, bone in ipairs(bones) do
        parts[i] = bone[2]
    end
    local barrel = union(table.move(parts, 1, 4, 1, {}), breed.chest * 0.35)
    local legs = union(table.move(parts, 5, #parts, 1, {}), breed.limb * 0.25)
    local bare = union({ barrel, legs }, breed.limb * 0.7):color(COAT)
    local locks = furOf(breed, TRUNK_FLUFF, rig)
    local trunk =
        union({ bare, locks }, 1.5):mesh { cell = breed.limb * 0.24, triangles = TRIANGLES.trunk + 140 * #locks }
    return rig.skeleton:weigh(trunk, bones, breed.limb * 0.34), bare, jerseyRegion(rig, locks), bones
end

local function coatFromTexture(fur)
    return fur:uv(function(_, _, _, shade) return { 0.25 + 0.5 * shade.w, 0.5 } end)
        :color(function(_, _, shade) return { shade.x, shade.y, shade.z, 1 } end)
end

-- The skinned meshes { fur, face, jersey, trim }, the face at any detail, and what the wardrobe needs to fit the
-- dog.
return function(rig)
    local breed, skeleton = rig.breed, rig.skeleton
    rig.neckRadius = math.min(breed.head * 0.6, breed.chest * 0.68)
    local function toWorld(shape) return shape:scale(vec(breed.wide or 1, 1, 1) * breed.head):move(rig.headCenter) end
    local function onBone(shape, bone) return skeleton:bind(toWorld(shape), bone) end

    local bareHead = skull(breed)
    local head = onBone(buildHead(breed, bareHead), "head")
    local jaw = buildJaw(breed)
    local trunk, bareTrunk, covered, bones = buildTrunk(rig)
    local ears, tail = mesh.merge(buildEars(rig, toWorld)), buildTail(rig)

    local shading = { reach = breed.chest * 1.1, strength = 0.75, rays = 48 }
    local function shaded(shape, by)
        shading.by = by
        return shape:occlude(shading)
    end
    local clothed, bare = trunk:split(covered)
    local jersey, trim = clothed:color("#FFFFFF"):split(covered:inflate(-breed.chest * 0.13))
    local fur = mesh.merge {
        shaded(paint(bare, breed, TRUNK_MARKS, rig, breed.limb), { clothed, head }),
        shaded(head, trunk),
        shaded(ears, head),
        shaded(tail, trunk),
        onBone(jaw, "jaw"),
    }
    local function face(detail)
        return mesh.merge {
            onBone(buildEyes(breed, bareHead, detail), "eyes"),
            onBone(buildNoseAndBrows(breed, bareHead, detail), "head"),
            onBone(buildMouth(breed, detail), "jaw"),
            breed.robot and buildBolts(rig) or {},
        }
    end
    return {
        fur = coatFromTexture(fur),
        face = face(1),
        faceAt = face,
        jersey = shaded(jersey, { bare, head }),
        trim = shaded(trim, { bare, jersey, head }),
        trunk = bareTrunk,
        bones = bones,
        pawOf = pawOf,
    }
end
