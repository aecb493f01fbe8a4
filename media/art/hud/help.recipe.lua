-- The flip-book frames beside a coaching text: a mouse or a key, and what to do with it.
local color, paint = require "lib.color", require "art.hud.paint"

local DIRECTIONS = { up = vec(0, -1), down = vec(0, 1), left = vec(-1, 0), right = vec(1, 0) }

local function drawMouse(c, x, y, pressed)
    local function body() return c:rect(x - 21, y - 29, 42, 58, 20) end
    body():fill(paint.shaded("#EEF3FA", y - 29, y + 29), color.navy, 3.5)
    if pressed then
        c:save()
        body():clip():rect(pressed == "left" and x - 21 or x, y - 29, 21, 26):fill(color.orange):restore()
    end
    c:move(x - 21, y - 3):line(x + 21, y - 3):move(x, y - 29):line(x, y - 3):stroke(color.navy, 3)
end

local function mouse(pressed, direction)
    return function(c)
        local way = DIRECTIONS[direction] or vec(0, 0)
        local at, from, to = vec(64, 64) - way * 15, vec(64, 64) + way * 21, vec(64, 64) + way * 52
        drawMouse(c, at.x, at.y, pressed)
        if direction then paint.arrow(c, from.x, from.y, to.x, to.y, 14):fill(color.yellow, color.navy, 3) end
    end
end

local function key(direction, pressed)
    return function(c)
        local drop, way = pressed and 5 or 0, DIRECTIONS[direction].y
        paint.plate(c, 30, 28 + drop, 68, 70 - drop, 12, pressed and color.orange or "#EEF3FA", 3.5)
        paint.arrow(c, 64, 60 + drop - 18 * way, 64, 60 + drop + 18 * way, 13):fill(color.navy)
    end
end

local function bark(size)
    return function(c)
        paint.star(c, 64, 64, 52 * size, 36 * size, 10):fill(paint.shaded(color.grass, 12, 116), color.navy, 3)
        paint.headline(c, "!", 64, 62, 66 * size, paint.white, color.cream)
    end
end

local function point(c)
    c:circle(64, 64, 42):stroke(color.navy, 12):circle(64, 64, 42):stroke(color.sky, 6)
    paint.bone(c, 64, 64, 60, -0.5):fill(color.cream, color.navy, 3)
end

local ICONS = {
    A_BUTTON1 = mouse(),
    A_BUTTON2 = mouse("left"),
    B_BUTTON1 = mouse(),
    B_BUTTON2 = mouse("right"),
    BARK1 = bark(0.75),
    BARK2 = bark(1),
    DPAD_DOWN1 = key("down"),
    DPAD_DOWN2 = key("down", true),
    DPAD_UP1 = key("up"),
    DPAD_UP2 = key("up", true),
    FRONT_TILT_LEFT = mouse(nil, "left"),
    FRONT_TILT_RIGHT = mouse(nil, "right"),
    FRONT_TILT_UP = mouse(nil, "up"),
    POINT = point,
    TACKLE1 = mouse("left"),
    TACKLE2 = mouse("left", "left"),
    TACKLE3 = mouse("left", "right"),
    TACKLE4 = mouse("left", "up"),
    THROW1 = mouse(),
    THROW2 = mouse(nil, "down"),
    THROW3 = mouse(nil, "up"),
    THROW4 = mouse("left"),
    TILT_BACK = mouse(nil, "down"),
    TILT_FORWARD = mouse(nil, "up"),
    TILT_UP = mouse(),
}

for name, draw in pairs(ICONS) do
    paint.write("HUD/help icons/" .. name .. ".NIF", 128, 128, function(c)
        c:rect(4, 4, 120, 120, 28):fill(color.alpha(color.blue, 0.85), color.navy, 3)
        draw(c)
    end)
end
