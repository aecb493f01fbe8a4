-- Dressing the quarterback.
local roster, wardrobe = import "roster", import "wardrobe"

local function rack(title, icon, word, first, last, owned, key)
    return { title = title, icon = icon, first = first, last = last, owned = owned, worn = "Current" .. word,
        command = key,
        name = function(item)
            return _root[word .. "Name" .. item + 1]
        end }
end

wardrobe.run(function()
    return "QB", roster.name(_root.eQBId), {
        rack("Outfit", "shirt", "Outfit", 0, 1, "AvailOutfits", "QBCO"),
        rack("Hair Style", "hair", "Hair", 1, 3, "AvailHair", "QBCHR"),
        rack("Hair Color", "star", "HairColor", 1, 3, nil, "QBCHC"),
        rack("Hat", "hat", "Head", 0, 3, "AvailHead", "QBCHD"),
        rack("Face", "glasses", "Face", 0, 3, "AvailFace", "QBCFC"),
        rack("Shoes", "shoe", "Feet", 1, 3, "AvailFeet", "QBCFT"),
    }
end)
