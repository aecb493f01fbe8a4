-- Everything that is thrown and fetched, and the launchers that throw it. A ball lies about the origin with its
-- length along z. A launcher is held at the origin and points up.
local color = require "lib.color"
local features = require "art.cast.features"
local mesh = require "mesh"
local solid = require "solid"

local sphere, cone, union, around, merge = solid.sphere, solid.cone, solid.union, features.around, mesh.merge

local toys = {}

local WHITE, INK, GOLD, PINK, STEEL = "#FFFFFF", features.INK, "#FFC933", "#FF6FB0", "#D5DCE8"
local RADIUS = 13
local HIDE, HIDE_PALE = "#F3E0B6", "#FFF2D6"
local EMBER, FLAME, FLARE = "#E8301A", "#FF8A1E", "#FFF27A"

local function alongZ(shape) return shape:rotate(90, 0, 0) end

local function rounded(shape, triangles) return shape:mesh { triangles = triangles or 420, cell = 0.8 } end

local function between(axis, low, high)
    return function(p) return math.abs(p[axis] - (low + high) / 2) - (high - low) / 2 end
end

local function eyes(x, y, z, size) return mesh.sphere(size, 6):move(x, y, z):mirror():color(INK) end

local function prolate(sides)
    local profile = {}
    for i = -6, 6 do
        profile[i + 7] =
            { 11.5 * math.cos(i / 6 * math.pi / 2) ^ 0.72, 19 * math.sin(i / 6 * 1.25) / math.sin(1.25) }
    end
    profile[1][1], profile[13][1] = 0, 0
    return alongZ(mesh.lathe(profile, sides or 14, 180))
end

