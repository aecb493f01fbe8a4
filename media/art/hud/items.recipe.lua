-- The icons of the treats, and of the balls, which are photographs of the balls' own models.
local color, mesh, paint, picture = require "lib.color", require "mesh", require "art.hud.paint", require "picture"

local FOLDER, SIZE = "HUD/TreatandSpecialBall/", 160

-- The balls' file names in the order of their item ids, and how each wears out.
local BALLS = {
    { "default_ball_icon" },
    { "bunny_slippers_icon", "damaged" },
    { "rawhide_bone_icon", "damaged" },
    { "ham_bone", "damaged" },
    { "rubber_duck_ball_icon", "damaged" },
    { "bumble_buzzer_icon", "damaged" },
    { "rubber_chicken_ball_icon", "damaged" },
    { "lucky_stick_icon", "damaged" },
    { "coconut_icon", "damaged" },
    { "dartball_icon", "damaged" },
    { "rope", "damaged" },
    { "hedgehog_icon", "damaged" },
    { "torch_icon", "damaged" },
    { "old_boot", "damaged" },
    { "frisbee", "damaged" },
    { "Pizza_logo", "damaged" },
    { "pie", "damaged" },
    { "saturn_icon", "damaged" },
    { "jewel_frisbee", "damaged" },
    { "chuck_it", "lowammo" },
    { "guitar_icon", "lowammo" },
    { "tennis_racket", "lowammo" },
    { "wiffle_bat", "lowammo" },
    { "jumbobat_icon", "lowammo" },
    { "jewel_chuck_it", "lowammo" },
    { "jewel_ball_icon" },
    { "disco_ball_icon" },
    { "beach_ball_icon" },
    { "bedazzled_ball_icon" },
    { "snow_ball_icon" },
    { "skater_ball_icon" },
    { "bowling_pin_icon" },
    { "flame_ball_icon" },
    { "flower_ball_icon" },
    { "ying_yang_frisbee" },
    { "grav_ball_icon" },
    { "sausage_ball_icon" },
    { "silver_platter", "damaged" },
    { "game_ball" },
}

local WEAR_MARKS = {}

-- Two crossed plasters.
function WEAR_MARKS.damaged(c)
    for _, angle in ipairs { -0.7, 0.7 } do
        c:save():translate(116, 116):rotate(angle)
        c:rect(-34, -11, 68, 22, 11):fill("#FFD0A0", color.navy, 3):rect(-10, -8, 20, 16, 3):fill(color.cream):restore()
    end
end

-- A nearly empty gauge.
function WEAR_MARKS.lowammo(c)
    c:rect(82, 118, 68, 28, 9):fill(paint.white, color.navy, 4):rect(86, 122, 16, 20, 5):fill(color.red)
end

local function photograph(itemId)
    local FOV = 20
    local body, glow = require("art.cast.toys").parts(itemId)
    local low, high = mesh.merge({ body, glow }):bounds()
    local size = high - low

    -- Show a flat thing from above, and lean a tall one.
    local function pose(shape)
        shape = shape:move((low + high) * -0.5):rotate(0, size.z > 1.2 * size.x and 62 or 25, 0)
        shape = shape:rotate(size.y < 0.4 * math.min(size.x, size.z) and 48 or 18, 0, 0)
        return shape:rotate(0, 0, size.y > 1.5 * size.x and -38 or 14)
    end
    local parts = { { mesh = pose(body), material = { gloss = 0.4 } } }
    if glow then parts[2] = { mesh = pose(glow), material = { lit = false } } end
    low, high = mesh.merge({ parts[1].mesh, parts[2] and parts[2].mesh }):bounds()
    size = high - low

    local target = (low + high) * 0.5
    local distance = math.max(size.x, size.y) * 0.6 / math.tan(math.rad(FOV / 2))
    local photo = require("portrait").render {
        parts = parts,
        size = SIZE, fov = FOV, target = target, eye = target + vec(0, 0, distance),
    }
    return require("art.cast.studio").outlined(photo, color.navy, 4)
end

for index, ball in ipairs(BALLS) do
    local name, wear = ball[1], ball[2]
    job(name, function()
        local icon = photograph(index - 1)
        picture.write(FOLDER .. name .. ".NIF", icon)
        if wear then
            WEAR_MARKS[wear](icon)
            picture.write(FOLDER .. wear .. "_" .. name .. ".NIF", icon)
        end
    end)
end

job("treats", function()
    for _, treat in ipairs(require "art.hud.treats") do
        paint.write(FOLDER .. "biscuit_" .. treat.colorName .. "_icon.NIF", SIZE, SIZE, function(c)
            paint.biscuit(c, SIZE / 2, SIZE / 2, 132, treat.color)
        end)
    end
end)
