-- A place while it is being built: what a place's `build` function puts its props on. Positions are in yards.
local mesh = require "mesh"
local plan = require "art.fields.plan"
local Ground = require "art.fields.ground"
local Shadows = require "art.fields.shadows"

local CHUNK = 20 -- yards: still scenery is merged in squares of this size, which the game culls
local SHADOW_RANGE = 30

local Site = {}
Site.__index = Site

function Site.new(place)
    local ground = Ground.new(place)
    return setmetatable({
        place = place,
        ground = ground,
        shadows = Shadows.new(ground, place.light.direction),
        chunks = {},
        taken = {},
        moving = {},
        decals = {},
        particles = {},
        obstacles = {},
        characters = {},
        tops = {},
        banks = {},
    }, Site)
end

-- Adds a mesh that is in world units already.
function Site:add(shape, glows)
    local low, high = shape:bounds()
    local middle = (low + high) / 2 / plan.YARD
    local key = ("%s_%d_%d"):format(glows and "Glow" or "Props", (middle.x + CHUNK / 2) // CHUNK, middle.z // CHUNK)
    self.chunks[key] = self.chunks[key] or {}
    table.insert(self.chunks[key], shape)
end

-- Stands a prop on the ground. A prop is a mesh, or { mesh, glow = mesh }.
-- The options are `turn`, `scale`, `lift`, `y` (a height of its own, in yards) and `shadow = false`.
function Site:put(prop, x, z, options)
    options = options or {}
    local body, glow = prop, nil
    if type(prop) == "table" then
        body, glow = prop[1], prop.glow
    end
    local turn, scale = options.turn or 0, options.scale or 1
    local position = options.y and vec(x, options.y, z) * plan.YARD or self.ground:point(x, z, options.lift)
    local placement = { position = position, rotation = { 0, turn, 0 }, scale = scale }
    if glow then self:add(glow:place(placement), true) end
    if not body then return end

    self:add(body:place(placement))
    local low, high = body:bounds()
    local size = (high - low) * scale / plan.YARD
    table.insert(self.taken, plan.rectangle(x, z, size.x * 0.8, size.z * 0.8, 0, turn))
    if options.shadow ~= false and not options.y and plan.outside(x, z) < SHADOW_RANGE then
        self.shadows:add(body, x, z, turn, scale)
    end
end

-- A prop every `spacing` yards along a line of points, facing along it. `prop` may be a list to go round.
function Site:row(props, points, spacing, options)
    options = options or {}
    props = type(props) == "table" and not props.glow and props or { props }
    for i, station in ipairs(plan.along(points, spacing)) do
        self:put(props[(i - 1) % #props + 1], station[1], station[2],
            { turn = station[3] + (options.turn or 0), scale = options.scale, shadow = options.shadow, y = options.y })
    end
end

-- A row all round the arena, `beyond` yards outside it.
function Site:ring(props, spacing, beyond, options)
    local x, z = plan.EDGE_X + beyond, plan.EDGE_Z + beyond
    self:row(props, { { x, -z }, { x, z }, { -x, z }, { -x, -z }, { x, -z } }, spacing, options)
end

function Site:isFree(x, z, room)
    local sea = self.place.sea
    if sea and self.ground:at(x, z) < (sea.level + 0.3) * plan.YARD then return false end
    -- The camera backs out behind the end zones.
    if math.abs(x) < 13 and math.abs(z) < plan.EDGE_Z + 12 then return false end
    for _, area in ipairs(self.taken) do
        if area.distance(x, z) < room then return false end
    end
    return true
end

-- Strews props between `near` and `far` yards outside the arena, wherever there is room and `where(x, z)` agrees.
function Site:scatter(props, count, near, far, options)
    options = options or {}
    local scale = options.scale or { 0.8, 1.25 }
    for _ = 1, count * 60 do
        local x, z = plan.random(-1, 1) * (plan.EDGE_X + far), plan.random(-1, 1) * (plan.EDGE_Z + far)
        local outside = plan.outside(x, z)
        if
            outside > near
            and outside < far
            and (not options.where or options.where(x, z))
            and self:isFree(x, z, options.room or 1)
        then
            self:put(
                plan.pick(props),
                x,
                z,
                {
                    turn = 90 * math.random(4),
                    scale = plan.random(scale[1], scale[2]),
                    shadow = options.shadow,
                    lift = -4,
                }
            )
            count = count - 1
            if count == 0 then return end
        end
    end
end

-- A low border round some areas, which hides the join between two surfaces.
function Site:kerb(areas, width, height, tone, glows)
    for _, area in ipairs(areas) do
        local rings = { area.outline(width / 2), area.outline(0), area.outline(-width / 2) }
        local count = #rings[1]
        self:add(
            mesh.sheet(count, 2, function(u, v)
                local ring = math.floor(2 * v + 1.5)
                local point = rings[ring][math.floor(u * count + 0.5) % count + 1]
                return self.ground:point(point[1], point[2], ring == 2 and height or 6)
            end):color(tone),
            glows
        )
    end
end

-- Paints a picture on the ground at each of some spots, which are as for Ground:decal.
function Site:stencil(canvas, spots)
    local shapes = {}
    for i, spot in ipairs(spots) do
        spot.lift = 2
        shapes[i] = self.ground:decal(spot):color(spot.color or "#FFFFFF")
    end
    table.insert(
        self.decals,
        {
            name = "Stencil" .. #self.decals,
            mesh = mesh.merge(shapes),
            material = { texture = canvas, lit = false, blend = "alpha", sorted = false, clamp = true },
        }
    )
end

-- A prop that moves: `track` animates it about the place where it is put.
function Site:animate(prop, x, z, options, track)
    local body, glow = prop, nil
    if type(prop) == "table" then
        body, glow = prop[1], prop.glow
    end
    track.cycle = "loop"
    table.insert(
        self.moving,
        {
            name = "Moving" .. #self.moving,
            extra = { UpdateMe = true },
            position = options.y and vec(x, options.y, z) * plan.YARD or self.ground:point(x, z, options.lift),
            rotation = { 0, options.turn or 0, 0 },
            scale = options.scale,
            {
                name = "Pivot",
                animation = track,
                body and { name = "Body", mesh = body } or false,
                glow and { name = "Glow", mesh = glow, material = { lit = false } } or false,
            },
        }
    )
end

-- Snow, petals or spray: a particle system as the scene module takes it.
function Site:emit(x, y, z, particles, picture)
    table.insert(
        self.particles,
        {
            name = "Particles" .. #self.particles,
            position = vec(x, y, z) * plan.YARD,
            particles = particles,
            material = { texture = picture, lit = false, blend = "alpha" },
        }
    )
end

function Site:sceneryNodes()
    local nodes = {}
    for key, shapes in pairs(self.chunks) do
        nodes[#nodes + 1] = { name = key, mesh = mesh.merge(shapes), material = { lit = not key:find "^Glow" } }
    end
    return table.move(self.moving, 1, #self.moving, #nodes + 1, nodes)
end

require "art.fields.obstacles"(Site)
require "art.fields.characters"(Site)

return Site
