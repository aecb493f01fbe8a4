-- Puts a quarterback together: the bones, the body in an outfit, and everything that may be worn.
local body = require "art.cast.quarterback.body"
local faces = require "art.cast.quarterback.faces"
local features = require "art.cast.features"
local hats = require "art.cast.hats"
local head = require "art.cast.quarterback.head"
local levels = require "lib.levels"
local mesh = require "mesh"

local model = {}

-- The meshes of a quarterback at rest, each bound to its bones.
function model.parts(rig, quarterback, outfitNumber)
    local skeleton = rig.skeleton
    local function onHead(shape, bone)
        return skeleton:bind(shape:scale(rig.build.head):move(rig.headCenter), bone or "head")
    end
    local skin, face = head.skin(quarterback), quarterback.face
    local parts = body.dress(rig, quarterback, quarterback.outfits[outfitNumber], onHead(skin))
    parts.plain =
        mesh.merge { parts.plain, onHead(skin), onHead(head.brows(face)), onHead(head.mouth(face), "mouth") }
    parts.eyes = onHead(head.eyes(face), "eyes")
    parts.sheet = onHead(faces.sheet(quarterback))
    parts.hair, parts.hats, parts.shoes = {}, {}, {}
    for i, style in ipairs(quarterback.hair) do
        parts.hair[i] = onHead(head.hair(style, skin))
    end
    for i, item in ipairs(quarterback.hats) do
        parts.hats[i] =
            onHead(hats[item[1]](table.unpack(item, 2)):scale(1.09):rotate(-11, 0, 0):move(0, 0.52, -0.05))
    end
    for i, item in ipairs(quarterback.shoes) do
        parts.shoes[i] = body.shoes(rig, item)
    end
    return parts
end

function model.scene(rig, quarterback, outfitNumber)
    local build, skeleton, parts = rig.build, rig.skeleton, model.parts(rig, quarterback, outfitNumber)
    local tops, nodes = skeleton:nodes()
    local snapPoint = { 0, build.leg + build.torso * 0.3, build.belly + 25 }
    local root = {
        name = quarterback.folder,
        children = tops,
        { name = "snap_locator", position = snapPoint },
        { name = "launcher_snap_locator", position = snapPoint },
    }
    local radius = math.max(30, build.belly + 5)
    nodes.r.volume =
        { capsule = radius, from = { 0, radius + 8 - build.leg, 0 }, to = { 0, build.torso - radius, 0 } }
    table.insert(nodes.offHand, { name = quarterback.folder .. ":ball_attach2" })

    -- The body and the two colours of the outfit are cut from one surface, and must still meet when lighter.
    local function add(name, shape, material, hidden, meetsOthers)
        root[#root + 1] = {
            name = "Human:" .. name,
            mesh = shape,
            levels = levels.byError(shape, meetsOthers),
            material = material,
            skin = skeleton.nodeNames,
            hidden = hidden,
        }
    end
    add("Body", parts.plain, features.SKIN, false, true)
    add("Primary", parts.first, features.SKIN, false, true)
    add("Secondary", parts.second, features.SKIN, false, true)
    add("Eyes", parts.eyes, features.SHINY)
    add("Face_01Shape", parts.sheet, { blend = "alpha", cutoff = 0.05, clamp = true, gloss = 0.3 }, true)
    local hair = { texture = head.dye(quarterback.dyes[1]), clamp = true, gloss = 0.15, rim = 0.25 }
    for i, shape in ipairs(parts.hair) do
        add(("Hair_%02dShape"):format(i), shape, hair, i > 1)
    end
    for i, shape in ipairs(parts.hats) do
        add(("Head_%02dShape"):format(i), shape, features.SKIN, true)
    end
    for i, shape in ipairs(parts.shoes) do
        add(("Feet_%02dShape"):format(i), shape, { gloss = 0.2, rim = 0.2 }, i > 1)
    end
    return root
end

return model
