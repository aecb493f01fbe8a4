-- Who lives on a field, and where they walk: roaming creatures, rides and the season's item boxes.
local routes = require "art.fields.routes"

local FIRST_ID = 16

local function addCharacter(site, model, regions, spawnBehavior)
    local id = FIRST_ID + #site.characters
    local node = routes.dominion(id, regions, spawnBehavior)
    node.extra.ModelType, node.extra.Name = model, model
    table.insert(site.characters, node)
    return id
end

return function(Site)
    -- A creature that strolls round a ring of points, stopping at every other one.
    function Site:roamer(model, points)
        local stops = {}
        for i, at in ipairs(points) do
            stops[i] = { at[1], at[2], behavior = i % 2 == 0 and "Pause" or nil }
        end
        addCharacter(self, model, { routes.region(0, self.ground, stops, true) })
    end

    -- A ride that shuttles between two points, and waits at each for a rider. Returns its id.
    function Site:shuttle(model, line)
        local region = routes.region(0, self.ground, line)
        region.extra.PingPong = true
        for _, stop in ipairs(region) do
            stop.extra.Reverse, stop.extra.Behaviors = true, "EndRide|WaitForRider"
        end
        return addCharacter(self, model, { region }, "WaitForRider")
    end

    -- The game fills the spots of the first region first: those beside the middle of the field.
    function Site:placeItemBoxes()
        local regions = {}
        for region, x in ipairs { 9.5, 6, 24.5 } do
            local spots = {}
            for i, z in ipairs { -38, -14, 14, 38 } do
                z = z + 3 * region
                spots[i] =
                    { (i % 2 == 0 and x or -x) + (self.place.corridor and x < 20 and self.place.corridor(z) or 0), z }
            end
            regions[region] = routes.region(region - 1, self.ground, spots)
            for _, waypoint in ipairs(regions[region]) do
                waypoint.extra.Next, waypoint.extra.Prev = -1, -1
            end
        end
        addCharacter(self, "Pickup", regions)
    end
end
