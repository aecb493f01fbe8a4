-- Collects a bank's events. Every sound is brought to the level of its kind here, so that they all match.
local sound = require "sound"

local Bank = {}
Bank.__index = Bank

--- In dB below full scale.
local LEVELS = { faint = -34, quiet = -26, normal = -21, loud = -17, music = -20, background = -23, ambience = -30 }

--- Within this distance a sound on the field is at full volume. The camera is seldom closer.
local NEAR = 1400

--- Adds "Play_<name>" and "Stop_<name>". The description lists the variants, and may have `level`, `loop`,
--- `music`, `spread` (of the pitch) and `placed` (heard from where it happens).
function Bank:add(name, description)
    if type(description) ~= "table" then description = { description } end
    local play = { loop = description.loop, music = description.music, spread = description.spread, near = description.placed and NEAR or nil }
    for index, variant in ipairs(description) do
        local levelled = variant:level(LEVELS[description.level or "normal"])
        play[index] = description.loop and levelled or levelled:trim()
    end
    self.events["Play_" .. name] = self.events["Play_" .. name] or {}
    table.insert(self.events["Play_" .. name], play)
    self.events["Stop_" .. name] = { { kind = "stop", target = "Play_" .. name, fade = description.music and 0.35 or 0.1 } }
end

function Bank:addAll(descriptions)
    for name, description in pairs(descriptions) do self:add(name, description) end
end

function Bank:addMusic(name, tune, options)
    self:add(name, { tune, music = true, loop = options.loop, level = options.level or "music" })
end

--- Declares a job that writes SoundBanks/<name>.bnk with what the function adds.
return function(name, fill)
    job(name, function()
        local bank = setmetatable({ events = {} }, Bank)
        fill(bank)
        sound.writeBank("SoundBanks/" .. name .. ".bnk", bank.events)
    end)
end
