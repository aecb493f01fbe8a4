-- The three control schemes. They share the buttons and differ in how a runner is steered: toward the pointer,
-- by the side of the screen that the pointer is on, or in steps by flicks.
local sheet = require "data.tuning.sheet"

local LEFT, RIGHT, MIDDLE = "BUTTON_A", "BUTTON_B", "BUTTON_MIDDLEMOUSE"

local function button(name, state, ...)
    return {
        _Type = "Single",
        Button = { Name = name, Event = "BUTTONSTATE_" .. state },
        TriggerStates = { State = { ... } },
    }
end

local BUTTONS = {
    button(LEFT, "PRESSED", "PLAYSELECT_SELECT", "KICKMETER_SELECT", "BALL_HELD", "PLAYER_SNAP", "PLAYER_PASS"),
    button(LEFT, "DOWN", "SPECIAL_MODIFIER"),
    button(RIGHT, "PRESSED", "PLAYSELECT_BACK", "CANCEL_TREAT"),
    button(RIGHT, "DOWN", "PLAYER_SLOW", "SHOWPLAY_OVERLAYS"),
    button(MIDDLE, "PRESSED", "ACTIVATE_TREAT", "PLAY_RESET"),
    button("BUTTON_ALT", "PRESSED", "ACTIVATE_TREAT"),
    button("BUTTON_SPACE", "PRESSED", "CHARACTER_SELECT_ADVANCE"),
    button("BUTTON_ESCAPE", "PRESSED", "PAUSE_GAME"),
}

-- Fires once when the mouse passes a speed, in counts a frame, and again only after it has slowed down.
local function flick(axis, speed, trigger)
    local forward = speed > 0
    return {
        _Type = "Interval",
        WindowTime = 36000, -- a resting mouse has begun the gesture, and may rest for as long as it likes
        [axis] = {
            StartThreshold = speed / 2, TriggerStartAbove = tostring(not forward),
            EndThreshold = speed, TriggerEndAbove = tostring(forward),
        },
        TriggerStates = { State = trigger },
    }
end

-- Holds while the mouse is some 80 counts to one side of where it was at the snap, like a stick.
local function lean(direction, sign, trigger)
    local low, high = math.min(9 * sign, 90 * sign), math.max(9 * sign, 90 * sign)
    return {
        _Type = "Tilt", Direction = direction, SmoothValue = 1, ZeroFromLow = tostring(sign > 0),
        DetectionLowAngle = low, DetectionHighAngle = high, AnalogLowAngle = low, AnalogHighAngle = high,
        TriggerStates = { State = trigger },
    }
end

local MOTIONS = {
    flick("MouseDX", -14, "PLAYER_IMPULSE_LEFT"),
    flick("MouseDX", 14, "PLAYER_IMPULSE_RIGHT"),
    flick("MouseDY", -14, "PLAYER_IMPULSE_UP"),
    flick("MouseDY", 14, "PLAYER_IMPULSE_UP"),
    flick("MouseDY", -16, "PLAYER_PUNT"),
    lean("ROLL", -1, "QB_MOVE_LEFT"),
    lean("ROLL", 1, "QB_MOVE_RIGHT"),
    lean("PITCH", -1, "QB_MOVE_UP"),
    lean("PITCH", 1, "QB_MOVE_DOWN"),
}

local function side(low, high, trigger)
    return {
        _Type = "Window",
        IR_X = { LowValue = low, HighValue = high, ActivationTime = 0, DeactivateTime = 0 },
        TriggerStates = { State = trigger },
    }
end

local function writeScheme(file, pointerWindows)
    sheet.write(file, "Controls", { Buttons = { ButtonEvent = BUTTONS }, Motions = { Motion = MOTIONS }, IRs = pointerWindows })
end

writeScheme("Mouse Pointer.xml")
writeScheme("IR Controls.xml", { IR = { side(-2, -0.06, "PLAYER_MOVE_LEFT"), side(0.06, 2, "PLAYER_MOVE_RIGHT") } })
writeScheme("Gesture Controls.xml")
