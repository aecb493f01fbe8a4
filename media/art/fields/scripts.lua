-- The scripted scenes of a field: the fly-in, the breaks between the quarters and the results.
local scene, plan, routes = require "scene", require "art.fields.plan", require "art.fields.routes"

local HOME, AWAY = 0, 8 -- the ids of the quarterbacks; each one's dogs follow
local KEYS_A_SECOND = 10

local scripts = {}

local function spline(points, t)
    local position = t * (#points - 1)
    local index = math.min(math.floor(position), #points - 2) + 1
    local f = position - index + 1
    local b, c = vec(points[index]), vec(points[index + 1])
    local a = points[index - 1] and vec(points[index - 1]) or b * 2 - c
    local d = points[index + 2] and vec(points[index + 2]) or c * 2 - b
    return b + (c - a + (a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * f) * f) * f / 2
end

-- A camera that glides through `eyes` while looking along `targets`: points in yards from a base point.
local function camera(name, base, seconds, eyes, targets)
    local track = { position = {}, rotation = {}, cycle = "clamp" }
    local count = math.floor(seconds * KEYS_A_SECOND)
    for key = 0, count do
        local progress = key / count
        local t = progress + (plan.ramp(progress, 0, 1) - progress) * progress
        local eye, target = base + spline(eyes, t) * plan.YARD, base + spline(targets, t) * plan.YARD
        track.position[key + 1] = { key / KEYS_A_SECOND, eye }
        track.rotation[key + 1] = { key / KEYS_A_SECOND, scene.look(eye, target) }
    end
    return {
        name = name,
        {
            name = name .. "Rig",
            animation = track,
            { name = name .. "Lens", camera = { fov = 40.6, aspect = 1.5, near = 20, far = 90000 } },
        },
    }
end

local function player(ground, id, points, spawnBehavior)
    return routes.dominion(id, { routes.region(0, ground, points) }, spawnBehavior)
end

-- Where each member of a team stands in a wedge whose tip is the quarterback: across, and behind him.
local WEDGE = { [0] = { 0, 0 }, { 1.5, 0.5 }, { -1.5, 0.5 }, { 2.9, 1.3 }, { -2.9, 1.3 }, { 1, 2.4 }, { -1, 2.4 } }

-- A team runs in a wedge from one yard line to another, and stops there.
local function runOn(cast, ground, team, x, fromZ, toZ)
    local back = fromZ < toZ and -1 or 1
    for member = 0, #WEDGE do
        local across, behind = x + WEDGE[member][1], back * WEDGE[member][2]
        cast[#cast + 1] = player(ground, team + member,
            { { across, fromZ + behind }, { across, toZ + behind, behavior = "StandingIdle" } }, "Run")
    end
end

-- A team stands in a wedge that faces south, doing something.
local function stand(cast, ground, team, x, z, behavior, members)
    for member = 0, members or #WEDGE do
        local across, behind = x + WEDGE[member][1], z + WEDGE[member][2]
        cast[#cast + 1] = player(ground, team + member, { { across, behind }, { across, behind - 1.2 } }, behavior)
    end
end

local function flyIn(ground)
    local cast = {}
    runOn(cast, ground, HOME, 0, -44, -2.5)
    runOn(cast, ground, AWAY, 0, 44, 2.5)
    return cast,
        camera("ScriptCam", ground:point(0, 0), 14,
            { { -24, 24, -66 }, { 14, 15, -30 }, { 20, 9, 12 }, { 4, 6, 26 }, { -11, 4, 8 }, { -9, 2.8, -9 } },
            { { 0, 6, 60 }, { 0, 8, 80 }, { -14, 5, 50 }, { -5, 1, 2 }, { 0, 1, 0 }, { 1, 1.7, 2 } })
end

-- The teams trot past each other to change ends.
local function changeEnds(ground)
    local cast = {}
    runOn(cast, ground, HOME, 3.5, -8, 18)
    runOn(cast, ground, AWAY, -3.5, 13, -14)
    return cast,
        camera("ScriptCam", ground:point(0, 0), 5, { { 0, 1.8, -18 }, { 0, 2.4, -11 }, { 0, 4, -5 } },
            { { 1.5, 1, 0 }, { 0, 1.2, 8 }, { 2, 3, 26 } })
end

local function halfTime(ground)
    local cast = {}
    runOn(cast, ground, HOME, 4, 2, 30)
    runOn(cast, ground, AWAY, -4, 2, 30)
    return cast,
        camera("ScriptCam", ground:point(0, 0), 6, { { 0, 1.5, -4 }, { 2, 4, 4 }, { 6, 10, 6 } },
            { { 0, 1, 6 }, { 0, 2, 24 }, { 0, 6, 60 } })
end

-- The side in front is cheered in the foreground, and the other mopes behind it. On a tie they stand side by side.
local function standings(ground, leader, seconds)
    local cast = {}
    if leader then
        stand(cast, ground, leader, 0, 0, "Celebrate")
        stand(cast, ground, HOME + AWAY - leader, -5.5, 7, "Sulk", 4)
    else
        stand(cast, ground, HOME, 4, 2, "StandingIdle")
        stand(cast, ground, AWAY, -4, 2, "StandingIdle")
    end
    local targets = { { 0, 1.1, 1 }, { -0.5, 1.2, 1 }, { 0, 2, 2 } }
    return cast,
        camera("ScriptCam", ground:point(0, 0), seconds, { { 5, 1.2, -4.5 }, { 1, 1.6, -7 }, { -4, 3, -10 } }, targets),
        camera("ScriptCam2", ground:point(0, 0), seconds, { { -3, 0.8, -4 }, { 2, 1.5, -6.5 }, { 6, 3.5, -9 } },
            targets)
end

-- Watches a kickoff leave from in front of the kicker, so that the game's camera can take over facing him, as
-- the returner does. Without this cut it would have to turn round in mid-air.
function scripts.kickOffCamera()
    return camera("KickOff", vec(0, 0, 0), 0.8, { { 2.4, 0.7, 6.5 }, { 2.9, 1, 8.5 } },
        { { 0, 1.1, 0 }, { 0, 2.2, 0 } })
end

function scripts.write(folder, ground)
    local function write(name, cast, ...)
        scene.write(("%s/Scripts/%s.nif"):format(folder, name),
            { name = name, { name = "QmNPC_Group", children = cast }, { name = "QmCameraGroup", ... } })
    end
    write("FlyIn", flyIn(ground))
    write("EndOf1", changeEnds(ground))
    write("EndOf2", halfTime(ground))
    for result, leader in pairs { Win = HOME, Lose = AWAY, Tie = false } do
        write("EndOf3Home" .. result, standings(ground, leader, 4))
        write("EndOf4Home" .. result, standings(ground, leader, 8))
    end
end

return scripts
