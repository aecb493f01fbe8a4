-- The display's models: the kick meter, the field pointer, the bark icon and the bubbles over a dog's head.
local mesh, scene, solid = require "mesh", require "scene", require "solid"
local color, paint, sprite = require "lib.color", require "art.hud.paint", require "art.hud.sprite"

-- The game moves and stretches the named parts. It takes the bar to be this long, and the arrow this high.
local BAR_LENGTH, ARROW_LENGTH, ARROW_WIDTH = 246, 126, 64

local function band(name, base)
    local canvas = paint.canvas(4, 32, function(c) c:paint(paint.shaded(base, 0, 32)) end)
    return { name = name, mesh = mesh.quad(BAR_LENGTH, 16), material = sprite.material(canvas) }
end

local function redLine(name, width, height)
    local canvas = paint.canvas(width * 4, height * 4, function(c, w, h)
        c:rect(4, 4, w - 8, h - 8, 6):fill(color.red, paint.white, 3.5)
    end)
    return sprite.node(canvas, width, { name = name })
end

local function redArrow(name, angle, lift)
    local canvas = paint.canvas(96, 96, function(c)
        paint.arrow(c:translate(48, 48):rotate(angle), -36, 0, 40, 0, 32):fill(color.red, color.navy, 6)
    end)
    return { name = name, mesh = mesh.quad(26):move(0, lift, 0), material = sprite.material(canvas) }
end

local function powerArrow(fill, outline)
    return paint.canvas(128, 252, function(c)
        c:path("M 52 246 L 32 76 H 8 L 64 6 L 120 76 H 96 L 76 246 Z"):fill(fill, outline, 5)
    end)
end

-- The game rewrites its texture coordinates, and expects the first two corners at the base.
local function arrowMesh()
    local half = ARROW_WIDTH / 2
    return mesh.new {
        positions = { { -half, 0, 0 }, { half, 0, 0 }, { -half, ARROW_LENGTH, 0 }, { half, ARROW_LENGTH, 0 } },
        uvs = { { 0, 1 }, { 1, 1 }, { 0, 0 }, { 1, 0 } },
        indices = { 1, 2, 4, 1, 4, 3 },
    }
end

job("kick meter", function()
    local frame = paint.canvas(560, 64, function(c)
        c:rect(6, 6, 548, 52, 26):fill(paint.shaded(color.cream, 6, 58), color.navy, 5)
        c:rect(22, 15, 516, 34, 17):fill("#1B3F8A", color.navy, 2)
    end)
    local ball = paint.canvas(96, 96, function(c) paint.football(c, 48, 48, 84, -math.pi / 2) end)
    local heat = Canvas.linear(0, 252, 0, 0, { 0, color.sky }, { 0.4, color.yellow }, { 0.7, color.grass }, { 0.85, color.orange }, { 1, color.red })

    local meter = {
        name = "KickMeter",
        sprite.node(frame, 280, { name = "Frame" }),
        band("Medium_blueShape", "#2F86E6"),
        band("Light_blueShape", "#A6E4FF"),
        redLine("Red_LineShape", 6, 30),
        {
            name = "Power_Meter_Group",
            hidden = true,
            { name = "ArrowOutline", mesh = arrowMesh(), material = sprite.material(powerArrow("#1B2A4A70", "#FFFFFFC0")) },
            { name = "Arrow_GradientShape1", mesh = arrowMesh(), material = sprite.material(powerArrow(heat, color.navy)) },
            redLine("Red_Line2Shape", 70, 6),
            redArrow("Red_Arrow2Shape", math.pi, 0),
        },
    }
    for ghost = 5, 1, -1 do
        table.insert(meter, { name = "Ball_plane" .. ghost, hidden = true, sprite.node(ball, 32) })
    end
    table.insert(meter, { name = "Ball_Mesh", sprite.node(ball, 32) })
    table.insert(meter, redArrow("Red_ArrowShape", math.pi / 2, 20))
    scene.write("HUD/KickMeter/kick_meter.nif", meter)
end)

