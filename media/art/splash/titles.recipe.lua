-- On the title screen the quarterbacks take turns at a game of fetch, each with a dog of their own.
local roster = require "art.cast.quarterback.roster"

-- By quarterback. The game dresses the dog as this breed, and never shows the thirteenth pair.
local DOGS = {
    "ScottishTerrier", "StandardPoodle", "Collie", "GoldenRetriever", "AmericanBulldog", "JackTerrier", "Boxer", "Labrador",
    "SaintBernard", "GreatDane", "AlienDog2", "Chihuahua", false, "Rottweiler",
}

local THROW, CATCH, OVER = 3.1, 4.75, 11.2
local RELEASE_SHARE = 0.45

local function quarterbackScript(clips)
    return {
        { 0, "QBRun", 480, 0 },
        { 0.7, "ui_start", 205, 10, -15 },
        { 2.2, "standing_idle", 205, 10, -35 },
        { THROW, "QBPass", 205, 10, -150 },
        { THROW + clips.QBPass.seconds, "standing_idle", 205, 10, -110 },
        { CATCH + 0.2, "QBCelebrate", 205, 10, -15 },
        { 8.85, "standing_idle", 205, 10, -30 },
        { 10.2, "QBRun", 205, 10 },
        { OVER, "QBRun", 650, -10 },
    }
end

local DOG_SCRIPT = {
    { 0, "DogGallop", 560, 110 },
    { 0.95, "DogIdle", 50, 60, 20 },
    { 1.8, "DogBarkAtLine", 50, 60, 60 },
    { 2.4, "DogOffenseReadyAtLine", 50, 60, 60 },
    { THROW + 0.15, "DogGallop", 50, 60 },
    { CATCH - 0.3, "InAirRegular", -90, -560, leap = 95 },
    { CATCH + 0.3, "DogGallop", -130, -800 },
    { CATCH + 0.6, "DogGallop", 20, -790 },
    { 6.9, "DogCelebrate", 50, 60, 10 },
    { 9.0, "DogHoldBall", 50, 60, 25 },
    { 10.1, "DogGallop", 50, 60 },
    { OVER, "DogGallop", 650, 110 },
}

local function ballNode(thrower, fetcher, release)
    local track = { position = {}, rotation = {} }
    for index, frame in ipairs(thrower.frames) do
        local time = frame.time
        local place, heading = (time < release and thrower or fetcher):grip(time)
        local rotation = { 0, heading + (time < release and 0 or 90), 0 }
        if time >= release and time < CATCH then
            local share = (time - release) / (CATCH - release)
            place = thrower:grip(release):lerp(fetcher:grip(CATCH), share) + vec(0, 760 * share * (1 - share), 0)
            rotation = { 90 * share - 45, -150, 900 * share }
        end
        track.position[index], track.rotation[index] = { time, place }, { time, rotation }
    end
    return { mesh = require("art.cast.toys").ball(0), material = { gloss = 0.25 }, animation = track }
end

local function write(quarterback, breed)
    local Performer, stage = require "art.splash.performer", require "art.splash.stage"
    local clips = require "art.cast.quarterback.clips" (quarterback.build)
    local thrower = Performer.new(require("art.cast.quarterback.rig").new(quarterback.build), clips, quarterbackScript(clips))
    local fetcher = Performer.new(require("art.cast.dog.rig").new(breed), require "art.cast.dog.clips" (breed), DOG_SCRIPT)
    require("scene").write("Splash/Title_" .. quarterback.folder .. ".nif", stage.scene("Fetch", {
        fetcher:node(require "art.cast.dog.model" (fetcher.rig), 30 + breed.length * 0.7),
        thrower:node(require("art.cast.quarterback.model").scene(thrower.rig, quarterback, 1), 52),
        ballNode(thrower, fetcher, THROW + RELEASE_SHARE * clips.QBPass.seconds),
    }))
end

for index, folder in ipairs(roster.folders()) do
    if DOGS[index] then
        job(folder, function() write(roster.get(folder), require("art.cast.dog.breeds").get(DOGS[index])) end)
    end
end