local function football(paint, stripes)
    local laces = { mesh.box({ 1.3, 1.4, 13 }):move(0, 11.1, 0) }
    for z = -4.5, 4.5, 3 do
        laces[#laces + 1] = mesh.box({ 5.5, 1.5, 1.3 }):move(0, 11.3 - z * z * 0.02, z)
    end
    local skin = prolate():color(paint):stamp(between(3, 9, 12.4), stripes):stamp(between(3, -12.4, -9), stripes)
    return merge { skin, merge(laces):color(WHITE) }
end

-- How far the football's skin lies from its axis at a distance along it.
local function girth(z)
    local share = math.asin(math.max(-1, math.min(1, z * math.sin(1.25) / 19))) / 1.25
    return 11.5 * math.cos(share * math.pi / 2) ^ 0.72
end

-- A cord of two strands twisted round each other, tied about the football at a distance along it.
local function twistedCord(z, paint, shade)
    local strands = {}
    for strand = 0, 1 do
        local path = {}
        for i = 1, 32 do
            local angle = i / 32 * 2 * math.pi
            local twist = angle * 6 + strand * math.pi
            local out = vec(math.cos(angle), math.sin(angle), 0)
            path[i] = out * (girth(z) + 0.7 + 0.75 * math.cos(twist)) + vec(0, 0, z + 0.95 * math.sin(twist))
        end
        strands[strand + 1] = mesh.tube(path, 0.95, { sides = 5, closed = true }):color(strand == 0 and paint or shade)
    end
    return merge(strands)
end

local function globe(paint, sides) return mesh.sphere(RADIUS, sides or 16):color(paint) end

-- Copies of a thing that stands on +Y, spread evenly over a ball of these radii.
local function studded(count, radii, make)
    local studs = {}
    for i = 1, count do
        local y, angle = 1 - (2 * i - 1) / count, i * 2.39996
        local out = vec(math.cos(angle), 0, math.sin(angle)) * math.sqrt(1 - y * y) + vec(0, y, 0)
        studs[i] = make(i, out):aim(out):move(out * radii)
    end
    return merge(studs)
end

-- Flat faces in colours that differ from one to the next.
local function faceted(shape, from, to)
    return shape:smooth(0):color(function(_, n) return color.mix(from, to, 0.5 + mesh.noise(n * 7) * 1.2) end)
end

local function disc(paint, ring)
    local shape = mesh.lathe(
        { { 0, 0 }, { 15, -0.5 }, { 17.5, -2.2 }, { 19, -0.5 }, { 17, 2 }, { 12, 2.9 }, { 9, 3.1 }, { 0, 3.4 } },
        18,
        180
    )
    return shape:color(paint):stamp(solid.torus({ 0, 3, 0 }, 12, 1.7), ring)
end

local function ringOf(count, radius, y, thing)
    return merge(around(count, function(angle) return thing:move(0, y, radius):rotate(0, angle, 0) end))
end

local function gem(paint, size) return mesh.cone(size, size * 0.5, size * 0.7, 5):smooth(0):color(paint) end

local function seamed(paint, seam)
    local path = around(28, function(angle)
        local a = math.rad(angle)
        return vec(
            math.cos(a) * 0.7 + math.cos(3 * a) * 0.3,
            math.sin(a) * 0.7 - math.sin(3 * a) * 0.3,
            0.9 * math.sin(2 * a)
        ):unit() * 10.3
    end)
    return merge {
        mesh.sphere(10.5, 14):color(paint),
        mesh.tube(path, 0.8, { sides = 4, closed = true }):color(seam),
    }
end

local function flames(size)
    return merge(around(4, function(angle, i)
        local tongue = mesh.lathe({ { 0, 0 }, { 0.42, 0.25 }, { 0.3, 0.6 }, { 0, 1.1 + i % 2 * 0.3 } }, 6, 180)
        return tongue
            :color(function(p) return color.mix(color.yellow, color.red, p.y) end)
            :rotate(12, 0, 0)
            :move(0, 0, 0.16)
            :rotate(0, angle, 0)
    end)):scale(size)
end

local BALLS = {}

-- A chew of pressed hide in the shape of a football: mottled and pale, with twisted hide cords for stripes, laces of
-- hide, and a knot tied at each end.
function BALLS.RawHide()
    local skin = prolate(16):color(
        function(p) return color.mix(HIDE, "#D9B47A", 0.45 + mesh.noise(p * 0.32) * 1.5) end
    )
    local laces = { mesh.tube({ { 0, girth(-6.5) + 0.3, -6.5 }, { 0, 11.8, 0 }, { 0, girth(6.5) + 0.3, 6.5 } }, 0.9) }
    for z = -4.5, 4.5, 3 do
        local y = girth(z) - 0.1
        laces[#laces + 1] =
            mesh.tube({ { -2.8, y - 0.4, z }, { 0, y + 0.6, z }, { 2.8, y - 0.4, z } }, 0.8, { sides = 5 })
    end
    local knot = merge {
        alongZ(mesh.torus(2.9, 1.6, 8, 5)):move(0, 0, 17.2),
        mesh.sphere(2.8, 7):move(0, 0, 20),
    }
    return merge {
        skin,
        twistedCord(10.5, HIDE_PALE, "#E6C48C"),
        twistedCord(-10.5, HIDE_PALE, "#E6C48C"),
        merge(laces):color("#C98E4E"),
        merge({ knot, knot:rotate(0, 180, 0) }):color("#DDB677"),
    }
end

function BALLS.Football() return football("#8A3F20", GOLD) end
function BALLS.GemFootball() return faceted(prolate(8), "#FF5FC8", "#FFD8F4") end
function BALLS.Tennis() return seamed("#D4F03C", WHITE) end
function BALLS.Baseball() return seamed(WHITE, color.red) end
function BALLS.DiscoBall() return faceted(globe(WHITE, 12), "#7F8CC8", WHITE) end
function BALLS.RawHideBone() return features.bone(360):scale(20):rotate(90, 90, 0):color("#F5DFB0") end
function BALLS.SnowBall() return rounded(sphere({ 0, 0, 0 }, RADIUS):roughen(1.2, 5)):color("#F0F8FF") end
function BALLS.Frisbee() return disc(color.red, WHITE) end

function BALLS.BunnySlipper()
    local body = union({ sphere({ 0, 0, 7 }, { 10, 8, 12 }), solid.box({ 0, -4.5, -5 }, { 16, 6, 28 }, 3) }, 3)
    local ears = cone({ 3.5, 6, 9 }, 2.4, { 6, 16, 2 }, 3.2):mirror()
    return merge {
        rounded(union({ body:subtract(sphere({ 0, 4, -6 }, { 6, 7, 10 }), 2), ears }, 1)):color("#FFC8DE"),
        eyes(4, 4, 16, 1.4),
        mesh.sphere(2, 6):move(0, 1, 19):color("#F0508A"),
        mesh.sphere(4, 7):move(0, -1, -19):color(WHITE),
    }
end

function BALLS.HamBone()
    local meat = rounded(
        cone({ 0, 0, -7 }, 12, { 0, 0, 7 }, 5.5):intersect(solid.behind({ 0, 0, -14 }, { 0, 0, -1 }), 2)
    ):color("#B8502F")
    return merge {
        meat:stamp(between(3, -20, -13.3), "#FF9DA0"),
        features.bone(160):scale(13):rotate(0, 90, 0):move(0, 0, 11):color(color.cream),
    }
end

function BALLS.RubberDuck()
    local body = union(
        { sphere({ 0, -3, -1 }, { 10, 8, 13 }), sphere({ 0, 8, 7 }, 7), cone({ 0, -1, -9 }, 5, { 0, 5, -15 }, 1.5) },
        3
    )
    return merge {
        rounded(body):color(color.yellow),
        mesh.sphere({ 4.2, 1.8, 4.5 }, 8):move(0, 6.5, 14):color(color.orange),
        eyes(3.8, 10.5, 12, 1.3),
    }
end

function BALLS.BumbleBuzzer()
    local body = alongZ(mesh.sphere({ 11, 16, 11 }, 14))
        :color(color.yellow)
        :stamp(between(3, 1, 6), INK)
        :stamp(between(3, -9, -4), INK)
    local wings = mesh.sphere({ 8, 1, 5 }, 8):rotate(0, 20, 35):move(8, 13, -1):mirror():color("#D8F4FF")
    return merge {
        body,
        wings,
        eyes(4, 3, 14, 2),
        mesh.cone(2.5, 0, 7, 6):rotate(-90, 0, 0):move(0, 0, -15):color(INK),
    }
end

function BALLS.RubberChicken()
    local body = solid.chain { { 0, 0, -9, 7 }, { 0, 0, 1, 6 }, { 0, 1, 10, 2.8 }, { 0, 4, 18, 4.2 } }
    local legs = mesh.tube({ { 3, 0, -14 }, { 4, -1, -22 }, { 4.5, 3, -25 } }, { 1.6, 1.1, 2.2 }, { sides = 5 })
        :mirror()
    return merge {
        rounded(union({ body, sphere({ 6, 0, -4 }, { 2.5, 4, 6 }):mirror() }, 1.5), 320):color("#FFDF5A"),
        eyes(3.2, 6, 19.5, 1),
        merge { legs, alongZ(mesh.cone(2.4, 0, 6, 6)):move(0, 4, 21) }:color(color.orange),
        mesh.sphere({ 1.2, 3.4, 4.2 }, 7):move(0, 9, 17):color(color.red),
    }
end

function BALLS.LuckyStick()
    local wood = union(
        {
            solid.chain { { 0, 0, -22, 3.2 }, { 2, 1, -4, 3.6 }, { -1, 0, 22, 2.6 } },
            cone({ 2, 1, 0 }, 2.6, { 9, 3, 11 }, 1.7),
        },
        2
    )
    return merge {
        rounded(wood, 260):color(color.wood),
        features.flower(color.grass, "#3FA63A"):scale(6):move(10, 5, 12),
    }
end

function BALLS.Coconut()
    local husk = rounded(sphere({ 0, 0, 0 }, { 12, 12, 14 }):roughen(0.6, 2.5)):color("#7F4F2A")
    return merge { husk, ringOf(3, 3.6, 13.2, mesh.sphere({ 1.9, 1, 1.9 }, 6)):rotate(70, 0, 0):color("#33200F") }
end

function BALLS.DartBall()
    local fin = mesh.extrude({ { 0, 0 }, { 9, -8 }, { 9, -14 }, { 0, -12 } }, 1.4)
    local tail = merge {
        mesh.cylinder(2, 16, 6):move(0, -14, 0),
        around(3, function(angle) return fin:rotate(0, angle, 0) end),
    }
    return merge {
        prolate():scale(0.8):color(color.orange):stamp(between(3, -3, 3), color.blue):move(0, 0, 6),
        alongZ(tail):move(0, 0, -9):color(color.blue),
    }
end

function BALLS.Rope()
    local parts = {}
    for strand, paint in ipairs { color.red, WHITE, color.blue } do
        local path = {}
        for i = 0, 14 do
            local angle, spread = i * 0.75 + strand * 2.094, 2.3 + math.max(0, math.abs(i - 7) - 5) * 1.6
            path[i + 1] = { spread * math.cos(angle), spread * math.sin(angle), (i - 7) * 3.2 }
        end
        parts[strand] = mesh.tube(path, 2.5, { sides = 5 }):color(paint)
    end
    local knot = alongZ(mesh.torus(4, 3.2, 8, 6)):color(color.cream)
    return merge { parts, knot:move(0, 0, 13), knot:move(0, 0, -13) }
end

function BALLS.Hedgehog()
    local body = union({ sphere({ 0, 0, -1 }, { 10.5, 10, 13 }), cone({ 0, -1, 7 }, 6.5, { 0, -2, 17 }, 2) }, 3)
    local spines = studded(
        56,
        vec(9.5, 9, 12),
        function(_, out) return (out.z > 0.62 or out.y < -0.5) and merge {} or mesh.cone(2.8, 0, 7, 4) end
    )
    return merge {
        rounded(body, 240):color("#F2CC9A"),
        spines:move(0, 0, -1):color("#7A4526"),
        eyes(3.6, 2.5, 12, 1.3),
        eyes(0, -1.5, 18.5, 1.8),
    }
end

function BALLS.FireTorch()
    return alongZ(merge {
        mesh.cone(2.2, 3.6, 26, 8):move(0, -22, 0):color(color.wood),
        mesh.cone(4, 6, 7, 8):move(0, 1, 0):color("#F2D68A"),
        flames(14):move(0, 6, 0),
    })
end

function BALLS.OldBoot()
    local boot = union({ cone({ 0, -5, -8 }, 7, { 0, -5, 10 }, 7.5), solid.cylinder({ 0, 3, -8 }, 7, 20, 2) }, 3)
        :subtract(solid.cylinder({ 0, 12, -8 }, 5, 14), 1)
        :intersect(solid.behind({ 0, -9, 0 }, { 0, -1, 0 }))
    local laces = {}
    for i = 1, 3 do
        laces[i] = mesh.box({ 7, 1.2, 1.2 }):move(0, i * 3 + 0.5, 2.6 - i * 1.1)
    end
    return merge {
        rounded(boot):color("#8F5A30"),
        mesh.box({ 16, 3.5, 34 }, 1.7):move(0, -10, 1):color(INK),
        merge(laces):color(color.cream),
    }
end

function BALLS.Pizza()
    local slice = mesh.cylinder(2.8, 0.8, 8):color("#C9302A")
    return merge {
        mesh.cylinder(17, 3, 18):move(0, -2, 0):color("#FFD25A"),
        mesh.torus(17.5, 2.6, 18):color("#DB9A48"),
        ringOf(6, 10.5, 1, slice),
        slice:move(0, 1, 0),
        ringOf(3, 5.5, 1, mesh.box { 1.6, 1, 3 }):rotate(0, 30, 0):color("#3FA63A"),
    }
end

function BALLS.Pie()
    local lattice = {}
    for i = -1, 1 do
        lattice[i + 2] = mesh.box({ 3, 1.6, 27 - 5 * math.abs(i) }, 0.6):move(i * 7.5, 3.4, 0)
    end
    local crust = merge { lattice, merge(lattice):rotate(0, 90, 0), ringOf(16, 15, 3, mesh.sphere(3, 5)) }
    return merge {
        mesh.cone(12, 16, 7, 16):move(0, -5, 0):color(STEEL),
        mesh.cylinder(14.5, 1, 16):move(0, 2, 0):color("#B81F45"),
        crust:color("#EDB468"),
    }
end

function BALLS.Saturn()
    local planet = mesh.sphere(9.5, 12):color("#FFA84A"):stamp(between(2, 3, 5.5), "#FFE3A8")
    return merge { planet, mesh.torus(15.5, 4.5, 18):scale(1, 0.3, 1):color("#A86CF0") }
end

function BALLS.JewelFrisbee()
    return merge { disc("#B878F0", GOLD), ringOf(8, 15.5, 2, gem("#A0F0FF", 2.4)), gem(PINK, 6):move(0, 3, 0) }
end

function BALLS.YinYang()
    local function spot(z, radius) return solid.cylinder({ 0, 0, z }, radius, 20) end
    local top = disc(WHITE, WHITE):subdivide():stamp(function(p) return p.x - 0.01 end, INK)
    return top:stamp(spot(9.2, 9.2), INK)
        :stamp(spot(-9.2, 9.2), WHITE)
        :stamp(spot(9.2, 3), WHITE)
        :stamp(spot(-9.2, 3), INK)
end

function BALLS.Platter()
    local dish = mesh.lathe({ { 0, -2 }, { 12, -2 }, { 19, 1.5 }, { 18.5, 2.4 }, { 12, -0.4 }, { 0, -0.4 } }, 18)
        :color(STEEL)
    return merge { dish, ringOf(18, 18.6, 2.2, mesh.sphere(1.5, 4)):color(GOLD) }
end

function BALLS.BeachBall()
    local PANELS, gores = { color.red, WHITE, color.blue, WHITE, color.yellow, WHITE }, {}
    for i, paint in ipairs(PANELS) do
        gores[i] = mesh.sheet(3, 10, function(u, v)
            local turn, rise = (i + u) * math.pi / 3, (v - 0.5) * math.pi
            return vec(math.sin(turn) * math.cos(rise), math.sin(rise), math.cos(turn) * math.cos(rise)) * 14
        end):color(paint)
    end
    return merge(gores):rotate(60, 0, 20)
end

function BALLS.BedazzledBall()
    return merge {
        globe(PINK, 12),
        studded(22, RADIUS - 0.4, function(i) return gem(i % 2 == 0 and WHITE or "#7FE8FF", 2.4) end),
    }
end

function BALLS.SkaterBall()
    local wheel = mesh.lathe(
        {
            { 0, -5 },
            { 5, -5 },
            { 7, -8 },
            { 11, -8 },
            { 13.5, -4 },
            { 13.5, 4 },
            { 11, 8 },
            { 7, 8 },
            { 5, 5 },
            { 0, 5 },
        },
        14,
        60
    )
    return alongZ(
        wheel
            :color("#A8E83C")
            :stamp(solid.cylinder({ 0, 0, 0 }, 6.5, 30), INK)
            :stamp(between(2, -1.8, 1.8), "#9A4FD8")
    )
end

function BALLS.BowlingPin()
    local pin = mesh.lathe(
        {
            { 0, -21 },
            { 4.5, -21 },
            { 7.5, -13 },
            { 8, -7 },
            { 6, 1 },
            { 3.3, 8 },
            { 3.5, 12 },
            { 4.8, 17 },
            { 3.4, 20.5 },
            { 0, 22 },
        },
        12,
        70
    )
    return alongZ(pin:color(WHITE):stamp(between(2, 4.5, 9), color.red):stamp(between(2, 11, 13), color.red))
end

-- A ball ablaze: a molten core, and tongues of fire that curl upwards from all but its underside, long on top. The
-- fire is given apart, to be drawn unlit.
function BALLS.FlamingBall()
    local core = mesh.sphere(10.5, 14):color(
        function(p) return color.mix("#F2461C", "#FFD040", 0.5 + p.y / 20 + mesh.noise(p * 0.3) * 1.2) end
    )
    local COUNT, tongues = 34, {}
    for i = 1, COUNT do
        local y, angle = 1 - (2 * i - 1) / COUNT, i * 2.39996
        if y > 0 then
            local out = vec(math.cos(angle), 0, math.sin(angle)) * math.sqrt(1 - y * y) + vec(0, y, 0)
            local side = vec(-out.z, 0, out.x) * (i % 2 * 2 - 1)
            local reach = 6 + 9 * y + i % 3 * 2
            local function at(along, rise, sway) return out * (9.5 + along) + vec(0, rise, 0) + side * sway end
            local tip = at(reach * 0.15, reach, -reach * 0.12)
            local path = {
                at(0, 0, 0),
                at(2.5, 1.2, 0.4),
                at(reach * 0.25, reach * 0.4, reach * 0.12),
                at(reach * 0.22, reach * 0.72, reach * 0.06),
                tip,
            }
            tongues[#tongues + 1] = mesh.tube(path, { 2.6, 3.6, 2.7, 1.3, 0.1 }, { sides = 6 }):color(function(p)
                local share = (p - out * 9.5):length() / (tip - out * 9.5):length()
                return share < 0.65 and color.mix(FLARE, FLAME, (share - 0.25) / 0.4)
                    or color.mix(FLAME, EMBER, (share - 0.65) / 0.35)
            end)
        end
    end
    return core, merge(tongues)
end

function BALLS.FlowerBall()
    local PETALS = { PINK, WHITE, color.orange }
    return merge {
        mesh.sphere(11.5, 10):color("#3FA63A"),
        studded(16, 12, function(i) return features.flower(PETALS[i % 3 + 1]):scale(5.8) end),
    }
end

function BALLS.TronBall()
    local hoop = mesh.torus(RADIUS - 0.3, 1.2, 16, 4):color("#55F0FF")
    return merge { globe("#232B55", 12), hoop, hoop:rotate(90, 0, 0), hoop:rotate(0, 0, 90) }
end

function BALLS.Sausage()
    local link = solid.chain { { 4, 0, -15, 6.5 }, { -1, 0, -6, 7.2 }, { -1, 0, 6, 7.2 }, { 4, 0, 15, 6.5 } }
    local ties = union { sphere({ 8, 0, 22 }, 2.4), sphere({ 8, 0, -22 }, 2.4) }
    local mustard = {}
    for i = 0, 10 do
        mustard[i + 1] = { (i - 5) ^ 2 * 0.16 - 1 + (i % 2 * 2 - 1) * 2, 6.8, (i - 5) * 2.8 }
    end
    return merge {
        rounded(union({ link, ties }, 2), 300):color("#C8503A"),
        mesh.tube(mustard, 1.1, { sides = 4 }):color(color.yellow),
    }
end

--------------------------------------------------------------------------------------------------------------

local LAUNCHERS = {}

-- Where a thrower's cup holds the ball.
toys.CUP = { 0, 60, 4 }

local function grip(paint) return mesh.capsule({ 0, -9, 0 }, { 0, 10, 0 }, 3.1):color(paint) end

local function thrower(paint, trim)
    local arm = mesh.tube({ { 0, 0, 0 }, { 0, 20, -2 }, { 0, 38, -6 }, { 0, 52, -5 } }, 2, { sides = 6 })
    local cup = mesh.lathe(
        { { 0, -12.5 }, { 7, -10.5 }, { 11.5, -5 }, { 12.5, 0 }, { 11, 0 }, { 7, -8 }, { 0, -10.5 } },
        10,
        70
    )
    return merge { merge { arm, cup:rotate(75, 0, 0):move(toys.CUP) }:color(paint), grip(trim) }
end

local function bat(girth, paint, trim)
    local barrel = mesh.lathe(
        {
            { 0, -12 },
            { 4, -11 },
            { 2.4, -8 },
            { 2.8, 14 },
            { girth, 42 },
            { girth, 62 },
            { girth * 0.6, 67 },
            { 0, 68 },
        },
        10,
        70
    )
    return merge { barrel:color(paint):stamp(between(2, 40, 48), trim), grip(trim) }
end

function LAUNCHERS.ChuckIt() return thrower(color.blue, color.orange) end
function LAUNCHERS.JewelChuckIt()
    return merge { thrower(GOLD, PINK), ringOf(4, 1.5, 0, mesh.sphere(3.4, 4)):move(0, 20, -2):color("#A0F0FF") }
end
function LAUNCHERS.WiffleBat() return bat(5, color.yellow, INK) end
function LAUNCHERS.JumboBat() return bat(11, color.red, WHITE) end

function LAUNCHERS.TennisRacket()
    local strings = {}
    for i = -2, 2 do
        local span = 2 * math.sqrt(15 ^ 2 - (i * 5) ^ 2)
        strings[i + 3] =
            merge { mesh.box { 0.7, span, 0.7 }:move(i * 5, 0, 0), mesh.box { span, 0.7, 0.7 }:move(0, i * 5, 0) }
    end
    local face = merge { alongZ(mesh.torus(15.5, 1.8, 16, 5)):color(color.red), merge(strings):color(WHITE) }
    return merge { face:scale(1, 1.25, 1):move(0, 46, 0), mesh.cylinder(1.8, 28, 6):color(color.red), grip(INK) }:rotate(
        0,
        90,
        0
    )
end

function LAUNCHERS.Guitar()
    local body =
        union({ solid.cylinder({ 0, 0, 60 }, 17, 7, 2.5), solid.cylinder({ 0, 0, 41 }, 12, 7, 2.5) }, 5):rotate(
            -90,
            0,
            0
        )
    return merge {
        body:mesh { triangles = 300 }:color(color.red),
        mesh.box({ 5, 60, 3 }, 1):move(0, 16, 2):color("#5A3420"),
        mesh.box({ 8, 12, 3.4 }, 1.2):move(0, -17, 2):color(GOLD),
        mesh.box({ 12, 15, 8 }, 2):move(0, 58, 0):color(WHITE),
    }:rotate(0, 90, 0)
end

-- By the game's item id, from 0.
local ITEMS = {
    [0] = "RawHide",
    "BunnySlipper",
    "RawHideBone",
    "HamBone",
    "RubberDuck",
    "BumbleBuzzer",
    "RubberChicken",
    "LuckyStick",
    "Coconut",
    "DartBall",
    "Rope",
    "Hedgehog",
    "FireTorch",
    "OldBoot",
    "Frisbee",
    "Pizza",
    "Pie",
    "Saturn",
    "JewelFrisbee",
    "ChuckIt",
    "Guitar",
    "TennisRacket",
    "WiffleBat",
    "JumboBat",
    "JewelChuckIt",
    "GemFootball",
    "DiscoBall",
    "BeachBall",
    "BedazzledBall",
    "SnowBall",
    "SkaterBall",
    "BowlingPin",
    "FlamingBall",
    "FlowerBall",
    "YinYang",
    "TronBall",
    "Sausage",
    "Platter",
    "Football",
}

toys.BALLS, toys.LAUNCHERS = BALLS, LAUNCHERS

-- The ball or launcher of an item id, and apart from it the part of it that glows, if any.
function toys.parts(id) return (BALLS[ITEMS[id]] or LAUNCHERS[ITEMS[id]])() end

-- The ball or launcher of an item id, whole.
function toys.ball(id) return merge { toys.parts(id) } end

-- A white biscuit, for tinting.
function toys.treat() return features.bone(240):scale(13, 13, 11) end

return toys