job("pointer", function()
    local knuckles = solid.union({ solid.sphere({ 27, 10, 0 }, 12), solid.sphere({ 27, -10, 0 }, 12) }, 2)
    local bone = solid.union({ solid.cone({ 0, 0, 0 }, 8, { 26, 0, 0 }, 9), knuckles }, 5):mirror():mesh { triangles = 400 }
    local ring = mesh.torus(52, 5, 28, 8):rotate(90, 0, 0)

    -- The game tints and fades the named mesh. The pale halo behind it keeps it visible on any ground.
    local function part(pivot, name, shape)
        local onTop = { fogged = false, blend = "alpha", sorted = false, depthTest = false }
        local halo, body = { lit = false, alpha = 0.75 }, { emissive = "#181818", gloss = 0.6, rim = 0.3 }
        for key, value in pairs(onTop) do halo[key], body[key] = value, value end
        return { name = pivot, { name = pivot .. "Halo", mesh = shape:inflate(3.5), material = halo }, { name = name, mesh = shape, material = body } }
    end
    local BONE, RING = "Bone:Pivot", "Bone:Ring_ScalePivot"
    scene.write("Cursors/Bone.nif", {
        name = "Bone",
        -- The game spins the whole model; the ring keeps facing the player, so that it never thins to a line.
        { name = "Bone:Facing", billboard = "camera", part(RING, "Bone:RingShape", ring) },
        part(BONE, "Bone:Bone_ScalePivot", bone:rotate(0, 0, 20)),
    })

    local function throb(period, low, high) return { scale = { { 0, low }, { period / 2, high }, { period, low } } } end
    local sequences = {
        { id = 0, name = "idle", tracks = { [BONE] = throb(1.2, 1, 1.08), [RING] = throb(1.2, 1, 0.94) } },
        { id = 3, name = "held", tracks = { [BONE] = throb(0.5, 0.6, 0.68), [RING] = throb(0.5, 0.62, 0.7) } },
        { id = 4, name = "charged", tracks = { [BONE] = throb(0.3, 0.6, 0.75), [RING] = throb(0.3, 0.7, 1.15) } },
    }
    local actor = { model = "Bone.nif" }
    for _, sequence in ipairs(sequences) do
        local file = "Bone_" .. sequence.name .. ".kf"
        scene.writeSequence("Cursors/" .. file, { name = sequence.name, cycle = "loop", tracks = sequence.tracks })
        table.insert(actor, { id = sequence.id, name = sequence.name, file = file, blend = 0.12 })
    end
    scene.writeActor("Cursors/Bone_idle.kfm", actor)
end)

-- The game shows it three times as large, and tints it through its emissive colour.
job("bark icon", function()
    local canvas = paint.canvas(192, 192, function(c)
        paint.star(c, 96, 96, 88, 62, 10):fill(Canvas.radial(96, 96, 88, paint.white, "#D0D0D0"), "#282828", 6)
    end)
    local mark = paint.canvas(192, 192, function(c)
        c:path("M 81 46 H 111 L 104 108 H 88 Z"):circle(96, 135, 13):fill(paint.white, color.navy, 6)
    end)
    local icon = sprite.node(canvas, 44, { name = "polySurface9" })
    icon.material.color = paint.black
    scene.write("BarkExclamation/BarkIcon.nif", {
        name = "BarkIcon",
        { name = "Facing", billboard = "camera", { name = "Pop", position = { 0, 34, 0 }, icon, sprite.node(mark, 44, { name = "Mark" }) } },
    })

    local pop = {
        scale = { { 0, 0.1 }, { 0.1, 1.3 }, { 0.2, 0.95 }, { 0.35, 1.1 }, { 0.5, 1 }, { 0.85, 1 }, { 1, 0.01 } },
        rotation = { { 0, { 0, 0, 25 } }, { 0.15, { 0, 0, -12 } }, { 0.3, { 0, 0, 8 } }, { 0.5, { 0, 0, 0 } } },
    }
    scene.writeSequence("BarkExclamation/Pop.kf", { name = "pop", cycle = "clamp", tracks = { Pop = pop } })
    scene.writeActor("BarkExclamation/BarkIcon.kfm", { model = "BarkIcon.nif", { id = 0, name = "pop", file = "Pop.kf", blend = 0 } })
end)

job("bubbles", function()
    local SIZE = 85
    local function bubble(drawContents)
        return paint.canvas(128, 128, function(c)
            c:circle(64, 58, 52):path("M 78 104 L 64 123 L 50 104 Z"):fill(paint.shaded("#E8F6FF", 6, 110), color.navy, 4)
            drawContents(c)
        end)
    end
    local function part(name, canvas, position)
        local node = sprite.node(canvas, SIZE, { name = name, position = position })
        node.material.depthTest, node.material.sorted = true, true
        return node
    end

    local ball = bubble(function(c) paint.football(c, 64, 58, 84, -0.6) end)
    local model = { name = "Bubbles", part("Ball_Material_MeshShape", ball) }
    for _, treat in ipairs(require "art.hud.treats") do
        local held = bubble(function(c) paint.biscuit(c, 64, 58, 78, treat.color) end)
        local active = paint.canvas(128, 128, function(c)
            paint.star(c, 64, 64, 61, 44, 12):fill(Canvas.radial(64, 64, 60, paint.white, color.cream, treat.color), color.navy, 2.5)
            paint.biscuit(c, 64, 64, 78, treat.color)
        end)
        table.insert(model, part(("Treat_%s_active_Material_MeshShape"):format(treat.kind), active))

        -- A focus treat is a single bubble; the others are three in a row.
        if treat.kind == "focus" then
            table.insert(model, part("Treat_focus1_Material_MeshShape", held))
        else
            local stem = "Treat_" .. treat.kind:upper()
            local group = { name = stem .. "_group" }
            for i, position in ipairs { { 0, 14, 2 }, { -62, -6, 0 }, { 62, -6, 1 } } do
                group[i] = { name = ("%s_0%d"):format(stem, i), part(("%s_0%dShape"):format(stem, i), held, position) }
            end
            table.insert(model, group)
        end
    end
    scene.write("HUD/Master_bubble.nif", model)
end)
