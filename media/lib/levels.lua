-- Lighter levels of detail for a node's `levels`: the game draws each in place of the mesh where a pixel spans at
-- least `pixel` units at the mesh. Those whose cut edges meet other meshes keep them, so that no gap opens.
local levels = {}

-- Smaller meshes gain nothing from lighter levels.
local FEWEST_TRIANGLES = 100

-- A dog down the field takes a few dozen pixels, and needs only part of its triangles: each level keeps a share
-- of them, and moves its fur by less than a pixel where it is first drawn.
local SHARES = { { pixel = 0.9, keep = 0.45 }, { pixel = 1.4, keep = 0.3 }, { pixel = 2.2, keep = 0.2 } }
-- Parts that meet others or are many small pieces stop short of their share: a level that would save less than
-- a tenth of the triangles of the one before is left out.
local SAVES_ENOUGH = 0.9

-- People and creatures have thin limbs and small parts that a share would lose whole: their levels lose only what
-- moves the surface by less than part of a pixel where they are first drawn.
local BOUNDED = { 1, 2, 4 }
local BOUNDED_ERROR = 1 -- pixel
-- A level that keeps most of the triangles of the one before is not worth its room.
local WORTHWHILE = 0.8

-- The levels of a mesh that keep shares of its triangles, or nil.
function levels.byShare(shape, meetsOthers)
    local triangles = shape:triangles()
    if triangles < FEWEST_TRIANGLES then return nil end
    local list, kept = {}, triangles
    for _, level in ipairs(SHARES) do
        local lighter = shape:simplify(math.floor(triangles * level.keep), meetsOthers)
        if lighter:triangles() <= kept * SAVES_ENOUGH then
            list[#list + 1] = { pixel = level.pixel, mesh = lighter }
            kept = lighter:triangles()
        end
    end
    return #list > 0 and list or nil
end

-- The levels of a mesh that keep its surface in place to part of a pixel, or nil when none is worth having.
function levels.byError(shape, meetsOthers)
    local triangles = shape:triangles()
    if triangles < FEWEST_TRIANGLES then return nil end
    local list = {}
    for _, pixel in ipairs(BOUNDED) do
        local lighter = shape:simplify(0, meetsOthers, pixel * BOUNDED_ERROR)
        -- A file holds no empty mesh: what would vanish keeps the last level that it has.
        if lighter:triangles() > 0 and lighter:triangles() <= triangles * WORTHWHILE then
            list[#list + 1] = { pixel = pixel, mesh = lighter }
            triangles = lighter:triangles()
        end
    end
    return #list > 0 and list or nil
end

return levels
