-- The nodes from which the game reads where a character walks, on a field or in a scripted scene.
local routes = {}

-- A line of waypoints { x, z [, behavior = name] [, turn = degrees] }, or a ring of them.
function routes.region(id, ground, points, isRing)
    local region = { name = "Region" .. id, extra = { ID = id, InitForward = true } }
    for i, at in ipairs(points) do
        local after = i < #points and i + 1 or isRing and 1 or -1
        local before = i > 1 and i - 1 or isRing and #points or -1
        region[i] = {
            name = "Waypoint" .. i,
            position = ground:point(at[1], at[2]),
            rotation = { 0, at.turn or 0, 0 },
            extra = { ID = i, Next = after, Prev = before, Reverse = false, Behaviors = at.behavior },
        }
    end
    return region
end

-- The character with this id starts at the first waypoint of region 0.
function routes.dominion(id, regions, spawnBehavior)
    return {
        name = "Character" .. id,
        children = regions,
        extra = { UniqueID = id, SpawnRegionID = 0, SpawnWayPtID = 1, SpawnBehavior = spawnBehavior },
    }
end

return routes
