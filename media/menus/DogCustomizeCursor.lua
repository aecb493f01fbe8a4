-- Dressing all the dogs of one of the team's two breeds.
local wardrobe = import "wardrobe"

local function rack(letter, title, icon, word, last, key)
    return { title = title, icon = icon, first = 0, last = last, owned = "Avail" .. word,
        worn = "Current" .. letter .. word, command = letter .. key,
        name = function(item)
            return _root[word .. "Name" .. item]
        end }
end

wardrobe.run(function()
    local letter = _root.eDog == 0 and "A" or "B"
    return "Dog" .. letter, letter == "A" and "First Breed" or "Second Breed", {
        rack(letter, "Hat", "hat", "Hat", 6, "DOGCHD"),
        rack(letter, "Jersey", "shirt", "Jersey", 3, "DOGCJR"),
        rack(letter, "Collar", "collar", "Collar", 6, "DOGCCL"),
        rack(letter, "Boots", "shoe", "Feet", 3, "DOGCFT"),
    }
end)
