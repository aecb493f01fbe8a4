-- The banks of each character and each field.
local bank, noises, score, sound = require "sound.bank", require "sound.noises", require "sound.score", require "sound"
local ambience, breeds = require "sound.ambience", require "art.cast.dog.breeds"
local tunes, voices = require "sound.tunes", require "sound.voices"

local HIGH_VOICES = { Vivian = 215, Tiffy = 260, Roxy = 200, Leilani = 220, Hana = 235, Zorp = 380, Dash = 180 }
local LOW_VOICE = 125

for _, folder in ipairs(breeds.folders()) do
    bank(folder, function(dog)
        -- The deeper the chest, the deeper the voice.
        local pitch = 340 * (18 / breeds.get(folder).chest) ^ 1.3
        dog:add(folder .. "_Bark", { voices.bark(pitch, 1), voices.bark(pitch, 2), placed = true, spread = 0.05, level = "loud" })
        dog:add(folder .. "_Hurt", { voices.yelp(pitch), placed = true, spread = 0.08, level = "quiet" })
    end)
end

for folder, call in pairs(tunes.QUARTERBACKS) do
    local instrument, notes = table.unpack(call)
    local pitch = HIGH_VOICES[folder] or LOW_VOICE

    bank(folder, function(quarterback)
        quarterback:add(folder, score.sting(instrument, notes))
        quarterback:add(folder .. "_ball", score.sting(instrument, notes, 200))
        quarterback:add(folder .. "_Bark", { voices.hut(pitch), placed = true, spread = 0.05 })
        quarterback:add(folder .. "_Hurt", { voices.oof(pitch), placed = true, spread = 0.08 })
    end)

    -- Loaded while this quarterback's team defends.
    bank(folder .. "Def", function(defense)
        defense:addMusic("Def_Catch_Ball_Music", tunes.turnover(instrument), { level = "background" })
        defense:addMusic("Def_Touchdown_Music", tunes.touchdown(instrument), {})
    end)

    bank(folder .. "End", function(result)
        local fanfare = score.play { tempo = 160, { instrument, notes, times = 2 }, { "timpani", "C3:4 G2 C3 G2 C3" } }
        result:add(folder .. "_Win", { fanfare, level = "loud" })
        result:add(folder .. "_Lose", score.sting(instrument, "G4:3 F#4 F4 E4:8", 120))
    end)
end

for folder, makeLoop in pairs(ambience) do
    bank(folder, function(field)
        field:add("Ambience", { makeLoop(), loop = true, level = "ambience" })
        field:add(folder, sound.mix { voices.cheer(2.5):level(-20), { noises.again(voices.bark(340, 1), { 0, 0.22 }):level(-22), at = 0.8 } })
    end)
end
