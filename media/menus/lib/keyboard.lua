-- Typing a name, with the real keys or with the pointer.
local theme, ui, widgets = import "theme", import "ui", import "widgets"

local keyboard = { text = "" }

local ROWS = { "1234567890", "QWERTYUIOP", "ASDFGHJKL'", "ZXCVBNM-." }
local MAX_LENGTH = 15

local function type_character(character)
    local is_wanted = character:find "^[%w'. -]$" and (character ~= " " or keyboard.text ~= "")
    if is_wanted and #keyboard.text < MAX_LENGTH then
        keyboard.text = keyboard.text .. character
        ui.sound "Keypress"
    else
        ui.sound "Error"
    end
end

local function erase()
    keyboard.text = keyboard.text:sub(1, -2)
    ui.sound "Keypress"
end

--- Takes a real key.
function keyboard.key(key)
    if key == "backspace" then
        erase()
    elseif #key == 1 then
        type_character(key)
    end
end

function keyboard.why_unfinished()
    return keyboard.text == "" and "Type a name first" or nil
end

local function key_button(id, label, x, y, width, action)
    widgets.button { id = id, label = label, x = x, y = y, width = width, height = 48, colour = theme.sky,
        sound = false, hover_sound = "Keyover", action = action }
end

local function name_box(x, y)
    local text, has_caret = keyboard.text, ui.time % 1 < 0.6
    ui.picture(ui.key("name", text, has_caret), x, y, 500, 70, function(c)
        local style = { font = "display", size = 34, align = "center", width = 440 }
        c:rect(-240, -28, 480, 56, 14):fill(theme.white, theme.navy, 3)
        c:text(text, 0, 0, style):fill(theme.navy)
        if has_caret then
            c:rect(Canvas.measure(text, style) / 2 + 4, -17, 4, 34, 2):fill(theme.orange)
        end
    end)
end

--- The name and the keys, centred on x, from y down over 350 units.
function keyboard.show(x, y)
    name_box(x, y)
    for row, letters in ipairs(ROWS) do
        for column = 1, #letters do
            local letter = letters:sub(column, column)
            local key_x = widgets.cell(column, #letters, #letters, x, 0, 66, 0)
            key_button("key" .. letter:byte(), letter, key_x, y + 14 + row * 58, 56, function()
                -- A word begins with a capital.
                type_character(keyboard.text:find "[^ ]$" and letter:lower() or letter)
            end)
        end
    end
    key_button("space", "Space", x - 92, y + 304, 340, function()
        type_character " "
    end)
    key_button("erase", "Erase", x + 178, y + 304, 168, erase)
end

return keyboard
