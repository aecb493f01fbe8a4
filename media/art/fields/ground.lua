-- The lie of the land: one grid that is fine on the pitch and ever coarser toward the horizon. It is cut into the
-- place's surfaces rather than layered, so that each pixel of ground is drawn once.
local mesh, color = require "mesh", require "lib.color"
local plan, patterns = require "art.fields.plan", require "art.fields.patterns"

local YARD = plan.YARD
local STEPS_BEYOND_LINES = { 2.5, 2.5, 2.5, 3, 3.5, 4.5, 6, 8, 11, 16, 24, 38, 60, 110 }
local STRIPE_ROWS = 2 -- of the grid, to a mown stripe
local SHORE_OVERLAP = 60

local Ground = {}
Ground.__index = Ground

local function gridLines(half, cells)
    local lines = {}
    for i = 0, cells do
        lines[i + 1] = half * (2 * i / cells - 1)
    end
    for _, step in ipairs(STEPS_BEYOND_LINES) do
        table.insert(lines, lines[#lines] + step)
        table.insert(lines, 1, lines[1] - step)
    end
    return lines
end

local XS, ZS = gridLines(plan.SIDELINE, 22), gridLines(plan.END_LINE, 48)

local function locate(lines, value)
    local low, high = 1, #lines
    while high - low > 1 do
        local middle = (low + high) // 2
        if lines[middle] <= value then
            low = middle
        else
            high = middle
        end
    end
    return low, (value - lines[low]) / (lines[high] - lines[low])
end

function Ground.new(place)
    local heights = {}
    for column, x in ipairs(XS) do
        heights[column] = {}
        for row, z in ipairs(ZS) do
            heights[column][row] = place.height and place.height(x, z) * YARD or 0
        end
    end
    return setmetatable({ place = place, heights = heights }, Ground)
end

-- The height in world units, exactly on the grid's triangles.
function Ground:at(x, z)
    local column, u = locate(XS, x)
    local row, v = locate(ZS, z)
    local near, far = self.heights[column], self.heights[column + 1]
    if u > v then return near[row] + u * (far[row] - near[row]) + v * (far[row + 1] - far[row]) end
    return near[row] + v * (near[row + 1] - near[row]) + u * (far[row + 1] - near[row + 1])
end

function Ground:point(x, z, lift)
    return vec(x * YARD, self:at(x, z) + (lift or 0), z * YARD)
end

function Ground:normal(x, z)
    return vec(self:at(x - 1, z) - self:at(x + 1, z), 2 * YARD, self:at(x, z - 1) - self:at(x, z + 1)):unit()
end

-- A mesh in world units whose heights count from the ground.
function Ground:drape(shape)
    return shape:warp(function(p) return p + vec(0, self:at(p.x / YARD, p.z / YARD), 0) end)
end

-- The cells between some grid lines. `vertex(x, z)` gives a position, a normal and a colour.
local function patch(xs, zs, vertex)
    local data = { positions = {}, normals = {}, colors = {}, uvs = {}, indices = {} }
    for column, x in ipairs(xs) do
        for row, z in ipairs(zs) do
            local i = #data.positions + 1
            data.positions[i], data.normals[i], data.colors[i] = vertex(x, z)
            data.uvs[i] = { -x / patterns.SPAN, -z / patterns.SPAN }
            if column > 1 and row > 1 then
                local corner = i - #zs - 1
                table.move({ corner, corner + 1, i, corner, i, i - 1 }, 1, 6, #data.indices + 1, data.indices)
            end
        end
    end
    return mesh.new(data)
end

local function slice(list, first, last) return table.move(list, first, last, 1, {}) end

function Ground:sheet(stripes)
    local function shaded(brightness)
        return function(x, z)
            local tint = self.place.tint and self.place.tint(x, z, self:at(x, z) / YARD) or "#FFFFFF"
            local mottle = 0.96 + 0.04 * plan.noise(x, z, 9)
            return self:point(x, z), self:normal(x, z), color.shade(tint, brightness * mottle)
        end
    end
    local left, right = #STEPS_BEYOND_LINES + 1, #XS - #STEPS_BEYOND_LINES
    local south, north = left, #ZS - #STEPS_BEYOND_LINES
    local across, plain = slice(XS, left, right), shaded(1)
    local patches = {
        patch(slice(XS, 1, left), ZS, plain),
        patch(slice(XS, right, #XS), ZS, plain),
        patch(across, slice(ZS, 1, south), plain),
        patch(across, slice(ZS, north, #ZS), plain),
    }
    for row = south, north - 1, STRIPE_ROWS do
        local isDark = (row - south) // STRIPE_ROWS % 2 == 0
        patches[#patches + 1] = patch(across, slice(ZS, row, row + STRIPE_ROWS), shaded(isDark and 1 - stripes or 1))
    end
    return mesh.merge(patches)
end

-- A function of a world point that is negative inside any of the areas.
function Ground.region(areas)
    return function(p)
        local nearest = 1000
        for _, area in ipairs(areas) do
            nearest = math.min(nearest, area.distance(p[1] / YARD, p[3] / YARD))
        end
        return nearest * YARD
    end
end

-- Cuts a mesh into one piece for each of the place's surfaces. Later surfaces win; the first takes what is left.
function Ground:divide(whole)
    local surfaces, pieces = self.place.surfaces, {}
    for i = #surfaces, 2, -1 do
        pieces[i], whole = whole:split(Ground.region(surfaces[i].areas))
    end
    pieces[1] = whole
    return pieces
end

local function flowing(name, shape, texture)
    local drift = { uvOffset = { { 0, { 0, 0 } }, { 40, { 1, 2 } } }, cycle = "loop" }
    return {
        name = name,
        mesh = shape,
        material = { texture = texture, lit = false },
        animation = drift,
        extra = { UpdateMe = true },
    }
end

-- One node for each surface.
function Ground:nodes()
    local land, sea = self:sheet(self.place.stripes or 0.06), self.place.sea
    if sea then land = land:split(function(p) return sea.level * YARD - SHORE_OVERLAP - p.y end) end
    if self.place.island then land = land:split(Ground.region { self.place.island }) end

    local nodes = {}
    for i, piece in ipairs(self:divide(land)) do
        local surface = self.place.surfaces[i]
        nodes[i] = (surface.terrain == "water" or surface.terrain == "deep")
                and flowing("Pond" .. i, piece:color "#FFFFFF", surface.pattern)
            or { name = "Ground" .. i, mesh = piece, material = { texture = surface.pattern, lit = not surface.glows } }
    end
    return nodes
end

-- The open water, pale and foaming where it is shallow; nil for a place that has none.
function Ground:seaNode()
    local sea = self.place.sea
    if not sea then return nil end
    local level = sea.level * YARD
    local water = patch(XS, ZS, function(x, z)
        local depth = (level - self:at(x, z)) / YARD
        local tone = color.mix(sea.shallow, sea.deep, plan.ramp(depth, 0.8, 5))
        return { x * YARD, level, z * YARD }, { 0, 1, 0 }, color.mix("#FFFFFF", tone, plan.ramp(depth, -0.2, 0.6))
    end)
    water = water:split(function(p) return self:at(p.x / YARD, p.z / YARD) - level - SHORE_OVERLAP end)
    return flowing("Sea", water:uv(function(_, _, uv) return vec(uv) / 2 end), patterns.water "#D8E4EC")
end

-- An even grid over the middle of the place, for the collision scene.
function Ground:evenSheet(halfX, halfZ, cell)
    local function lines(half)
        local list, cells = {}, math.ceil(2 * half / cell)
        for i = 0, cells do
            list[i + 1] = half * (2 * i / cells - 1)
        end
        return list
    end
    return patch(lines(halfX), lines(halfZ), function(x, z) return self:point(x, z), { 0, 1, 0 }, "#FFFFFF" end)
end

-- A picture lying on the ground: { x, z, width, depth, turn, lift, uv = { left, top, right, bottom } }.
-- Unturned, it reads from the south.
function Ground:decal(spot)
    local CELL = self.place.isLevel and 12 or 3
    local x, z, width, depth = table.unpack(spot)
    local uv = spot.uv or { 0, 0, 1, 1 }
    local shape = mesh.sheet(math.ceil(width / CELL), math.ceil(depth / CELL), function(u, v)
        local dx, dz = plan.turn((0.5 - u) * width, (v - 0.5) * depth, spot.turn or 0)
        return self:point(x + dx, z + dz, spot.lift or 3)
    end)
    return shape:uv(
        function(_, _, at)
            return { uv[1] + (uv[3] - uv[1]) * at[1], uv[2] + (uv[4] - uv[2]) * at[2] }
        end
    )
end

return Ground
