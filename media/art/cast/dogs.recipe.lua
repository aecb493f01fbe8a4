-- The folder of each breed: its model, its clips, and the files that tie them to the game.
local breeds = require "art.cast.dog.breeds"

local DOGS_ON_A_TEAM = 7

local function writeModel(breed)
    local rig = require("art.cast.dog.rig").new(breed)
    require("scene").write(breed.folder .. "/base_idle.nif", require "art.cast.dog.model"(rig))
    for variant = 0, DOGS_ON_A_TEAM do
        require("picture").write(
            ("DogAltTextures/DogFur/%s_mesh_color%d.NIF"):format(breed.folder, variant),
            require "art.cast.dog.coat"(breed, math.max(variant, 1))
        )
    end
end

local function writeAnimation(breed)
    local animation = require "art.cast.animation"
    local folder = breed.folder
    local clips = require "art.cast.dog.clips"(breed, require("art.cast.motion").speeds(breed.size, folder))
    animation.writeSequences(folder .. "/Clips", require("art.cast.dog.rig").new(breed), clips)
    animation.writeActor(folder .. "/Character.kfm", "base_idle.nif", "Clips", clips)
    animation.writeActor(folder .. "/Ui.kfm", "base_idle.nif", "Clips", clips, { "standing_idle", "base_idle" })

    local function overlay(kind, name)
        return { "Entry", Type = kind, ClipName = name, ClipID = clips[name].id, EaseIn = 0.1, EaseOut = 0.2 }
    end
    animation.writeMachine(folder, clips, {
        idle = "DogIdle",
        states = {
            animation.bySpeed("DogRunningOnLand", { "DogStand", "DogTrot", "DogGallop", "DogSprint" }),
            animation.byTerrain("DogRunning", "DogRunningOnLand", "DogSwim"),
            {
                "State",
                Name = "DogCovering",
                Type = "WrapperAnim",
                { "WrapperAnim", { "Anim", Name = "DogRunning" } },
            },
        },
        overlays = { overlay(2, "MouthOpen"), overlay(3, "FullHeadTurn") },
    })

    local sounds =
        { bark = "Play_Bark_" .. breed.size, growl = "Play_Growl", yelp = "Play_Yelp", step = "Play_Step_%s" }
    local modifiers = {
        "MeshModifiers",
        { "Entry", Type = "JERSEYPATCH", Name = "Dog:Emblem" },
        { "Entry", Type = "NUMBERPATCH", Name = "Dog:Number" },
        { "Entry", Type = "DOGJERSEY", Name = "Dog:0Body" },
        { "Entry", Type = "SECONDARY", Name = "Dog:Trim" },
    }
    animation.writeConfiguration(
        folder,
        breed.size,
        sounds,
        { modifiers, require("data.behaviors.slots").configuration }
    )
end

for _, folder in ipairs(breeds.folders()) do
    job(folder .. " model", function() writeModel(breeds.get(folder)) end)
    job(folder .. " clips", function() writeAnimation(breeds.get(folder)) end)
end
