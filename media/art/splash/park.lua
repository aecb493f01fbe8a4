-- The neighbourhood park that the menus are set in.
local color, features, mesh = require "lib.color", require "art.cast.features", require "mesh"
local solid, stage = require "solid", require "art.splash.stage"

local merge = mesh.merge

local park = {}

local HAZE = "#CDEBFF"
local LAWN_END = -1900

local function cloud(x, y, size)
    local puffs = {}
    for index, radius in ipairs { 0.45, 0.75, 1, 0.7, 0.5 } do
        puffs[index] = solid.sphere({ (index - 3) * 0.72, radius * 0.45, 0 }, radius)
    end
    return solid.union(puffs, 0.2):intersect(solid.behind({ 0, 0, 0 }, { 0, -1, 0 }), 0.2):mesh { triangles = 260 }
        :color(function(_, n) return color.mix("#C9DEF5", "#FFFFFF", 0.75 + n.y) end):scale(size):move(x, y, -8000)
end

function park.sky(top, middle, horizon)
    local backdrop = mesh.sheet(1, 8, function(u, v) return { 14000 * (u - 0.5), 4600 * v - 300, -9000 } end):color(function(p)
        local height = p.y / 3600
        return height < 0.35 and color.mix(horizon, middle, height / 0.35) or color.mix(middle, top, (height - 0.35) / 0.65)
    end)
    local clouds = merge { cloud(-3300, 1700, 380), cloud(-600, 2500, 300), cloud(1700, 1500, 340), cloud(3700, 2400, 420) }
    local drifting = stage.flat(clouds)
    drifting.animation = { position = { { 0, { -500, 0, 0 } }, { 70, { 500, 0, 0 } } }, cycle = "reverse" }
    return { stage.flat(backdrop), drifting }
end

local function hills()
    local function ridge(z, height, paint, seed)
        return mesh.sheet(48, 3, function(u, v)
            local crest = height * (1 + 0.75 * mesh.noise(u * 5 + seed, seed, 0))
            return { -z * 1.7 * (u - 0.5), crest * math.sin(v * math.pi / 2), z - 600 * v }
        end):color(function(p) return color.mix(color.shade(paint, 0.92), color.mix(paint, "#FFFFFF", 0.18), p.y / height) end)
    end
    return merge { ridge(-6000, 700, color.mix("#6DB8A0", HAZE, 0.35), 3), ridge(-3800, 380, "#7CCB6A", 11), ridge(LAWN_END, 170, "#69BF4A", 23) }
end

--- Mown stripes that run away from the viewer, with chalk lines across them.
local function lawn()
    local pieces, STRIPE = {}, 230
    local function patch(x, z, width, depth, paint, lift)
        local shape = mesh.grid({ width, depth }, 1, 4):move(x, lift, z)
        table.insert(pieces, shape:color(function(p) return color.mix(paint, "#B9E58A", -p.z / 5200) end))
    end
    for stripe = -8, 8 do patch(stripe * STRIPE, (LAWN_END + 500) / 2, STRIPE, 500 - LAWN_END, stripe % 2 == 0 and "#58BE3C" or "#67CB47", 0) end
    for _, z in ipairs { -170, -700 } do patch(0, z, 3000, 16, "#F4FFE8", 0.6) end
    return merge(pieces)
end

local function tree(x, z, size, paint)
    local crown = solid.union({
        solid.sphere({ 0, 250, 0 }, 105), solid.sphere({ -78, 195, 15 }, 72), solid.sphere({ 80, 200, 10 }, 76), solid.sphere({ 10, 180, 60 }, 62),
    }, 22):roughen(7, 45):mesh { triangles = 420 }
    return merge {
        crown:color(function(p) return color.mix(color.shade(paint, 0.72), color.mix(paint, color.yellow, 0.25), (p.y - 130) / 220) end),
        mesh.lathe({ { 30, 0 }, { 19, 25 }, { 15, 160 } }, 9):color(color.wood),
    }:scale(size):rotate(0, x % 50 - 25, 0):move(x, 0, z)
end

