-- The match's three bitmap fonts. They are white with a dark rim, so that the game can tint them and they
-- still stand out on grass.
local picture = require "picture"

-- Lengths are in pixels of the font. `weight` fattens the strokes and `stretch` widens the letters.
-- Digits share one width, so that clocks and scores do not jitter.
local FONTS = {
    DariRede_48 = { face = "display", height = 64, size = 65, baseline = 50, rim = 4, tracking = 3, space = 25 },
    ZIzizura_18 = { face = "text", height = 32, size = 31, baseline = 24.5, rim = 0.85, tracking = 1.3, space = 12.5, stretch = 1.06 },
    ArialBlack_12 = { face = "text", height = 38, size = 35, baseline = 28.5, rim = 2.4, tracking = 2.5, space = 13, weight = 0.7, stretch = 1.2 },
}

-- The fonts are indexed by Windows-1252, which is Latin-1 but for the codes 127 to 159.
local PUNCTUATION = { [0x85] = "…", [0x91] = "‘", [0x92] = "’", [0x93] = "“", [0x94] = "”", [0x96] = "–", [0x97] = "—" }

local function toCharacter(code)
    if code >= 127 and code < 160 then return PUNCTUATION[code] end
    return utf8.char(code)
end

local function drawGlyph(font, character)
    local style = { font = font.face, size = font.size, align = "center", baseline = true }
    local measured = character:find("%d") and "0" or character
    local stretch, weight = font.stretch or 1, font.weight or 0
    local advance = math.floor(character == " " and font.space or Canvas.measure(measured, style) * stretch + font.tracking + 0.5)
    local margin = math.ceil(font.rim) + 3

    local canvas = Canvas.new(advance + 2 * margin, font.height)
    canvas:translate(margin + advance / 2, font.baseline):scale(stretch, 1)
    local function trace() return canvas:text(character, 0, 0, style) end
    trace():fill("#FFFFFF", "#1E2230", font.rim + weight)
    if weight > 0 then trace():fill("#FFFFFF", "#FFFFFF", weight) end
    return { canvas = canvas, leading = -margin, trailing = -margin }
end

for name, font in pairs(FONTS) do
    picture.writeFont("fonts/" .. name .. ".nff", font.height, function(code)
        local character = toCharacter(code)
        return character and drawGlyph(font, character)
    end)
end
