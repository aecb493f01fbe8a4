-- What makes a place a football field: its paint, end zones and goal posts, and the flags that the game measures by.
require "picture"
local mesh, color = require "mesh", require "lib.color"
local plan = require "art.fields.plan"
local Ground = require "art.fields.ground"
local kit = require "art.fields.props.kit"

local SIDELINE, GOAL_LINE, END_LINE = plan.SIDELINE, plan.GOAL_LINE, plan.END_LINE
local CROSSBAR_HEIGHT, GOAL_HALF_WIDTH = 280, 450
local HASH_X, NUMBER_X = 2.2, 8
local ENDS = { north = 1, south = -1 }

local markings = { CORRIDOR_HALF_WIDTH = 11 }

local function painted(name, shape, texture, tint)
    return {
        name = name,
        mesh = shape,
        material = { texture = texture, color = tint, lit = false, blend = "alpha", sorted = false, clamp = true },
    }
end

function markings.paw(canvas, x, y, size)
    canvas
        :save()
        :translate(x, y)
        :scale(size / 100)
        :path "M 0 -8 C 16 -8 20 8 32 20 C 42 34 30 48 16 44 C 6 41 -6 41 -16 44 C -30 48 -42 34 -32 20 C -20 8 -16 -8 0 -8 Z"
        :ellipse(-39, -12, 10, 14, -0.5)
        :ellipse(-15, -33, 11, 16, -0.15)
        :ellipse(15, -33, 11, 16, 0.15)
        :ellipse(39, -12, 10, 14, 0.5)
    return canvas:restore()
end

