-- The shared layers of behaviour data. A character's own file lies over that of its size, which lies over that
-- of its kind; all the trees are in the last.
local xml = require "lib.xml"

local SIZES = { "Small", "Medium", "Large", "QBShort", "QBMedium", "QBTallThin", "QBTallPortly", "NPC" }

local function each(map, element)
    local elements = {}
    for key, value in pairs(map or {}) do elements[#elements + 1] = element(key, value) end
    return elements
end

local function writeLayer(folder, sections)
    xml.write(folder .. "/BehaviorData.xml", { "BehaviorData", Type = "Behavior", Version = 1, sections })
end

local function writeKind(folder, kind)
    writeLayer(folder, {
        { "Behaviors", each(kind.trees, function(name, tree)
            tree.Name = name
            return tree
        end) },
        { "DefaultBehavior", Name = kind.default },
        { "Traversal", Name = kind.traversal },
        { "PlayStateBehaviorTransitions", each(kind.transitions, function(state, name)
            return { "Transition", PlayState = state, BehaviorName = name }
        end) },
        { "MsgTriggeredBehs", each(kind.messages, function(message, name)
            return { "Entry", Msg = message, Behavior = name }
        end) },
        { "ObstacleBehaviorRegistration", each(kind.obstacles, function(tag, name)
            return { "Registration", Tag = tag, Name = name }
        end) },
        { "Tackle", { "KnockbackBehaviors", each(kind.knockbacks, function(key, name)
            return { "Knockback", Key = key, BehaviorName = name }
        end) } },
    })
end

writeKind("CoreDataDog", require "data.behaviors.dog")
writeKind("CoreDataHuman", require "data.behaviors.quarterback")
writeKind("CoreDataNPC", require "data.behaviors.npc")
for _, size in ipairs(SIZES) do writeLayer("Size" .. size, false) end
