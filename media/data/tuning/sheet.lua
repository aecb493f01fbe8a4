-- Writes a designer's table as an XML file. A key is an element, or an attribute when it starts with "_"; a list
-- repeats its element. Elements come out in alphabetical order.
--
-- In tuning files lengths are in yards, angles in degrees and times in seconds. A text such as "x1.1", "+2",
-- "sub2", "max5" or "min5" changes the value that earlier files gave.
local xml = require "lib.xml"

local sheet = {}

local function elements(name, value)
    if type(value) ~= "table" then return { name, tostring(value) } end
    local element = value[1] == nil and { name } or {}
    for key, item in pairs(value) do
        if type(key) == "number" then
            element[key] = elements(name, item)
        elseif key:sub(1, 1) == "_" then
            element[key:sub(2)] = item
        else
            element[#element + 1] = elements(key, item)
        end
    end
    return element
end

function sheet.write(path, rootName, contents)
    xml.write(path, elements(rootName, contents))
end

function sheet.writeTuning(path, characterTuning, generalData)
    sheet.write(path, "TuningData",
        { _Type = "TuningData", _Version = 1, CharacterTuning = characterTuning, GeneralData = generalData })
end

function sheet.times(factor) return ("x%.4g"):format(factor) end
function sheet.plus(amount) return ("+%.4g"):format(amount) end
function sheet.atMost(limit) return ("max%.4g"):format(limit) end

-- One table with the contents of all; later ones win.
function sheet.merge(...)
    local merged = {}
    for _, layer in ipairs { ... } do
        for key, value in pairs(layer) do
            local both = type(value) == "table" and type(merged[key]) == "table"
            merged[key] = both and sheet.merge(merged[key], value) or value
        end
    end
    return merged
end

return sheet
