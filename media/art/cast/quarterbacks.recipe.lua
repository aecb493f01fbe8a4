-- The folder of each quarterback, and the clips that all quarterbacks of one build share.
local roster = require "art.cast.quarterback.roster"

-- A whacker is swung at a ball held in the other hand; the rest throw the ball from their cup.
local LAUNCHERS = {
    { item = "Chuck-It", file = "ChuckIt", ammo = "Ball_Tennis" },
    { item = "Diamond Chuckit", file = "JewelChuckIt", ammo = "Ball_GemFootball" },
    { item = "Guitar", file = "Guitar", ammo = "Ball_DiscoBall", isWhacker = true },
    { item = "Tennis Racket", file = "TennisRacket", ammo = "Ball_Tennis", isWhacker = true },
    { item = "Wiffle Bat", file = "WiffleBat", ammo = "Ball_Baseball", isWhacker = true },
    { item = "Jumbo Bat", file = "JumboBat", ammo = "Ball_Baseball", isWhacker = true },
}

-- The second outfit's file is the one that the game asks for as model 1.
local MODEL_FILES = { "base_idle.nif", "base_idle1.nif" }

local function writeModels(quarterback)
    local model, picture = require "art.cast.quarterback.model", require "picture"
    local rig, folder = require("art.cast.quarterback.rig").new(quarterback.build), quarterback.folder
    for outfit, file in ipairs(MODEL_FILES) do
        require("scene").write(folder .. "/" .. file, model.scene(rig, quarterback, outfit))
    end
    for i = 1, 3 do
        picture.write(
            ("QBAltTextures/%s_face1_color%d.NIF"):format(folder, i),
            require("art.cast.quarterback.faces").picture(quarterback.faces[i])
        )
        for dye, paint in ipairs(quarterback.dyes) do
            picture.write(
                ("QBAltTextures/%s_hair%d_color%d.NIF"):format(folder, i, dye),
                require("art.cast.quarterback.head").dye(paint)
            )
        end
    end
end

local function launcherElements(clips)
    local function overlay(base, over) return { "SeqOverlay", Seq = clips[base].id, Overlay = clips[over].id } end
    local swings =
        { overlay("QBPass", "Swing"), overlay("QBPitchLeft", "ShortSwing"), overlay("QBPitchRight", "ShortSwing") }
    local elements = {
        {
            "NoBallOverlays",
            overlay("QBJog", "FreeArms"),
            overlay("QBRun", "FreeArms"),
            overlay("QBSprint", "FreeArms"),
        },
    }
    for i, launcher in ipairs(LAUNCHERS) do
        elements[i + 1] = {
            "LauncherInfo",
            ItemType = launcher.item,
            Type = launcher.isWhacker and "Whacker" or "ChuckIt",
            { "Attachment", File = launcher.file .. ".nif" },
            { "Ammo", File = launcher.ammo },
            launcher.isWhacker and swings or false,
        }
    end
    return elements
end

local function writeFolder(quarterback)
    local animation = require "art.cast.animation"
    local folder, sequences = quarterback.folder, "../Clips" .. quarterback.build
    local clips, kick = require "art.cast.quarterback.clips"(quarterback.build)
    animation.writeActor(folder .. "/Character.kfm", MODEL_FILES[1], sequences, clips)
    animation.writeActor(
        folder .. "/Ui.kfm",
        MODEL_FILES[1],
        sequences,
        clips,
        { "standing_idle", "base_idle", "ui_start" }
    )
    animation.writeMachine(folder, clips, {
        idle = "QBIdle",
        states = {
            animation.bySpeed("QBMoveOnLand", { "QBStand", "QBJog", "QBRun", "QBSprint" }),
            animation.byTerrain("QBMove", "QBMoveOnLand", "QBSwim"),
        },
    })
    animation.writeConfiguration(folder, quarterback.build, { oof = "Play_Oof", step = "Play_Step_%s" }, {
        {
            "MeshModifiers",
            { "Entry", Type = "PRIMARY", Name = "Human:Primary" },
            { "Entry", Type = "SECONDARY", Name = "Human:Secondary" },
        },
        { "KickAnimData", { "SetupOffsetX", kick.x }, { "SetupOffsetZ", kick.z }, { "MoveSpeed", kick.speed } },
        launcherElements(clips),
    })
end

for _, folder in ipairs(roster.folders()) do
    job(folder .. " model", function() writeModels(roster.get(folder)) end)
    job(folder .. " folder", function() writeFolder(roster.get(folder)) end)
end

for build in pairs(require("art.cast.quarterback.rig").BUILDS) do
    job(build .. " clips", function()
        local rig = require("art.cast.quarterback.rig").new(build)
        local clips = require "art.cast.quarterback.clips"(build, require("art.cast.motion").speeds(build))
        require("art.cast.animation").writeSequences("Clips" .. build, rig, clips)
    end)
end
