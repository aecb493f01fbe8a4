-- Both halves of the playbook, with every mirrored play written out: { Offense = half, Defense = half }.
-- A half has `formations`, and a list of plays for each of `book.LISTS`.
local book = { LISTS = { "Run", "Pass", "Special", "Kickoff" } }

local OPPOSITES = { WR1 = "WR2", WR2 = "WR1", DB1 = "DB2", DB2 = "DB1" }

local function mirrorWord(word) return OPPOSITES[word] or (word:gsub("Right", "Left")) end

local function mirrored(value)
    if type(value) == "string" then return mirrorWord(value) end
    if type(value) ~= "table" then return value end
    local image = {}
    for key, part in next, value do image[mirrored(key)] = mirrored(part) end
    if type(image[1]) == "number" then image[1] = -image[1] end
    return image
end

local function withMirrors(half)
    for _, list in ipairs(book.LISTS) do
        local plays = {}
        for _, play in ipairs(half[list]) do
            if play.mirror then
                plays[#plays + 1] = mirrored(play)
                plays[#plays].name = play.mirror
            end
            plays[#plays + 1] = play
        end
        half[list] = plays
    end
    return half
end

book.Offense = withMirrors(require "data.playbook.offense")
book.Defense = withMirrors(require "data.playbook.defense")

return book