local function bush(x, z, blossom)
    local leaves = solid.union({ solid.sphere({ 0, 25, 0 }, 62), solid.sphere({ 62, 12, 8 }, 44), solid.sphere({ -58, 10, 10 }, 46) }, 14)
    local parts = { leaves:mesh { triangles = 160 }:color("#3FA040") }
    for flower = 1, 9 do
        local point = leaves:trace({ -95 + 19 * flower, 18 + 26 * (flower % 3) * math.sin(flower / 3.2), 200 }, { 0, 0, -1 })
        parts[#parts + 1] = point and mesh.sphere(8, 5):move(point):color(blossom)
    end
    return merge(parts):move(x, 0, z)
end

local function fence(z)
    local picket = mesh.extrude({ { -15, 0 }, { 15, 0 }, { 15, 100 }, { 0, 120 }, { -15, 100 } }, 6)
    local parts = { mesh.box { 2800, 13, 5 }:move(0, 32, -6), mesh.box { 2800, 13, 5 }:move(0, 80, -6) }
    for x = -1400, 1400, 46 do parts[#parts + 1] = picket:move(x, 0, 0) end
    return merge(parts):color("#FFFDF4"):move(0, 0, z)
end

function park.kennel(walls, roof)
    local slope = mesh.box({ 170, 16, 230 }, 6):rotate(0, 0, -38):move(60, 178, 0):color(roof)
    local door = merge { mesh.box { 88, 70, 6 }:move(0, 35, 0), mesh.cylinder(44, 6, 20):rotate(90, 0, 0):move(0, 70, -3) }
    return merge {
        mesh.extrude({ { -95, 0 }, { 95, 0 }, { 95, 145 }, { 0, 218 }, { -95, 145 } }, 190, 4):color(walls),
        slope:mirror(),
        door:scale(1.18, 1.08, 1):move(0, 0, 95):color(color.cream),
        door:move(0, 0, 98):color("#2A2238"),
        features.bone(200):scale(30):move(0, 158, 100):color(color.cream),
    }
end

local function goalPosts()
    return merge {
        mesh.tube({ { -230, 640, 0 }, { -230, 300, 0 }, { -205, 275, 0 }, { 205, 275, 0 }, { 230, 300, 0 }, { 230, 640, 0 } }, 11):color(color.yellow),
        mesh.cylinder(12, 275):color(color.yellow),
        mesh.capsule({ 0, 0, 0 }, { 0, 120, 0 }, 27):color(color.blue),
    }
end

--- A sagging line of pennants between two points.
function park.bunting(from, to, count)
    local PAINTS = { color.red, color.yellow, color.sky, "#FFFFFF", color.orange }
    local points, parts = {}, {}
    local width = (vec(to) - vec(from)):length() / count
    for index = 0, count do
        local share = index / count
        points[index + 1] = vec(from):lerp(vec(to), share) - vec(0, count * width * 0.36 * share * (1 - share), 0)
    end
    for index = 1, count - 1 do
        local pennant = mesh.polygon { { -0.42, 0 }, { 0, -1.05 }, { 0.42, 0 } }:color(PAINTS[index % #PAINTS + 1])
        parts[index] = pennant:scale(width):rotate(0, 0, 38 * (index / count - 0.5)):move(points[index + 1])
    end
    return merge { parts, mesh.tube(points, width / 22, { sides = 4 }):color(color.cream) }
end

--- The lawn, the fence and what lies beyond, under a sky of these three colours or a summer one.
function park.grounds(...)
    local props = merge {
        fence(-1150),
        tree(-1050, -1400, 1.9, "#4DB23E"), tree(-520, -1750, 1.4, "#5FBF45"), tree(960, -1450, 2, "#47A944"),
        tree(1350, -1800, 1.5, "#F59AC0"), tree(-1500, -1850, 1.6, "#F2A93B"),
        bush(-760, -1080, "#FF8AB8"), bush(-150, -1090, "#FFFFFF"), bush(820, -1070, color.yellow),
        goalPosts():move(290, 0, -1600),
    }
    local sky = ... and park.sky(...) or park.sky("#2F8FE6", "#6CC4F8", HAZE)
    return { stage.lit(props), stage.flat(merge { lawn(), hills() }), sky[2], sky[1] }
end

return park
