-- Turns the description of a place into the files of a field's folder.
local scene, picture = require "scene", require "picture"
local color, xml = require "lib.color", require "lib.xml"
local plan = require "art.fields.plan"
local Site = require "art.fields.site"
local sky = require "art.fields.sky"
local markings, collision = require "art.fields.markings", require "art.fields.collision"
local scripts, postcard = require "art.fields.scripts", require "art.fields.postcard"

local VISIBILITY = 520 -- yards at which the haze hides everything
local BALL_SPOT_HALF_WIDTH = 2 -- yards either side of the corridor's centre
-- In the menus the teams stand on this point of the backdrop, and the camera looks along -z.
local MENU_STAGE = vec(35, 84, -577)

local folder = {}

local function config(place)
    local terrains = { "TerrainTranslation" }
    for i, surface in ipairs(place.surfaces) do
        terrains[i + 1] = { "Terrain", FieldCode = i - 1, Type = plan.terrain[surface.terrain] }
    end
    local haze = color.rgba(place.sky.horizon)
    return {
        "Config",
        Type = "FieldConfig",
        Version = 2,
        {
            "Field",
            File = "Field.nif",
            FDLHeightCheckOffset = 0.1,
            CorrPlayOffset = markings.CORRIDOR_HALF_WIDTH - BALL_SPOT_HALF_WIDTH,
        },
        { "Collision", File = "Collision.nif" },
        { "Sky", File = "Sky.nif" },
        { "Lighting", File = "Lighting.nif" },
        { "Water", File = place.sea and "Water.nif" or "" },
        { "Welcome", Time = 1 },
        {
            "Fog",
            Enabled = 1,
            Dist = (place.sky.visibility or VISIBILITY) * plan.YARD,
            { "Color", { haze[1], haze[2], haze[3] } },
        },
        terrains,
    }
end

-- The game draws the groups in the order of their names. Props come before the ground, which they then spare.
local function drawnGroups(site)
    local place, ground = site.place, site.ground
    local goals = markings.goals(site)
    return {
        { name = "DO_0_Scenery", children = site:sceneryNodes() },
        { name = "DO_1_Ground", children = ground:nodes() },
        { name = "DO_2_Stencils", children = site.decals },
        { name = "DO_3_Endzone", children = markings.endZones(ground) },
        { name = "DO_4_Logo", children = markings.logos(ground) },
        {
            name = "DO_5_Paint",
            { name = "Paint", children = markings.paint(place, ground) },
            site.shadows:node(place.light.shade or 0.34),
        },
        { name = "DO_6_HADES" },
        { name = "DO_7_CHAR" },
        { name = "DO_8_HEAVEN" },
        {
            name = "DO_9_Overhead",
            { name = "Goals", children = goals },
            { name = "QmParticleGroup", extra = { UpdateMe = true }, children = site.particles },
        },
    }
end

-- The place as the menus show it behind the teams, seen from the south half.
local function backdrop(site, groups, skyNode, sea)
    local spot = site.ground:point(table.unpack(site.place.menuSpot or { 0, 12 }))
    return {
        name = "Backdrop",
        {
            name = "Place",
            rotation = { 0, 180, 0 },
            position = MENU_STAGE + spot * vec(1, -1, 1),
            skyNode,
            sea or false,
            { name = "Lights", children = sky.lights(site.place.light) },
            { name = "Field", children = groups },
        },
    }
end

function folder.write(name, place)
    local site = Site.new(place)
    place.build(site)
    site:placeItemBoxes()
    local groups, skyNode, sea = drawnGroups(site), sky.node(place.sky), site.ground:seaNode()

    local function write(file, node) scene.write(name .. "/" .. file, node) end
    write(
        "Field.nif",
        {
            name = name,
            children = groups,
            markings.flags(place, site.ground),
            { name = "QmAI_Group" },
            { name = "QmCameraGroup", scripts.kickOffCamera() },
            { name = "QmObstacleGroup", children = site.obstacles },
            { name = "QmNPC_Group", children = site.characters },
            { name = "QmSoundGroup", { name = "Ambience", extra = { SoundName = "Ambience" } } },
        }
    )
    write("Collision.nif", collision.node(site))
    write("Sky.nif", skyNode)
    write("Lighting.nif", { name = "Lighting", children = sky.lights(place.light) })
    if sea then write("Water.nif", { name = "Water", sea }) end
    write("ui.nif", backdrop(site, groups, skyNode, sea))
    postcard.write(name, { skyNode, sea or false, children = groups }, place)
    picture.write(name .. "/FirstdownOverlay.NIF", Canvas.new(4, 4):paint(place.lineToGain or "#FFE81F"))
    xml.write(name .. "/Config.xml", config(place))
    scripts.write(name, site.ground)
end

return folder
