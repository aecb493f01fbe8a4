-- The buttons and panels of the match's screens. Each is drawn at about the size that it has on a 1024 by 768
-- screen; several fill only a part of their rectangle.
local color, picture = require "lib.color", require "picture"
local paint, coin = require "art.hud.paint", require "art.hud.coin"

local PLAYER_COLORS = { color.blue, color.red, "#E8A317", "#8E44C9" }

-- A dialogue's rectangle is 819 wide, of which this much is in the middle of the screen.
local DIALOGUE_WIDTH, DIALOGUE_SHOWN = 819, 716
local MARGIN = 6

local function dialogue(path, height, shownHeight, look)
    paint.write(path, DIALOGUE_WIDTH, height, function(c)
        paint.window(c, MARGIN, MARGIN, DIALOGUE_SHOWN - 2 * MARGIN, shownHeight - 2 * MARGIN, look)
        local middle = MARGIN + look.headerHeight / 2 + 1
        paint.paw(c, DIALOGUE_SHOWN - 52, middle, look.headerHeight * 0.6, 0.3):fill(color.alpha(paint.white, 0.45))
    end)
end

job("buttons", function()
    paint.write("HUD/WhiteBlock.NIF", 4, 4, function(c) c:paint(paint.white) end)
    paint.write("HUD/button.NIF", 256, 88, function(c) paint.plate(c, 6, 6, 244, 76, 30, "#58BEF5", 4.5) end)
    paint.write("HUD/button_over.NIF", 256, 88, function(c) paint.plate(c, 6, 6, 244, 76, 30, "#FFF0A0", 4.5) end)
    paint.write("HUD/close_btn.NIF", 64, 64, function(c)
        c:circle(30, 34, 22):fill(paint.shaded(color.red, 12, 56), color.navy, 4)
        c:path("M 22 26 L 38 42 M 38 26 L 22 42"):stroke(paint.white, 6)
    end)
    paint.write("HUD/PawPrint.NIF", 64, 64, function(c)
        paint.paw(c, 32, 33, 54, -0.2):fill(paint.shaded(color.orange, 6, 58), color.navy, 3)
    end)
end)

job("coin flip", function()
    local tall = { body = color.cream, header = color.blue, headerHeight = 54 }
    dialogue("HUD/CoinflipPanels/panel_height4.NIF", 768, 432, tall)
    dialogue("HUD/CoinflipPanels/panel_height2.NIF", 768, 352, tall)

    -- The short one carries both dark and white text.
    dialogue("HUD/CoinflipPanels/panel_height1.NIF", 768, 216, { body = "#74C8F5", header = color.blue, headerHeight = 50 })

    paint.write("HUD/blue_bar.NIF", 1024, 77, function(c, width)
        c:rect(0, 6, width, 62):fill(paint.shaded(color.blue, -20, 68), color.navy, 5)
        c:rect(0, 6, width, 3):rect(0, 65, width, 3):fill(color.yellow)
        paint.bone(c, width / 2, 37, 64):fill(color.cream, color.navy, 3)
    end)
    paint.write("HUD/Coin_Player.nif", 256, 62, function(c) paint.plate(c, 20, 5, 216, 54, 26, "#2B4478", 3) end)
    picture.write("HUD/ZudOveHeads.NIF", coin.heads())
    picture.write("HUD/ZudOveTails.NIF", coin.tails())
end)

job("players", function()
    local function radioBall(path, base)
        paint.write(path, 48, 54, function(c)
            c:circle(24, 19, 15):fill(paint.shaded(base, 4, 34), color.navy, 3)
            paint.paw(c, 24, 19, 19):fill(paint.white)
        end)
    end
    for player, base in ipairs(PLAYER_COLORS) do
        local look = { body = color.cream, header = base, headerHeight = 45 }
        dialogue(("HUD/JoinGame/join_game_minipanel_p%d.NIF"):format(player), 384, 232, look)
        look.headerHeight = 56
        dialogue(("HUD/JoinGame/join_game_panel_p%d.NIF"):format(player), 480, 390, look)
        radioBall(("HUD/Options/OptionsCursor_Ball_P%d_Enabled.NIF"):format(player), base)
    end
    radioBall("HUD/Options/OptionsCursor_Ball_P1_Disabled.NIF", "#9AA0AC")
end)

job("reports", function()
    paint.write("HUD/panel_simple.NIF", 921, 691, function(c)
        paint.window(c, MARGIN, 72, 921 - 2 * MARGIN, 606, { body = "#DDF0FC", header = color.blue, headerHeight = 68 })
    end)

    -- The game tints it gold, and writes in white on it.
    paint.write("HUD/gradient.NIF", 64, 4, function(c) c:paint(Canvas.linear(0, 0, 64, 0, "#1C3287", "#2A70FF", "#1C3287")) end)
    paint.write("HUD/halftime_trim.NIF", 4, 6, function(c) c:paint(paint.shaded(color.yellow, 0, 6)) end)

    paint.write("HUD/halftime_panel.NIF", 819, 576, function(c)
        local look = { body = "#173A78", pattern = paint.white, header = color.blue, headerHeight = 58 }
        paint.window(c, MARGIN, MARGIN, 819 - 2 * MARGIN, 556, look)
        c:rect(90, 86, 639, 74, 37):fill(color.cream, color.navy, 3)
    end)
end)

job("treats and balls", function()
    local folder = "HUD/TreatandSpecialBall/"
    paint.write(folder .. "trans.nif", 4, 4, function(c) c:paint(paint.black) end)
    paint.write(folder .. "treat_panel_256.NIF", 460, 432, function(c)
        paint.window(c, MARGIN, MARGIN, 448, 414, { body = color.cream, header = color.blue, headerHeight = 50 })
        for _, x in ipairs { 124, 334 } do
            for _, y in ipairs { 161, 328 } do
                c:circle(x, y, 72):fill(Canvas.radial(x, y, 72, paint.white, "#CDEBFC"), color.sky, 4)
            end
        end
    end)
    paint.write(folder .. "treat_panel_bottom.NIF", 460, 94, function(c)
        c:rect(MARGIN, 4, 448, 84, 24):fill(paint.shaded("#1F4E9E", -40, 88), color.navy, 4)
    end)
end)
