-- The loading screen: a ball bouncing over a trail of paw prints, and a hint.
local mesh, scene = require "mesh", require "scene"
local color, paint, sprite = require "lib.color", require "art.hud.paint", require "art.hud.sprite"

local HINTS = {
    { "Move the mouse to move your Bone.", "Your dog follows it wherever it goes!" },
    { "A receiver barks when he is ready for the ball.", "That is the moment to throw!" },
    { "Each of your three receivers barks at a different time.", "Miss one, and wait for the next." },
    { "Hold Left-Click and your dog finds", "his own way to the End Zone." },
    { "Hold Left-Click and flick the mouse", "left or right to dodge a tackler." },
    { "Hold Left-Click and flick the mouse up", "to make your dog jump." },
    { "Hold Right-Click to walk.", "A walking dog turns on a biscuit!" },
    { "On defense, hold Left-Click to chase the ball carrier,", "then flick the mouse to tackle." },
    { "Too far from the action?", "Press the Space Bar to switch dogs." },
    { "Jump on things and run through things", "to collect A.R.F. points." },
    { "A touchdown is worth 6 points, and then", "you get a try for your A.R.F. bonus." },
    { "Run or pass on your try for the whole A.R.F. bonus.", "A kick is safer, but earns only half." },
    { "Lose the ball, and the other team", "gets your A.R.F. points too!" },
    { "You have four downs to cross the yellow line.", "Cross it, and you get four more." },
    { "Fourth down and a long way to go?", "Kick the ball far away from your End Zone." },
    { "Stop the kick meter's ball on the red line", "for a well-aimed kick." },
    { "Fake a kick too often,", "and the other team will sniff it out." },
    { "Middle-Click or press Alt to use your dog's treat.", "A blue Focus Treat works by itself." },
    { "A violet Boost Treat", "makes your dog sprint." },
    { "A yellow Agility Treat", "doubles a dog's A.R.F. points." },
    { "Nobody can tackle a dog", "on a red Power Treat." },
    { "Special balls have special powers,", "but most of them wear out." },
    { "Nobody open? Your quarterback", "can run with the ball too!" },
    { "Small dogs are nimble and big dogs are strong.", "A good pack has some of each." },
    { "New to the game? Practice teaches", "every trick, one lesson at a time." },
}

-- The game keeps the camera's width and cuts its height down to a 4:3 screen, so a unit is a pixel.
local WIDTH, HEIGHT = 1024, 772
local HINT_WIDTH, HINT_HEIGHT = 800, 112

local function drawBackdrop(c)
    c:paint(Canvas.linear(0, 0, 0, 420, "#2F8FE8", color.sky, "#C8EEFF"))
    paint.wallpaper(c, WIDTH, 420, 128, color.alpha(paint.white, 0.1))
    c:ellipse(170, 470, 380, 110):ellipse(860, 480, 420, 130):fill("#8CD862")
    c:ellipse(512, 720, 900, 310):fill(Canvas.linear(0, 410, 0, HEIGHT, color.grass, "#3A9A34"), color.navy, 5)
    paint.headline(c, "LOADING", 512, 130, 124, "#FFF08A", color.orange)

    paint.window(c, 92, 560, 840, 156, { body = color.cream })
    paint.bone(c, 512, 556, 130):fill(color.yellow, color.navy, 4)
    c:text("TIP", 512, 557, { font = "display", size = 26, align = "center" }):fill(color.navy)
end

local function bouncingBall()
    local PERIOD, STEPS = 0.9, 12
    local track = { position = {}, rotation = {}, cycle = "loop" }
    for step = 0, STEPS do
        local share = step / STEPS
        table.insert(track.position, { share * PERIOD, { 0, 20 + 440 * share * (1 - share), 0 } })
        table.insert(track.rotation, { share * PERIOD, { 0, 0, -360 * share } })
    end
    local ball = paint.canvas(160, 160, function(c) paint.football(c, 80, 80, 140) end)
    return sprite.node(ball, 150, { name = "Ball", animation = track })
end

local function pawPrints()
    local COUNT, STRIDE = 8, 0.25
    local paw = paint.canvas(64, 64, function(c) paint.paw(c, 32, 32, 56, math.pi / 2):fill(color.cream, color.navy, 2.5) end)
    local trail = { name = "Trail" }
    for i = 1, COUNT do
        local time = i * STRIDE
        local alpha = { { 0, 0.15 }, { time - 0.1, 0.15 }, { time, 1 }, { (COUNT + 1) * STRIDE, 1 }, { (COUNT + 2) * STRIDE, 0.15 } }
        local position = { (i - (COUNT + 1) / 2) * 84, i % 2 == 0 and -76 or -104, 0 }
        trail[i] = sprite.node(paw, 52, { name = "Paw" .. i, position = position, animation = { alpha = alpha, cycle = "loop" } })
    end
    return trail
end

job("scene", function()
    local blank = Canvas.new(4, 4)
    scene.write("LoadingScreen/LoadingScreen_01.nif", {
        name = "LoadingScreen",
        { name = "Loading_CamShape", position = { 0, 0, 500 }, lookAt = { 0, 0, 0 }, camera = { height = WIDTH, aspect = 1, near = 10, far = 1000 } },
        sprite.node(paint.canvas(WIDTH, HEIGHT, drawBackdrop), WIDTH, { name = "Backdrop" }),
        pawPrints(),
        bouncingBall(),
        { name = "pPlaneShape4", position = { 0, -258, 0 }, mesh = mesh.quad(HINT_WIDTH, HINT_HEIGHT), material = sprite.material(blank) },
    })
end)

job("hints", function()
    local style = { font = "text", size = 30, align = "center", width = HINT_WIDTH - 20 }
    for number, lines in ipairs(HINTS) do
        paint.write(("LoadingScreen/Messages/message_%02d.NIF"):format(number), HINT_WIDTH, HINT_HEIGHT, function(c)
            c:text(lines[1], HINT_WIDTH / 2, 34, style):text(lines[2], HINT_WIDTH / 2, 76, style):fill(color.navy)
        end)
    end
end)
