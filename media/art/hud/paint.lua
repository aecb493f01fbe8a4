-- The motifs that the match's pictures share: paws, bones, balls, glossy plates and outlined lettering.
local color, picture = require "lib.color", require "picture"

local paint = { white = "#FFFFFF", black = "#000000" }

-- Writes a picture that a function draws on a new canvas.
function paint.write(path, width, height, draw)
    local canvas = Canvas.new(width, height)
    draw(canvas, width, height)
    picture.write(path, canvas)
end

function paint.canvas(width, height, draw)
    local canvas = Canvas.new(width, height)
    draw(canvas, width, height)
    return canvas
end

function paint.lighten(base, share) return color.mix(base, paint.white, share) end
function paint.darken(base, share) return color.mix(base, color.navy, share) end

-- A colour lit from above, between two heights.
function paint.shaded(base, top, bottom)
    return Canvas.linear(0, top, 0, bottom, paint.lighten(base, 0.3), base, paint.darken(base, 0.15))
end

-- The shapes below only add to the path, and return the canvas for fill or stroke.

function paint.paw(c, x, y, size, angle)
    c:save():translate(x, y):rotate(angle or 0):scale(size / 100)
    c:path("M 0 -6 C 14 -6 20 6 28 14 C 38 26 32 44 16 42 C 8 41 6 39 0 39 C -6 39 -8 41 -16 42"
        .. " C -32 44 -38 26 -28 14 C -20 6 -14 -6 0 -6 Z")
    for _, side in ipairs { -1, 1 } do
        c:ellipse(side * 15, -28, 12, 17, side * 0.15):ellipse(side * 39, -7, 10.5, 14.5, side * 0.5)
    end
    return c:restore()
end

function paint.bone(c, x, y, length, angle)
    c:save():translate(x, y):rotate(angle or 0):scale(length / 100):rect(-34, -11, 68, 22)
    for _, side in ipairs { -1, 1 } do
        c:circle(side * 35, -12, 15):circle(side * 35, 12, 15)
    end
    return c:restore()
end

function paint.star(c, x, y, outer, inner, points)
    local corners = {}
    for i = 0, 2 * points - 1 do
        local radius, angle = i % 2 == 0 and outer or inner, i * math.pi / points
        table.insert(corners, x + radius * math.sin(angle))
        table.insert(corners, y - radius * math.cos(angle))
    end
    return c:polygon(corners)
end

-- A fat arrow from one point to another.
function paint.arrow(c, x0, y0, x1, y1, width)
    local length = vec(x1 - x0, y1 - y0):length()
    local neck, half = length - 1.3 * width, width / 2
    c:save():translate(x0, y0):rotate(math.atan(y1 - y0, x1 - x0))
    c:polygon { 0, -half, neck, -half, neck, -width * 1.1, length, 0, neck, width * 1.1, neck, half, 0, half }
    return c:restore()
end

-- The outline of a football about the origin.
function paint.ballShape(c, halfLength, halfHeight)
    local x, y = halfLength, halfHeight * 4 / 3
    return c:move(-x, 0):curve(-x * 0.6, -y, x * 0.6, -y, x, 0):curve(x * 0.6, y, -x * 0.6, y, -x, 0):close()
end

-- These paint as well.

function paint.football(c, x, y, length, angle)
    c:save():translate(x, y):rotate(angle or 0):scale(length / 100)
    paint.ballShape(c, 50, 31):fill(paint.shaded("#C4702C", -31, 31), color.navy, 4.5)
    paint.ballShape(c:save(), 50, 31):clip()
    c:path("M -28 -32 Q -36 0 -28 32 M 28 -32 Q 36 0 28 32"):stroke(color.cream, 7):restore()
    c:path("M -16 -5 H 16 M -11 -12 V 2 M 0 -12 V 2 M 11 -12 V 2"):stroke(paint.white, 4)
    return c:restore()
end

function paint.biscuit(c, x, y, length, base)
    c:save():translate(x, y):rotate(-0.6):scale(length / 100)
    paint.bone(c, 0, 0, 100):fill(paint.shaded(base, -27, 27), color.navy, 4.5)
    c:circle(-14, 0, 3):circle(0, 0, 3):circle(14, 0, 3):fill(paint.darken(base, 0.35))
    c:ellipse(-37, -17, 7, 4):ellipse(33, -17, 7, 4):fill(color.alpha(paint.white, 0.7))
    return c:restore()
end

-- A glossy rounded plate with a darker lip.
function paint.plate(c, x, y, width, height, radius, base, outline)
    local lip = height * 0.1
    c:rect(x, y, width, height, radius):fill(paint.darken(base, 0.35), color.navy, outline)
    c:rect(x, y, width, height - lip, radius):fill(paint.shaded(base, y, y + height))
    local inset = radius * 0.45
    c:rect(x + inset, y + lip * 0.7, width - 2 * inset, height * 0.3, radius * 0.6)
    return c:fill(color.alpha(paint.white, 0.28))
end

-- Faint paws and bones all over whatever the clip leaves.
function paint.wallpaper(c, width, height, pitch, tint)
    for row = 0, height // pitch + 1 do
        for column = 0, width // pitch + 1 do
            local x, y = (column + row % 2 / 2) * pitch, row * pitch
            local motif = (row + column) % 2 == 0 and paint.paw or paint.bone
            motif(c, x, y, pitch * 0.42, row % 2 == 0 and 0.4 or -0.5)
        end
    end
    return c:fill(tint)
end

-- A framed window. `look` has the `body` colour and, for a band across its top, `header` and `headerHeight`.
function paint.window(c, x, y, width, height, look)
    local radius, frame = 28, 5
    c:rect(x, y + 7, width, height, radius):fill(color.alpha(color.navy, 0.35), color.alpha(color.navy, 0.2), frame)
    c:rect(x, y, width, height, radius):fill(paint.white, color.navy, frame)
    c:save():rect(x + frame, y + frame, width - 2 * frame, height - 2 * frame, radius - frame):clip()
    c:paint(Canvas.linear(0, y, 0, y + height, paint.lighten(look.body, 0.1), paint.darken(look.body, 0.05)))
    paint.wallpaper(c, x + width, y + height, 84, color.alpha(look.pattern or color.navy, 0.05))
    if look.header then
        local bottom = y + look.headerHeight
        c:rect(x, y, width, look.headerHeight):fill(paint.shaded(look.header, y - 20, bottom))
        c:rect(x, bottom - 3, width, 4):fill(color.yellow)
    end
    return c:restore()
end

-- Heavy lettering with a thick outline, standing on its own shadow.
function paint.headline(c, text, x, y, size, top, bottom, maxWidth)
    local style = { font = "display", size = size, align = "center", spacing = size * 0.03, width = maxWidth }
    local outline = size * 0.085
    c:text(text, x, y + size * 0.06, style):fill(color.navy, color.navy, outline)
    local face = Canvas.linear(0, y - size * 0.35, 0, y + size * 0.35, top, bottom)
    return c:text(text, x, y, style):fill(face, color.navy, outline)
end

return paint
