-- The creatures that roam the fields, the two rides, and the item box. Each is a few rigid parts on bones:
--     parts     { bone, pivot, mesh } with the body first; a part with `paired` has a mirror image
--     radius    of its collision volume;  `seat` is where a rider stands, with its radius in yards
--     gait      how it moves: the seconds of a stride, and the degrees that it waddles and that its feet swing
local color = require "lib.color"
local features = require "art.cast.features"
local mesh = require "mesh"
local solid = require "solid"

local sphere, cone, union, merge, around = solid.sphere, solid.cone, solid.union, mesh.merge, features.around

local WHITE, INK = "#FFFFFF", features.INK

local function rounded(shape, paint, triangles) return shape:mesh { triangles = triangles or 300 }:color(paint) end

local function eyes(surface, x, y, size, iris)
    return features
        .stick(features.eye(iris or "#5A3420", 10):scale(size, size * 1.15, size * 0.6), surface, x, y, 0.8)
        :mirror()
end

local function birdFoot(x, height)
    return merge { mesh.cylinder(1.8, height, 5), mesh.sphere({ 6, 1.8, 8 }, 7):move(0, 1.5, 4) }
        :move(x, 0, 0)
        :color(color.orange)
end

local function bird(look)
    local head = union({ sphere(look.head, 12), cone(look.head, 7, { 0, 28, 8 }, 8) }, 3)
    local body = union({ sphere({ 0, 26, 0 }, { 17, 15, 21 }), cone({ 0, 28, -12 }, 9, look.tail, 3) }, 5)
    return {
        radius = 25,
        gait = { seconds = 0.4, waddle = 10, swing = 40 },
        { "body", { 0, 20, 0 }, rounded(body, look.body) },
        {
            "head",
            { 0, 32, 10 },
            merge { rounded(head, look.hood or look.body), eyes(head, 5.5, look.head[2] + 3, 3.6), look.trimmings },
        },
        { "wing", { 15, 32, 2 }, mesh.sphere({ 3.5, 9, 14 }, 8):move(17, 27, -3):color(look.wing), paired = true },
        { "foot", { 7, 16, 0 }, birdFoot(7, 16), paired = true },
    }
end

local creatures = {}

function creatures.Duck()
    local bill = mesh.sphere({ 6.5, 2.6, 8 }, 8):move(0, 49, 27):color(color.orange)
    return bird {
        body = "#FFF8E8",
        hood = "#2FA060",
        wing = "#D9B484",
        head = { 0, 52, 14 },
        tail = { 0, 40, -26 },
        trimmings = bill,
    }
end

function creatures.Chicken()
    local comb = union(
        {
            sphere({ 0, 66, 17 }, 4),
            sphere({ 0, 68, 11 }, 4.6),
            sphere({ 0, 65, 5 }, 4),
            sphere({ 0, 43, 22 }, 3.5),
        },
        1
    ):scale(0.6, 1, 1)
    local beak = mesh.cone(4, 0, 9, 6):rotate(95, 0, 0):move(0, 51, 22):color(color.yellow)
    return bird {
        body = "#D98A45",
        wing = "#A85C28",
        head = { 0, 53, 12 },
        tail = { 0, 52, -24 },
        trimmings = { beak, rounded(comb, color.red, 140) },
    }
end

function creatures.Penguin()
    local body, head = cone({ 0, 23, 0 }, 20, { 0, 40, 0 }, 15), sphere({ 0, 56, 2 }, 15)
    local face = rounded(head, "#2F3650"):stamp(sphere({ 5, 54, 12 }, 9):mirror(), WHITE)
    local beak = mesh.cone(4, 0, 9, 6):rotate(95, 0, 0):move(0, 52, 15):color(color.orange)
    return {
        radius = 25,
        gait = { seconds = 0.45, waddle = 14, swing = 30 },
        {
            "body",
            { 0, 8, 0 },
            merge {
                rounded(body, "#2F3650"):stamp(sphere({ 0, 24, 13 }, 17), WHITE),
                mesh.torus(13, 3.6, 12):move(0, 45, 1):color(color.red),
            },
        },
        { "head", { 0, 46, 0 }, merge { face, beak, eyes(head, 5.5, 58, 3.8) } },
        {
            "wing",
            { 16, 40, 0 },
            mesh.sphere({ 3, 14, 7 }, 8):rotate(0, 0, 18):move(21, 28, 0):color("#2F3650"),
            paired = true,
        },
        { "foot", { 8, 10, 0 }, birdFoot(8, 8):move(0, 0, 6), paired = true },
    }
