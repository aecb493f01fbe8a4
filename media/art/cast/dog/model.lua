-- Puts a dog's scene together: the bones, the body, and everything that it may wear, hidden.
local coat = require "art.cast.dog.coat"
local features = require "art.cast.features"
local levels = require "lib.levels"
local sculpt = require "art.cast.dog.body"
local wardrobe = require "art.cast.dog.wardrobe"

-- The game looks for characters' volumes to be capsules or boxes.
local COLLISION = {
    Small = { radius = 24, halfLength = 14 },
    Medium = { radius = 30, halfLength = 22 },
    Large = { radius = 36, halfLength = 28 },
}

-- Where a pixel spans that many units at the dog, its face's parts go round in that share of their steps.
local FACE_LEVELS = { { pixel = 0.9, detail = 0.6 }, { pixel = 2.2, detail = 0.35 } }

return function(rig)
    local breed, skeleton, dog = rig.breed, rig.skeleton, sculpt(rig)
    local tops, nodes = skeleton:nodes()
    local root = { name = breed.folder, children = tops }

    local collision = COLLISION[breed.size]
    local lift = collision.radius + 8 - breed.leg
    nodes.r.volume = {
        capsule = collision.radius,
        from = { 0, lift, -collision.halfLength },
        to = { 0, lift, collision.halfLength },
    }
    nodes.ball_attach.scale = rig.ballScale

    local function skinned(name, shape, material, hidden, meetsOthers, lighter)
        root[#root + 1] = {
            name = "Dog:" .. name,
            mesh = shape,
            levels = lighter or levels.byShare(shape, meetsOthers),
            material = material,
            skin = skeleton.nodeNames,
            hidden = hidden,
        }
    end
    local function worn(bone, name, shape, material)
        local placed = shape:move(-skeleton:at(bone))
        table.insert(
            nodes[bone],
            { name = "Dog:" .. name, mesh = placed, levels = levels.byShare(placed), material = material, hidden = true }
        )
    end
    local plain, blank = Canvas.new(4, 4):paint("#0000FF"), Canvas.new(4, 4)
    local number, emblems = wardrobe.patches(rig, dog)

    -- The game finds the fur by changing the jersey's leading 0 to a 1.
    skinned(
        "1Body",
        dog.fur,
        { texture = coat(breed, 1), clamp = true, rim = 0.25, gloss = breed.robot and 0.6 or 0.05 },
        false,
        true
    )
    skinned("0Body", wardrobe.mapJersey(rig, dog.jersey), features.teamMaterial(plain), false, true)
    skinned("Trim", dog.trim, { rim = 0.2 }, false, true)
    -- The face is many small parts that a share would leave whole: from afar it is drawn with fewer steps round.
    local faces = {}
    for i, level in ipairs(FACE_LEVELS) do
        faces[i] = { pixel = level.pixel, mesh = dog.faceAt(level.detail) }
    end
    skinned("Features", dog.face, features.SHINY, false, false, faces)
    skinned("Number", number, features.teamMaterial(blank, true))
    skinned("Emblem", emblems, features.teamMaterial(blank, true), true)
    skinned("Feet_01Shape", wardrobe.boots(rig, dog), features.teamMaterial(plain), true)

    for i, hat in ipairs(wardrobe.hats(rig)) do
        worn("head", ("Head_%02dShape"):format(i), hat, { gloss = 0.2, rim = 0.2 })
    end
    local strap, collars = wardrobe.collars(rig)
    worn("neck", "CollarBase_01Shape", strap, { gloss = 0.2 })
    for i, collar in ipairs(collars) do
        worn("neck", ("Collar_%02dShape"):format(i), collar, { gloss = 0.3 })
    end
    return root
end
