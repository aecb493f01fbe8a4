-- Small pictures of a place's two ends: its own scene, ray traced in its own light.
local portrait, picture = require "portrait", require "picture"
local color, paint = require "lib.color", require "art.hud.paint"

local SIZE = { 292, 160 }
local EYE, TARGET, FOV = vec(0, 900, 1900), vec(0, 900, 9000), 40

local postcard = {}

-- Colours a mesh as the game's lights would.
local function illuminate(shape, light)
    local sun, sky, bounce = vec(color.rgba(light.sun)), vec(color.rgba(light.sky)), vec(color.rgba(light.bounce))
    local toSun = vec(light.direction):unit() * -1
    local fill, toFill = sky * 0.3, (toSun * vec(-1, 0, -1)):unit()
    return shape:color(function(_, normal, tone)
        local direct = sun * math.max(normal:dot(toSun), 0) + fill * math.max(normal:dot(toFill), 0)
        local lit = bounce:lerp(sky, normal.y / 2 + 0.5) + direct
        return { tone[1] * lit[1], tone[2] * lit[2], tone[3] * lit[3], tone[4] }
    end)
end

-- The meshes of a node and of all below it, in its parent's space.
local function flatten(node)
    local parts = { node.mesh and { name = node.name, mesh = node.mesh, material = node.material or {} } }
    for _, children in ipairs { node, node.children } do
        for _, child in ipairs(children) do
            local found = child and flatten(child) or {}
            table.move(found, 1, #found, #parts + 1, parts)
        end
    end
    for _, part in ipairs(parts) do
        part.mesh = part.mesh:place { position = node.position, rotation = node.rotation, scale = node.scale }
    end
    return parts
end

local function gather(node, place)
    local parts = {}
    for _, part in ipairs(flatten(node)) do
        local material = part.material
        -- A match gives the end zones the colours of its teams.
        if part.name:find "Zone$" then part.mesh = part.mesh:color(place.colors[1]) end
        if material.blend ~= "add" and not material.shaderMaps then
            parts[#parts + 1] = {
                mesh = material.lit == false and part.mesh or illuminate(part.mesh, place.light),
                material = { texture = material.texture, lit = false },
            }
        end
    end
    return parts
end

-- A view in a frame, with a compass that points its way: for the choice of ends after the coin toss.
local function tossCard(view, way)
    local WIDTH, HEIGHT = 308, 154
    local card = Canvas.new(WIDTH, HEIGHT)
    card:rect(6, 6, WIDTH - 12, HEIGHT - 12, 16):fill(paint.white, color.navy, 4)
    card:save():rect(9, 9, WIDTH - 18, HEIGHT - 18, 13):clip()
    card:image(view, (WIDTH - SIZE[1]) / 2, (HEIGHT - SIZE[2]) / 2):restore()

    local x, y = WIDTH - 36, HEIGHT - 36
    card:circle(x, y, 21):fill(color.cream, color.navy, 3)
    paint.arrow(card, x, y + 14 * way, x, y - 16 * way, 10):fill(color.red)
    return card
end

function postcard.write(folder, node, place)
    local parts, views = gather(node, place), {}
    for name, way in pairs { north = 1, south = -1 } do
        local eye, target = EYE * vec(1, 1, way), TARGET * vec(1, 1, way)
        views[name] = portrait.render { parts = parts, size = SIZE, eye = eye, target = target, fov = FOV, samples = 3 }
        picture.write(("HUD/CoinflipFieldDirection/%s_%s.NIF"):format(folder, name), tossCard(views[name], way))
    end
    picture.write(folder .. "/Postcard.nif", views.north)
end

return postcard