end

function creatures.Crab()
    local RED = "#F0553C"
    local claw = sphere({ 27, 24, 24 }, { 9, 8, 12 }):subtract(solid.box({ 27, 24, 34 }, { 30, 4, 18 }), 2)
    local legs = {}
    for i = -1, 1 do
        legs[i + 2] = mesh.tube(
            { { 16, 14, i * 8 }, { 31, 17, i * 12 - 2 }, { 37, 0, i * 15 - 3 } },
            { 3, 2.8, 1.2 },
            { sides = 5 }
        )
    end
    local stalk = merge {
        mesh.cylinder(2, 12, 5):move(0, -14, -1):color(RED),
        mesh.sphere(4.8, 8):color(WHITE),
        features.eye(INK, 8):scale(5),
    }
    return {
        radius = 30,
        gait = { seconds = 0.25, waddle = 5, swing = 18 },
        {
            "body",
            { 0, 16, 0 },
            mesh.sphere({ 23, 12, 17 }, 14)
                :move(0, 18, 0)
                :color(RED)
                :stamp(solid.behind({ 0, 13, 0 }, { 0, 1, 0 }), color.cream),
        },
        { "head", { 0, 26, 8 }, stalk:move(7, 39, 10):mirror() },
        {
            "wing",
            { 18, 18, 8 },
            rounded(union({ claw, cone({ 17, 18, 8 }, 3, { 26, 22, 16 }) }, 2), RED, 160),
            paired = true,
        },
        { "foot", { 16, 14, 0 }, merge(legs):color(RED), paired = true },
    }
end

function creatures.Cat()
    local FUR, STRIPE = "#FFA23F", "#D9701F"
    local head =
        union({ sphere({ 0, 48, 22 }, { 16, 13.5, 13 }), cone({ 9, 56, 20 }, 6, { 13, 68, 20 }, 1):mirror() }, 2)
    local tail = solid.chain { { 0, 30, -18, 3.6 }, { 0, 42, -30, 3.4 }, { 0, 58, -28, 3.6 }, { 0, 64, -34, 3.2 } }
    local body = rounded(union({ cone({ 0, 28, -12 }, 12, { 0, 30, 10 }, 12), tail }, 4), FUR, 420)
    local face = rounded(head, FUR, 380):stamp(sphere({ 0, 41, 33 }, { 9, 6, 8 }), WHITE)
    local function leg(z)
        return mesh.capsule({ 7, 26, z }, { 7, 4.5, z + 1 }, 4.5)
            :color(FUR)
            :stamp(solid.behind({ 0, 8, 0 }, { 0, 1, 0 }), WHITE)
    end
    return {
        radius = 25,
        gait = { seconds = 0.4, waddle = 3, swing = 38 },
        {
            "body",
            { 0, 26, 0 },
            body:stamp(function(p) return math.max(math.sin(p.z * 0.5) + 0.3, (30 - p.y) * 0.2) end, STRIPE),
        },
        {
            "head",
            { 0, 38, 16 },
            merge {
                face,
                eyes(head, 6.5, 50, 4.4, "#5CC240"),
                mesh.sphere(1.9, 6):move(0, 45, 35):color("#FF7F9A"),
            },
        },
        { "foot", { 7, 26, 12 }, leg(12), paired = true },
        { "hindFoot", { 7, 26, -14 }, leg(-14), paired = true },
    }