local function lines(ground)
    local strokes = {}
    local function across(x, z, length, width) strokes[#strokes + 1] = ground:decal { x, z, length, width } end
    for z = -END_LINE, END_LINE, 5 do
        local isBoundary = math.abs(z) == GOAL_LINE or math.abs(z) == END_LINE
        if math.abs(z) ~= END_LINE - 5 then across(0, z, 2 * SIDELINE, isBoundary and 0.9 or 0.42) end
    end
    for z = -GOAL_LINE, GOAL_LINE do
        for _, x in ipairs(z % 5 ~= 0 and { -HASH_X, HASH_X } or {}) do
            across(x, z, 0.6, 0.22)
        end
    end
    for _, x in ipairs { -SIDELINE, SIDELINE } do
        strokes[#strokes + 1] = ground:decal { x, 0, 2 * END_LINE + 0.5, 0.9, turn = 90 }
    end
    return mesh.merge(strokes)
end

local function numbers(ground)
    local canvas, shapes = Canvas.new(256, 1024):paint "#FFFFFF00", {}
    for tens = 1, 5 do
        canvas
            :text(tens .. "0", 128, (tens - 0.5) * 200,
                { font = "display", size = 170, align = "center", spacing = 22 })
            :fill "#FFFFFF"
    end
    for z = -40, 40, 10 do
        local row = (GOAL_LINE - math.abs(z)) // 10
        local uv = { 0, (row - 1) * 200 / 1024, 1, row * 200 / 1024 }
        for _, side in pairs(ENDS) do
            shapes[#shapes + 1] = ground:decal { side * NUMBER_X, z, 3.2, 2.5, turn = -90 * side, uv = uv }
        end
    end
    return mesh.merge(shapes), canvas
end

-- The badge at midfield: a paw, or what the place draws in its stead, in a ring with the place's name.
local function badge(place)
    local canvas, ink, paper = Canvas.new(512, 512), place.colors[1], place.colors[2]
    canvas:circle(256, 256, 240):fill(ink, "#FFFFFF", 9):circle(256, 256, 168):fill(paper, "#FFFFFF", 6)
    markings.paw(canvas, 256, 250, 230):fill(ink)
    local style, name = { font = "display", size = 52, align = "center" }, place.name:upper()
    local angle = -Canvas.measure(name, style) * 1.15 / 200 / 2
    for letter in name:gmatch "." do
        local step = Canvas.measure(letter, style) * 1.15 / 200
        for _, half in ipairs { 0, math.pi } do
            local isRoom = half == 0 or #name <= 14
            if isRoom then
                canvas
                    :save()
                    :translate(256, 256)
                    :rotate(half + angle + step / 2)
                    :text(letter, 0, -205, style)
                    :fill "#FFFFFF"
                    :restore()
            end
        end
        angle = angle + step
    end
    return canvas
end

-- Paint does not stay on water.
local function dry(shape, place)
    for _, surface in ipairs(place.surfaces) do
        if surface.terrain == "water" then shape = select(2, shape:split(Ground.region(surface.areas))) end
    end
    return shape
end

function markings.paint(place, ground)
    local tint = color.alpha(place.paint or "#FFFFFF", 0.85)
    local stroke = Canvas.new(4, 32):paint "#FFFFFF00":rect(0, 7, 4, 18):fill "#FFFFFF"
    local digits, digitPicture = numbers(ground)
    return {
        painted("Lines", dry(lines(ground), place):color(tint), stroke),
        painted("Numbers", dry(digits, place):color(tint), digitPicture),
        painted("Badge", ground:decal { 0, 0, 10, 10, lift = 4 }:color "#FFFFFFF0", badge(place)),
    }
end

-- The game tints these with the colours of the team that defends them.
function markings.endZones(ground)
    local canvas, nodes = Canvas.new(1024, 192):paint "#FFFFFFD8", {}
    for x = -192, 1024, 96 do
        canvas:polygon { x, 192, x + 48, 192, x + 240, 0, x + 192, 0 }:fill "#D0D0D0A0"
    end
    for name, side in pairs(ENDS) do
        local shape = ground:decal { 0, side * (GOAL_LINE + 5), 2 * SIDELINE, 10, lift = 2 }
        nodes[#nodes + 1] = painted(name .. "Zone", shape, canvas)
    end
    return nodes
end

-- The game swaps in the team's logo, whose red, green and blue choose cream and the team's two colours.
function markings.logos(ground)
    local function flat(tone) return Canvas.new(4, 4):paint(tone) end
    local maps = {
        flat(color.cream),
        flat(color.yellow),
        flat(color.navy),
        flat "#000000",
        markings.paw(Canvas.new(128, 128), 64, 64, 110):fill "#FF0000",
    }
    local nodes = {}
    for name, side in pairs(ENDS) do
        local shapes = {}
        for i, x in ipairs { -16, 0, 16 } do
            shapes[i] = ground:decal { x, side * (GOAL_LINE + 5), 8, 8, turn = 90 - 90 * side, lift = 4 }
        end
        nodes[#nodes + 1] = {
            name = name .. "Logo",
            mesh = mesh.merge(shapes),
            material = {
                shaderMaps = maps,
                library = "TextureBlendMaterial",
                lit = false,
                blend = "alpha",
                sorted = false,
                clamp = true,
            },
        }
    end
    return nodes
end

-- A bone lies across each pair of posts.
local function goalPost(place)
    local gold, top = place.goalColor or color.yellow, CROSSBAR_HEIGHT
    local half = mesh.merge {
        mesh.capsule({ GOAL_HALF_WIDTH, top, 0 }, { GOAL_HALF_WIDTH, top + 680, 0 }, 13):color(gold),
        kit.ball(24, place.colors[1]):move(GOAL_HALF_WIDTH, top + 690, 0),
        kit.ball(34, color.cream):move(GOAL_HALF_WIDTH + 12, top + 22, 0),
        kit.ball(34, color.cream):move(GOAL_HALF_WIDTH + 12, top - 22, 0),
    }
    return mesh.merge {
        half:mirror(),
        mesh.capsule({ -GOAL_HALF_WIDTH, top, 0 }, { GOAL_HALF_WIDTH, top, 0 }, 21):color(color.cream),
        mesh.tube({ { 0, 0, 170 }, { 0, top - 110, 170 }, { 0, top - 30, 120 }, { 0, top, 0 } }, 17):color(gold),
        mesh.capsule({ 0, 20, 170 }, { 0, 130, 170 }, 36, 12):color(place.colors[1]),
    }
end

-- The posts fade when the camera is behind them; the corner flags take the teams' colours.
function markings.goals(site)
    local post, nodes = goalPost(site.place), {}
    local pennant = mesh.extrude({ { 0, 110 }, { 75, 140 }, { 0, 170 } }, 4)
    for name, side in pairs(ENDS) do
        local turn, pennants = 90 - 90 * side, {}
        nodes[#nodes + 1] = {
            name = name .. "Posts",
            mesh = post:rotate(0, turn, 0),
            position = site.ground:point(0, side * END_LINE),
            extra = { TransparentMe = true, TransLevel = 0.25 },
            material = { blend = "alpha", depthWrite = true, gloss = 0.3 },
        }
        site.shadows:add(post, 0, side * END_LINE, turn, 1)
        for _, corner in ipairs { { 1, GOAL_LINE }, { -1, GOAL_LINE }, { 1, END_LINE }, { -1, END_LINE } } do
            local x, z = corner[1] * (SIDELINE + 0.4), side * corner[2]
            site:put(kit.rod({ 0, 0, 0 }, { 0, 175, 0 }, 4, color.cream), x, z, { shadow = false })
            pennants[#pennants + 1] = pennant:scale(corner[1], 1, 1):move(site.ground:point(x, z))
        end
        nodes[#nodes + 1] = { name = name .. "Flags_gr", { name = name .. "Pennants", mesh = mesh.merge(pennants) } }
    end
    return nodes
end

local function markName(z)
    local fromGoal, half = GOAL_LINE - math.abs(z), z < 0 and "S" or z > 0 and "N" or ""
    return half .. (fromGoal <= 0 and "G" or "") .. math.abs(fromGoal)
end

-- Invisible: the boundary and corridor flags of every five-yard mark, and the ends of the crossbars.
function markings.flags(place, ground)
    local left, right, corridor = { name = "QmRfLeft" }, { name = "QmRfRight" }, { name = "QmRfCorridor" }
    for z = -END_LINE, END_LINE, 5 do
        local function flag(prefix, x) return { name = prefix .. markName(z), position = ground:point(x, z) } end
        local middle = place.corridor and place.corridor(z) or 0
        table.insert(left, flag("QmRfL", SIDELINE))
        table.insert(right, flag("QmRfR", -SIDELINE))
        table.insert(corridor, flag("QmRfCorrL", middle + markings.CORRIDOR_HALF_WIDTH))
        table.insert(corridor, flag("QmRfCorrR", middle - markings.CORRIDOR_HALF_WIDTH))
    end

    local function uprights(name, side)
        local bar = ground:point(0, side * END_LINE, CROSSBAR_HEIGHT)
        return {
            name = name,
            { name = name .. "|QmGpL", position = bar + vec(GOAL_HALF_WIDTH, 0, 0) },
            { name = name .. "|QmGpR", position = bar - vec(GOAL_HALF_WIDTH, 0, 0) },
        }
    end
    return {
        name = "QmRouteFlags",
        left,
        right,
        corridor,
        { name = "QmGoalPosts", uprights("QmGpSouth", -1), uprights("QmGpNorth", 1) },
    }
end

return markings
