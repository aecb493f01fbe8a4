-- The things that dogs earn ARF points on. Each function stands the props on the site, and gives the game what it
-- needs to know of them: a node of the obstacle group, and something to stand on.
local mesh, plan = require "mesh", require "art.fields.plan"

local YARD = plan.YARD
local BASIC, PATH, TRIGGER, MESA, RIDEABLE = 0, 1, 2, 3, 4
local FIRST_REGION_ID, ID_OFFSET = 1000, 5000
local EVERYONE, DOGS = 511, 7
local JUMP, EXIT_EITHER_SIDE, JOIN_EITHER_SIDE = 0x1, 0x6, 0x18
local LEFT_WINDOW, RIGHT_WINDOW, MARKER = -1, -2, -4
local WINDOW_DEGREES, WINDOW_RADIUS = 50, 600

local function addNode(site, kind, position, extra, firstId)
    extra.ObstacleType, extra.ID = kind, (firstId or 0) + #site.obstacles + 1
    local node = { name = "Obstacle" .. extra.ID, position = position, extra = extra }
    table.insert(site.obstacles, node)
    return node
end

local function outlineNodes(node, points, site, height)
    for i, point in ipairs(points) do
        node[i] = {
            name = "Corner" .. i,
            position = site.ground:point(point[1], point[2], height) - node.position,
            extra = { ID = i, Next = #points > 1 and i % #points + 1 or -1 },
        }
    end
end

local function corners(x, z, width, depth, turn)
    local points = {}
    for i, sign in ipairs { { 1, 1 }, { 1, -1 }, { -1, -1 }, { -1, 1 } } do
        local dx, dz = plan.turn(sign[1] * width / 2, sign[2] * depth / 2, turn)
        points[i] = { x + dx, z + dz }
    end
    return points
end

local function measure(prop)
    local low, high = (type(prop) == "table" and prop[1] or prop):bounds()
    return high - vec(low.x, 0, low.z)
end

local function pathPoint(site, node, id, at, height, neighbour)
    local point = {
        name = "Point" .. id,
        position = site.ground:point(at[1], at[2], height) - node.position,
        extra = { ID = id, Radius = 0.7 },
    }
    for side, window in ipairs(neighbour and { LEFT_WINDOW, RIGHT_WINDOW } or {}) do
        local x, z = plan.turn(0, WINDOW_RADIUS, plan.heading(neighbour, at) + (2 * side - 3) * WINDOW_DEGREES)
        point[side] = { name = "Window" .. side, position = { x, 0, z }, extra = { ID = window } }
    end
    return point
end

-- A path obstacle from lines of points. Lines that share a point branch there.
local function addPath(site, lines, height, flags, arf)
    local points, ids, neighbours, data = {}, {}, {}, { 1, 0 }
    local function idOf(at)
        local key = ("%.2f %.2f"):format(at[1], at[2])
        if not ids[key] then
            points[#points + 1], neighbours[#points + 1] = at, {}
            ids[key] = #points
        end
        return ids[key]
    end
    for _, line in ipairs(lines) do
        for i = 2, #line do
            local from, to = idOf(line[i - 1]), idOf(line[i])
            table.insert(neighbours[from], line[i])
            table.insert(neighbours[to], line[i - 1])
            table.move({ from << 16 | to, flags, DOGS | DOGS << 16, 0, 0, 0, 0, 0 }, 1, 8, #data + 1, data)
            data[2] = data[2] + 1
        end
    end

    local middle = (vec(points[1]) + vec(points[#points])) / 2
    local node = addNode(site, PATH, site.ground:point(middle[1], middle[2]),
        { SegmentData = data, ArfExitBonus = arf, ArfCrossingValue = 2 })
    for id, at in ipairs(points) do
        node[id] = pathPoint(site, node, id, at, height, #neighbours[id] == 1 and neighbours[id][1])
    end
    return { id = node.extra.ID, from = points[1], to = points[#points] }
end

return function(Site)
    -- Something small to leap over or bounce off. Its bounds stop whoever does not jump.
    function Site:hurdle(prop, at, options)
        options = options or {}
        local x, z = at[1], at[2]
        local size, turn = measure(prop), options.turn or 0
        size.y = options.height or size.y
        self:put(prop, x, z, options)
        local node =
            addNode(self, BASIC, self.ground:point(x, z), { ArfPoints = options.arf or 5, PhysBlock = EVERYONE })
        node.volume = { box = size * 0.9, center = { 0, size.y * 0.45, 0 }, rotation = { 0, turn, 0 } }
        table.insert(self.tops, mesh.quad(size.x, size.z):rotate(-90, turn, 0):move(self.ground:point(x, z, size.y)))
    end

    -- A raised top to jump onto, cross and jump off. `options.round` makes it a disc.
    function Site:platform(prop, at, height, options)
        options = options or {}
        local x, z = at[1], at[2]
        local size, turn = measure(prop) / YARD, options.turn or 0
        self:put(prop, x, z, options)
        local node = addNode(self, MESA, self.ground:point(x, z, height), { ArfPoints = options.arf or 8 })
        if options.round then
            outlineNodes(node, { { x + size.x / 2, z } }, self, height)
            table.insert(self.banks, { area = plan.circle(x, z, size.x / 2), height = height })
        else
            outlineNodes(node, corners(x, z, size.x, size.z, turn), self, height)
            table.insert(self.banks, { area = plan.rectangle(x, z, size.x, size.z, 0, turn), height = height })
        end
    end

    -- A raised run along lines of points. `section(length)` makes a piece of it that lies along z, 150 wide.
    function Site:walkway(section, lines, height, options)
        local WIDTH = 1.5
        for _, line in ipairs(lines) do
            for i = 2, #line do
                local from, to = line[i - 1], line[i]
                local piece = section((plan.distance(from, to) + WIDTH / 2) * YARD)
                local x, z, turn = (from[1] + to[1]) / 2, (from[2] + to[2]) / 2, plan.heading(from, to)
                local body, glow = piece, nil
                if type(piece) == "table" then
                    body, glow = piece[1], piece.glow
                end
                -- Neighbouring pieces overlap, so no two lie at quite the same height.
                local placement =
                    { position = { x * YARD, #self.banks % 3 * 0.8, z * YARD }, rotation = { 0, turn, 0 } }
                self:add(self.ground:drape(body:place(placement)))
                if glow then self:add(self.ground:drape(glow:place(placement)), true) end
                self.shadows:add(body, x, z, turn, 1)
                table.insert(self.banks, { area = plan.strip(from, to, WIDTH), height = height })
            end
        end
        return addPath(self, lines, height, EXIT_EITHER_SIDE | JOIN_EITHER_SIDE, options and options.arf or 10)
    end

    -- Round tops to hop along, at points some three yards apart. `props` is a list to go round.
    function Site:steppingStones(props, points, height, options)
        for i, at in ipairs(points) do
            local prop = props[(i - 1) % #props + 1]
            self:put(prop, at[1], at[2])
            table.insert(self.banks,
                { area = plan.circle(at[1], at[2], measure(prop).x / YARD * 0.45), height = height })
        end
        return addPath(self, { points }, height, JUMP | JOIN_EITHER_SIDE, options and options.arf or 15)
    end

    -- A spot that answers a passing dog with a `sound`, and perhaps an `effect` or a `message` to the dog.
    function Site:trigger(prop, at, options)
        self:put(prop, at[1], at[2], options)
        addNode(self, TRIGGER, self.ground:point(at[1], at[2]), {
            TriggerRadius = options.radius or 1.5,
            SoundToTrigger = options.sound,
            EffectToTrigger = options.effect,
            TriggerMessage = options.message,
            TriggerCharOnly = true,
            ArfPoints = options.arf or 4,
            ArfCooldown = 4.0,
        })
    end

    -- A character that carries a dog from one end of a line to the other.
    function Site:ride(model, points)
        addNode(self, RIDEABLE, self.ground:point(points[1][1], points[1][2]),
            { DriverCharacter = self:shuttle(model, points), ArfPoints = 3, ArfScale = 1.5, ArfExitBonus = 10 })
    end

    -- Sends defenders to wait at the ends of a path whenever the ball carrier comes near it.
    function Site:guard(path)
        local REACH = 3
        local turn, posts = plan.heading(path.from, path.to), {}
        for i, at in ipairs { path.from, path.to } do
            local dx, dz = plan.turn(0, (2 * i - 3) * REACH, turn)
            local post = addNode(self, BASIC, self.ground:point(at[1] + dx, at[2] + dz),
                { ArfPoints = 1, CanJumpOn = 0, CanJumpOver = 0 })
            post[1] = { name = "Marker", position = vec(dx, 0, dz) * YARD / REACH, extra = { ID = MARKER } }
            posts[i] = post.extra.ID + ID_OFFSET
        end
        local x, z, target = (path.from[1] + path.to[1]) / 2, (path.from[2] + path.to[2]) / 2, path.id + ID_OFFSET
        local region = addNode(
            self,
            MESA,
            self.ground:point(x, z),
            {
                CollExclude = table.concat(posts, ", "),
                AssocObstacles = table.concat({ target, posts[1], target, posts[2] }, ", "),
            },
            FIRST_REGION_ID
        )
        outlineNodes(region, corners(x, z, 2 * REACH, plan.distance(path.from, path.to) + 2 * REACH, turn), self, 0)
    end
end
