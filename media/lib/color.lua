-- Colour arithmetic, and the palette that the whole game shares. Results are { r, g, b, a } vectors.
local color = {
    navy = "#1B2A4A",
    sky = "#4FB8F0",
    blue = "#2468C8",
    grass = "#5CC240",
    yellow = "#FFCF33",
    orange = "#FF8A1F",
    red = "#E8453C",
    cream = "#FFF4DC",
    wood = "#A9672F",
}

function color.rgba(value)
    if type(value) == "table" then return vec(value[1], value[2], value[3], value[4] or 1) end
    local function channel(at) return (tonumber(value:sub(at, at + 1), 16) or 255) / 255 end
    return vec(channel(2), channel(4), channel(6), channel(8))
end

function color.mix(from, to, share) return color.rgba(from):lerp(color.rgba(to), math.max(0, math.min(1, share))) end

-- Darker below 1, brighter above.
function color.shade(value, factor) return color.rgba(value) * vec(factor, factor, factor, 1) end

function color.alpha(value, alpha) return color.rgba(value) * vec(1, 1, 1, alpha) end

-- Hue, saturation and value, each from 0 to 1.
function color.hsv(hue, saturation, value)
    local function channel(offset)
        local k = (offset + hue * 6) % 6
        return value * (1 - saturation * math.max(0, math.min(k, 4 - k, 1)))
    end
    return vec(channel(5), channel(3), channel(1), 1)
end

return color
