-- The four scenes behind the menus.
local color, mesh, park = require "lib.color", require "mesh", require "art.splash.park"
local scene, stage = require "scene", require "art.splash.stage"
require "picture"

local merge = mesh.merge

local function write(name, grounds, pieces)
    table.insert(pieces, { name = "Park", children = grounds })
    scene.write("Splash/" .. name .. ".nif", stage.scene(name, pieces))
end

local function shadowAt(radius, x, z)
    local shadow = stage.shadow(radius)
    shadow.position = { x, 0, z }
    return shadow
end

job("title", function()
    local toys = require "art.cast.toys"
    local bowl = mesh.lathe({ { 40, 0 }, { 32, 24 }, { 28, 24 }, { 26, 16 }, { 0, 16 } }, 16, 40):color(color.blue)
    write("TitleScreen", park.grounds(), {
        stage.lit(merge {
            park.kennel(color.red, color.blue):rotate(0, -28, 0):move(560, 0, -620),
            bowl:move(390, 0, -470),
            toys.treat():scale(1.6):rotate(0, 20, 25):move(390, 26, -470):color(color.cream),
        }),
        shadowAt(200, 570, -620),
    })
end)

job("customize", function()
    local DEPTH = 22
    local podium = mesh.lathe({ { 330, -DEPTH }, { 330, -5 }, { 324, 0 }, { 300, 0 } }, 48, 40):color(color.yellow)
    local carpet = mesh.lathe({ { 300, 0 }, { 150, 0 }, { 0, 0 } }, 48):color(function(p) return color.mix("#5DB4F4", color.blue, p:length() / 330) end)
    local pole = merge { mesh.cylinder(7, 470):color(color.cream), mesh.sphere(15):move(0, 475, 0):color(color.yellow) }
    -- The teams stand at the stage's own height, so the park is lowered round their podium.
    write("CustomizeField", { { position = { 0, -DEPTH, 0 }, children = park.grounds() } }, {
        stage.lit(merge { podium, carpet }:scale(1, 1, 0.5)),
        stage.lit(merge {
            pole:move(520, -DEPTH, -420):mirror(),
            park.bunting({ -520, 440, -420 }, { 520, 440, -420 }, 22),
            park.kennel(color.sky, color.orange):rotate(0, 25, 0):move(-640, -DEPTH, -760),
        }),
    })
end)

local function awning(width)
    local stripes, COUNT = {}, 14
    for stripe = 1, COUNT do
        local x, breadth = width * ((stripe - 0.5) / COUNT - 0.5), width / COUNT
        stripes[stripe] = merge {
            mesh.box { breadth, 6, 240 }:rotate(24, 0, 0):move(x, 49, -110),
            mesh.cylinder(breadth / 2, 5, 14):rotate(90, 0, 0):move(x, -4, -2),
        }:color(stripe % 2 == 0 and color.red or color.cream)
    end
    return merge(stripes)
end

job("shop", function()
    local toys, WIDTH = require "art.cast.toys", 820
    local parts = {
        awning(WIDTH + 40):move(0, 385, 120),
        mesh.box({ WIDTH, 90, 70 }, 6):move(0, 45, 90):color(color.blue),
        mesh.box({ WIDTH + 30, 14, 96 }, 5):move(0, 96, 90):color(color.wood),
        mesh.box { WIDTH, 470, 10 }:move(0, 235, -100):color("#F3D9A4"),
        mesh.cylinder(11, 385):move(WIDTH / 2 - 10, 0, 112):mirror():color(color.wood),
    }
    for shelf = 0, 1 do
        local height = 175 + 95 * shelf
        table.insert(parts, mesh.box({ WIDTH - 60, 10, 70 }, 3):move(0, height, -60):color(color.wood))
        for slot = 1, 9 do
            local toy = toys.ball(shelf * 9 + slot + 6):scale(1.5):rotate(0, 60, 0)
            table.insert(parts, toy:move(80 * (slot - 5), height + 5 - toy:bounds().y, -55))
        end
    end
    -- The biscuits on the counter are the treats that the cards above sell, in their colours and order.
    for biscuit, treat in ipairs(require "art.hud.treats") do
        local shape = toys.treat():scale(2):rotate(0, 0, 20)
        table.insert(parts, shape:move(150 * (biscuit - 2.5), 50, 128):color(treat.color))
    end
    write("ShopField", park.grounds(), { stage.lit(merge(parts):move(0, 0, -330), 0.1) })
end)

-- The credits roll on an open-air screen at sunset.
job("credits", function()
    local WIDTH, HEIGHT, CENTER = 640, 420, vec(0, 250, -330)
    local frame = merge {
        mesh.box({ WIDTH + 44, HEIGHT + 44, 20 }, 12):move(0, 0, -12):color(color.wood),
        mesh.box { WIDTH, HEIGHT, 2 }:move(0, 0, -2):color(color.navy),
        mesh.cylinder(14, CENTER.y):move(WIDTH / 2 - 60, -CENTER.y, -30):mirror():color(color.wood),
    }
    write("Credits", park.grounds("#4B4FB8", "#F08FA8", "#FFD98A"), {
        stage.lit(merge { frame:move(CENTER), park.kennel(color.red, color.blue):rotate(0, -30, 0):move(640, 0, -700) }),
        {
            name = "CreditsMesh", mesh = mesh.quad(WIDTH, HEIGHT), position = CENTER + vec(0, 0, 2),
            material = { lit = false, fogged = false, blend = "alpha", clamp = true, texture = Canvas.new(4, 4) },
        },
    })
end)
