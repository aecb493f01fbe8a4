-- The Flatlands: a plain mown pitch among wheat fields, with nothing in the way. Practice is held here.
local mesh, color = require "mesh", require "lib.color"
local plan, patterns = require "art.fields.plan", require "art.fields.patterns"
local kit = require "art.fields.props.kit"
local nature = require "art.fields.props.nature"
local stadium = require "art.fields.props.stadium"

local function silo()
    return kit.prop {
        kit.striped({ 330, 0, 330, 1500 }, { "#DDE3EA", "#C6CFDA" }, 14),
        kit.turned({ 350, 1500, 290, 1690, 160, 1800, 0, 1840 }, color.red, 14),
    }
end

local function putWindmill(site, x, z)
    site:put(
        kit.prop { kit.cone(420, 250, 1500, color.cream), kit.turned({ 300, 1480, 220, 1700, 0, 1850 }, color.blue) },
        x, z)
    local sail = mesh.merge { kit.box(24, 950, 24, color.wood), kit.box(200, 720, 10, "#FFFFFF"):move(110, 220, 0) }
    local sails = mesh.merge(kit.many(4, function(i) return sail:rotate(0, 0, 90 * i) end))
    site:animate(sails, x, z - 3.6, { lift = 1450 }, kit.spin({ 0, 0, 1 }, 14))
end

local function build(site)
    site:put(stadium.house(1900, 850, 1800, "#D6453A", "#5A6478"), -6, 96)
    site:put(silo(), -21, 98)
    putWindmill(site, 24, 94)
    putWindmill(site, -30, -98)
    site:put(stadium.house(1100, 500, 900, color.cream, color.blue), 14, -92, { turn = 180 })
    site:put(stadium.sign("PLAY BALL", 110, color.blue, color.yellow, 260), 19, 72)
    for _, z in ipairs { -22, 22 } do
        stadium.putStand(site, 36, z, color.blue)
        stadium.putStand(site, -36, z, color.red)
    end
    site:ring(stadium.fence(500, "#FFFFFF"), 5, 0.5, { shadow = false })
    site:scatter({ nature.tree "#4DB040", nature.tree "#7CBF38" }, 34, 5, 45, { room = 3, scale = { 1, 1.6 } })
    site:scatter({ nature.log(190, 95, "#E8C252") }, 22, 12, 60, { room = 3 })
    site:scatter({ nature.bush("#4DB040", color.yellow), nature.flowers "#FFFFFF" }, 50, 1.5, 8, { shadow = false })
end

return {
    name = "The Flatlands",
    colors = { color.blue, color.yellow },
    isLevel = true,
    sky = {
        zenith = "#2F86E8",
        middle = "#8FD0FA",
        horizon = "#DDF1F7",
        clouds = "#FFFFFF",
        ridges = { { color = "#A9D3C0", height = 2.2, roughness = 4 } },
    },
    light = { direction = { -0.45, -0.8, 0.4 }, sun = "#766C58", sky = "#AEB6C2", bounce = "#A0A490" },
    stripes = 0.1,
    surfaces = {
        { terrain = "grass", pattern = patterns.grass "#5CBA3E" },
        {
            terrain = "dirt",
            pattern = patterns.raked "#EBC85A",
            areas = {
                plan.rectangle(82, 40, 70, 70, 4),
                plan.rectangle(-82, -35, 70, 80, 4),
                plan.rectangle(-60, 130, 60, 70, 4),
                plan.rectangle(50, -135, 90, 60, 4),
                plan.rectangle(65, 135, 60, 80, 4),
            },
        },
    },
    build = build,
}
