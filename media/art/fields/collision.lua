-- The invisible scene that the game picks the ground from. Red tells the surface, green whether it is in play.
local mesh, plan, Ground = require "mesh", require "art.fields.plan", require "art.fields.ground"

local YARD = plan.YARD
local CODE_REDS = { 0, 0.15, 0.35, 0.55, 0.75, 0.9, 1 }
local IN_PLAY, ON_TOP, OFF_THE_PITCH = 1, 0.5, 0
local WADING_DEPTH = 12
-- A bank is a top with a steep skirt, for those who do not jump to scramble up, and a flat apron round that.
local SKIRT, APRON = 0.4, 2.2

local collision = {}

local function bankShapes(ground, bank)
    local rings =
        { { bank.area.outline(APRON), 0.5 }, { bank.area.outline(SKIRT), 0.5 }, { bank.area.outline(0), bank.height } }
    local count, centre = #rings[1][1], {}
    for i = 1, count do
        centre[i] = { bank.area.x, bank.area.z }
    end
    rings[4] = { centre, bank.height }
    local function between(outer, inner)
        return mesh.sheet(count, 1, function(u, v)
            local ring = v < 0.5 and rings[outer] or rings[inner]
            local point = ring[1][math.floor(u * count + 0.5) % count + 1]
            return ground:point(point[1], point[2], ring[2])
        end)
    end
    return between(1, 2), mesh.merge { between(2, 3), between(3, 4) }
end

local function walkableGround(site)
    local ground, footprints, flats, raised = site.ground, {}, {}, {}
    for i, bank in ipairs(site.banks) do
        footprints[i] = bank.area
        flats[i], raised[i] = bankShapes(ground, bank)
    end
    -- Nothing may lie under a bank, or characters would walk through it.
    local underBanks = Ground.region(footprints)
    local function outside(shape, margin)
        return select(2, shape:split(function(p) return underBanks(p) - margin * YARD end))
    end
    for i, apron in ipairs(flats) do
        flats[i] = outside(apron, 0.05)
    end
    flats[#flats + 1] = outside(ground:evenSheet(plan.EDGE_X, plan.EDGE_Z, 1.5), 0.9)

    local pieces = ground:divide(mesh.merge(flats))
    for i, piece in ipairs(pieces) do
        local isWater = site.place.surfaces[i].terrain == "water"
        pieces[i] = piece:move(0, isWater and -WADING_DEPTH or 0, 0):color { CODE_REDS[i], IN_PLAY, 0 }
    end
    return mesh.merge { pieces, mesh.merge(raised):color { 0, ON_TOP, 0 } }
end

function collision.node(site)
    local walkable, ground = walkableGround(site), site.ground
    local _, surroundings =
        ground:evenSheet(plan.EDGE_X * 2, plan.EDGE_Z * 1.5, plan.EDGE_X / 8):split(Ground.region { plan.arena })
    return {
        name = "Collision",
        {
            name = "Character",
            { name = "Ground", mesh = walkable },
            #site.tops > 0 and { name = "Tops", mesh = mesh.merge(site.tops):color { 0, ON_TOP, 0 } },
        },
        -- The ball bounces off the hurdles' volumes, not their tops, and can come down beyond the fence.
        {
            name = "Ball",
            { name = "BallGround", mesh = walkable },
            { name = "Surroundings", mesh = surroundings:color { 0, OFF_THE_PITCH, 0 } },
        },
    }
end

return collision