end

function creatures.Turtle()
    local SKIN = "#8FD05A"
    local shell =
        mesh.lathe({ { 0, 14 }, { 62, 16 }, { 70, 24 }, { 62, 32 }, { 56, 48 }, { 38, 60 }, { 0, 63 } }, 16, 60)
            :color("#2F8F55")
    local plate = mesh.cone(20, 16, 3, 6):color("#5CB868")
    local plates = around(
        7,
        function(angle) return plate:scale(0.85):rotate(38, 0, 0):move(0, 53, 47):rotate(0, angle, 0) end
    )
    local head = union({ sphere({ 0, 48, 92 }, { 21, 20, 23 }), cone({ 0, 30, 58 }, 13, { 0, 44, 86 }) }, 6)
    local function leg(z) return mesh.capsule({ 44, 24, z }, { 52, 13, z * 1.15 }, 14):color(SKIN) end
    return {
        radius = 60,
        seat = { { 0, 64, 0 }, 0.7 },
        gait = { seconds = 0.6, waddle = 1.5, swing = 25 },
        {
            "body",
            { 0, 30, 0 },
            merge {
                shell:stamp(solid.behind({ 0, 27, 0 }, { 0, 1, 0 }), "#F2D68A"),
                plates,
                plate:scale(1.3):move(0, 61, 0),
            },
        },
        {
            "head",
            { 0, 30, 58 },
            merge {
                rounded(head, SKIN),
                eyes(head, 9.5, 55, 6.5),
                features.stroke(head, { { -12, 43 }, { -6, 39 }, { 6, 39 }, { 12, 43 } }, 1.2):color(INK),
            },
        },
        { "foot", { 44, 26, 38 }, leg(38), paired = true },
        { "hindFoot", { 44, 26, -38 }, leg(-38), paired = true },
    }
end

function creatures.Skateboard()
    local deck = solid
        .box({ 0, 0, 0 }, { 80, 80, 200 }, 39)
        :intersect(solid.box({ 0, 0, 0 }, { 90, 7, 210 }), 2)
        :mesh { triangles = 300, cell = 2.5 }
        :subdivide()
        :color(color.sky)
        :stamp(function(p) return math.abs(p.x) - 12 end, color.yellow)
        :warp(function(p) return p + vec(0, 27 + math.max(0, math.abs(p.z) - 62) ^ 2 * 0.011, 0) end)
    local wheel = mesh.cylinder(11, 14, 10):rotate(0, 0, -90):move(24, 11, 0):mirror():color(color.red)
    local truck = merge {
        wheel,
        mesh.box({ 50, 6, 6 }):move(0, 11, 0):color("#B9C3D3"),
        mesh.box({ 12, 12, 10 }):move(0, 18, 0):color("#B9C3D3"),
    }
    return {
        radius = 45,
        seat = { { 0, 31, 0 }, 0.7 },
        gait = { seconds = 0.9, waddle = 1.5, swing = 0 },
        isStill = true,
        { "body", { 0, 11, 0 }, merge { deck, truck:move(0, 0, 55), truck:move(0, 0, -55) } },
    }
end

function creatures.Box_Accessories()
    local function ribboned(size, y)
        return merge {
            mesh.box(size, 4):color("#9A4FD8"),
            merge { mesh.box({ 14, size[2] + 2, size[3] + 2 }, 1), mesh.box({ size[1] + 2, size[2] + 2, 14 }, 1) }:color(
                color.yellow
            ),
        }:move(0, y, 0)
    end
    local bow = features.bow(color.yellow):scale(30):move(0, 84, 0)
    return {
        radius = 50,
        gait = { seconds = 1, waddle = 0, swing = 0 },
        isPickup = true,
        { "body", { 0, 40, 0 }, ribboned({ 58, 50, 58 }, 37) },
        { "head", { 0, 64, 0 }, merge { ribboned({ 66, 15, 66 }, 66), bow } },
    }
end

return creatures
