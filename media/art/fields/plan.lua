-- The ground plan, in yards from midfield. North is +z, and the left sideline is at +x.
local mesh = require "mesh"

local plan = {
    YARD = 100,
    SIDELINE = 26.75,
    GOAL_LINE = 50,
    END_LINE = 60,
    -- Characters can go this far, and the place's fence stands just beyond.
    EDGE_X = 31.75,
    EDGE_Z = 67.5,
}

-- The game's TerrainType values.
plan.terrain = {
    grass = 0,
    dirt = 1,
    sand = 2,
    wood = 3,
    stone = 4,
    snow = 5,
    ice = 6,
    mud = 7,
    metal = 8,
    leaves = 9,
    water = 11,
    deep = 12,
    carpet = 14,
    gravel = 16,
}

-- Eases from 0 at one value to 1 at the other.
function plan.ramp(value, from, to)
    local t = math.max(0, math.min(1, (value - from) / (to - from)))
    return t * t * (3 - 2 * t)
end

-- From -1 to 1, with features about `size` yards apart.
function plan.noise(x, z, size)
    return mesh.noise(x / size, size, z / size)
end

function plan.random(low, high)
    return low + (high - low) * math.random()
end

function plan.pick(list)
    return list[math.random(#list)]
end

-- A ground vector turned as a prop is: 90 degrees takes +z to +x.
function plan.turn(x, z, degrees)
    local cos, sin = math.cos(math.rad(degrees)), math.sin(math.rad(degrees))
    return x * cos + z * sin, z * cos - x * sin
end

function plan.heading(from, to)
    return math.deg(math.atan(to[1] - from[1], to[2] - from[2]))
end

-- To be fair to both teams, a field looks the same from either end. Each of these gives a point of one half.
plan.halves = { function(x, z) return { x, z } end, function(x, z) return { -x, -z } end }

function plan.distance(a, b)
    return math.sqrt((a[1] - b[1]) ^ 2 + (a[2] - b[2]) ^ 2)
end

--------------------------------------------------------------------------------------------------------------
-- An area has `distance(x, z)`, which is negative inside it, and `outline(grow)`, a ring of points.

local CORNERS = { { 1, 1 }, { 1, -1 }, { -1, -1 }, { -1, 1 } }
local OUTLINE_STEP = 4

-- A rectangle with rounded corners.
function plan.rectangle(x, z, width, depth, rounding, turn)
    rounding, turn = rounding or 0, turn or 0
    local halfX, halfZ = width / 2 - rounding, depth / 2 - rounding
    local area = { x = x, z = z }

    function area.distance(px, pz)
        local dx, dz = plan.turn(px - x, pz - z, -turn)
        dx, dz = math.abs(dx) - halfX, math.abs(dz) - halfZ
        return math.sqrt(math.max(dx, 0) ^ 2 + math.max(dz, 0) ^ 2) + math.min(math.max(dx, dz), 0) - rounding
    end

    function area.outline(grow)
        local points, steps = {}, rounding > 0 and math.min(10, math.ceil(2 + rounding)) or 1
        local function add(dx, dz)
            dx, dz = plan.turn(dx, dz, turn)
            points[#points + 1] = { x + dx, z + dz }
        end
        for quarter, corner in ipairs(CORNERS) do
            for step = 0, steps do
                local dx, dz = plan.turn(0, rounding + (grow or 0), 90 * (quarter - 1 + step / steps))
                add(dx + corner[1] * halfX, dz + corner[2] * halfZ)
            end
            -- Along the straight side too, so that whatever follows the outline can follow the ground.
            local nextCorner, outX, outZ = CORNERS[quarter % 4 + 1], plan.turn(0, rounding + (grow or 0), 90 * quarter)
            local pieces = math.ceil(2 * (quarter % 2 == 1 and halfZ or halfX) / OUTLINE_STEP)
            for piece = 1, pieces - 1 do
                local at = vec(corner):lerp(vec(nextCorner), piece / pieces)
                add(outX + at[1] * halfX, outZ + at[2] * halfZ)
            end
        end
        return points
    end
    return area
end

function plan.circle(x, z, radius)
    return plan.rectangle(x, z, 2 * radius, 2 * radius, radius)
end

-- A round-ended strip between two points.
function plan.strip(from, to, width)
    return plan.rectangle((from[1] + to[1]) / 2, (from[2] + to[2]) / 2, width, plan.distance(from, to) + width,
        width / 2, plan.heading(from, to))
end

-- A rectangle, and its twin in the other half.
function plan.twins(x, z, ...)
    return { plan.rectangle(x, z, ...), plan.rectangle(-x, -z, ...) }
end

-- An area with no outline: where a function of x and z is negative.
function plan.where(distance)
    return { distance = distance }
end

plan.pitch = plan.rectangle(0, 0, 2 * plan.SIDELINE, 2 * plan.END_LINE)
plan.arena = plan.rectangle(0, 0, 2 * plan.EDGE_X, 2 * plan.EDGE_Z)

-- How far a point is outside the fence; negative inside.
plan.outside = plan.arena.distance

-- Evenly spaced stations along a line of points: x, z and the line's heading there.
function plan.along(points, spacing)
    local stations = {}
    for i = 2, #points do
        local from, to = points[i - 1], points[i]
        local count = math.max(1, math.floor(plan.distance(from, to) / spacing + 0.5))
        for step = 1, count do
            local at = vec(from):lerp(vec(to), (step - 0.5) / count)
            stations[#stations + 1] = { at[1], at[2], plan.heading(from, to), plan.distance(from, to) / count }
        end
    end
    return stations
end

return plan
