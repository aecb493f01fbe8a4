-- Little emblems for jerseys, face paint and end zones. Each adds its outline to a canvas's path, within a
-- circle of radius 1 about the origin.
local motifs = {}

local TAU = 2 * math.pi

local function spokes(canvas, count, draw)
    for i = 1, count do
        canvas:save():rotate(TAU * i / count)
        draw()
        canvas:restore()
    end
end

function motifs.star(canvas, points, inner)
    local corners = {}
    points = points or 5
    for i = 0, 2 * points - 1 do
        local radius = i % 2 == 0 and 1 or inner or 0.45
        table.insert(corners, radius * math.sin(TAU * i / (2 * points)))
        table.insert(corners, -radius * math.cos(TAU * i / (2 * points)))
    end
    canvas:polygon(corners)
end

function motifs.sun(canvas) motifs.star(canvas, 12, 0.68) end

function motifs.heart(canvas) canvas:path("M 0 0.9 C -1.5 -0.1 -0.6 -1.3 0 -0.4 C 0.6 -1.3 1.5 -0.1 0 0.9 Z") end

function motifs.saturn(canvas) canvas:circle(0, 0, 0.58):ellipse(0, 0, 1, 0.2, -0.4) end

function motifs.butterfly(canvas)
    for side = -1, 1, 2 do
        canvas
            :ellipse(0.48 * side, -0.32, 0.52, 0.38, -0.7 * side)
            :ellipse(0.36 * side, 0.42, 0.38, 0.28, 0.8 * side)
    end
end

function motifs.peace(canvas)
    spokes(canvas, 24, function() canvas:rect(-0.13, -0.95, 0.26, 0.2) end)
    canvas:rect(-0.1, -0.9, 0.2, 1.8)
    for side = -1, 1, 2 do
        canvas:save():rotate(0.8 * side):rect(-0.1, 0, 0.2, 0.85):restore()
    end
end

function motifs.moon(canvas)
    canvas:path("M 0.3 -0.92 C -1.3 -0.9 -1.2 1.2 0.3 0.92 Q 0.65 0.8 0.85 0.45 C -0.2 0.7 -0.5 -0.5 0.3 -0.92 Z")
end

function motifs.diamond(canvas) canvas:polygon { -0.5, -0.7, 0.5, -0.7, 0.95, -0.2, 0, 0.9, -0.95, -0.2 } end

function motifs.clover(canvas)
    canvas
        :circle(0, -0.5, 0.42)
        :circle(-0.48, 0.08, 0.42)
        :circle(0.48, 0.08, 0.42)
        :rect(-0.1, -0.2, 0.2, 1.15, 0.08)
end

function motifs.snowflake(canvas)
    spokes(
        canvas,
        6,
        function() canvas:rect(-0.09, -0.98, 0.18, 0.98, 0.08):rect(-0.27, -0.72, 0.54, 0.15, 0.07) end
    )
end

function motifs.notes(canvas)
    canvas
        :ellipse(-0.52, 0.62, 0.34, 0.26, -0.3)
        :ellipse(0.44, 0.42, 0.34, 0.26, -0.3)
        :polygon { -0.36, -0.66, 0.77, -0.92, 0.77, 0.4, 0.6, 0.4, 0.6, -0.54, -0.19, -0.34, -0.19, 0.6, -0.36, 0.6 }
end

function motifs.palm(canvas)
    canvas:path("M -0.08 -0.35 L 0.1 -0.35 Q 0.3 0.4 0.18 0.95 L -0.16 0.95 Q 0.04 0.3 -0.08 -0.35 Z")
    for _, angle in ipairs { -3.6, -2.8, -1.9, -1.1, -0.35, 0.45 } do
        canvas:ellipse(0.42 * math.cos(angle), -0.35 + 0.36 * math.sin(angle), 0.45, 0.14, angle)
    end
end

function motifs.flower(canvas)
    spokes(canvas, 5, function() canvas:ellipse(0, -0.52, 0.36, 0.45) end)
    canvas:circle(0, 0, 0.3)
end

function motifs.totem(canvas)
    canvas
        :rect(-0.3, -0.95, 0.6, 0.55, 0.15)
        :rect(-0.36, -0.3, 0.72, 0.55, 0.15)
        :rect(-0.42, 0.36, 0.84, 0.58, 0.15)
        :polygon { -0.98, -0.62, 0.98, -0.62, 0.6, -0.22, -0.6, -0.22 }
end

function motifs.flame(canvas)
    canvas:path(
        "M 0 0.95 C -0.9 0.9 -0.85 0 -0.5 -0.45 Q -0.4 -0.1 -0.22 -0.1 Q -0.3 -0.65 0.18 -1 Q 0.15 -0.4 0.42 -0.15 "
            .. "Q 0.58 -0.25 0.58 -0.45 C 0.95 0.1 0.85 0.9 0 0.95 Z"
    )
end

function motifs.drop(canvas)
    canvas:path("M 0.5 -0.95 C -1.2 -0.6 -0.9 0.95 0 0.9 C 0.9 0.85 0.8 -0.1 0.3 -0.3 Q 0.1 -0.6 0.5 -0.95 Z")
end

function motifs.bolt(canvas) canvas:polygon { 0.4, -1, -0.6, 0.15, -0.08, 0.15, -0.35, 1, 0.62, -0.25, 0.1, -0.25 } end

function motifs.crown(canvas)
    canvas:polygon { -0.9, -0.5, -0.45, 0, 0, -0.8, 0.45, 0, 0.9, -0.5, 0.68, 0.65, -0.68, 0.65 }
end

function motifs.bowTie(canvas) canvas:polygon { -0.95, -0.5, 0.95, 0.5, 0.95, -0.5, -0.95, 0.5 }:circle(0, 0, 0.24) end

function motifs.paw(canvas)
    canvas:path("M 0 -0.1 C 0.4 -0.1 0.85 0.6 0.5 0.82 Q 0 0.7 -0.5 0.82 C -0.85 0.6 -0.4 -0.1 0 -0.1 Z")
    for side = -1, 1, 2 do
        canvas
            :ellipse(0.28 * side, -0.56, 0.22, 0.32, 0.15 * side)
            :ellipse(0.72 * side, -0.12, 0.19, 0.28, 0.5 * side)
    end
end

-- Adds a motif at a place and size, and returns the canvas for filling.
function motifs.draw(canvas, name, x, y, radius, angle)
    canvas:save():translate(x, y):rotate(angle or 0):scale(radius)
    motifs[name](canvas)
    return canvas:restore()
end

return motifs
