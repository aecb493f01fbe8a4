-- The twenty breeds, one file each in breeds/ that is named for the breed's folder. Lengths are in the game's units,
-- except those of the face, which count in head radii.
--
--     leg, length       the shoulder's height, and from there back to the hip
--     chest, waist      the radii of the barrel
--     limb, neck, head  the legs' radius, the neck's length, the skull's radius
--     snout             { length, radius }; `jowls` hang beside it, `eyes` scales the eyes
--     ears, tail        { style, size [, colour] }
--     coats             the main colour, in the variants that teammates of one breed take in turn
--     marks             { marking, colour }, painted in order
--     fluff             longer fur, by name; a colour, or true for the coat's own
--     mood              the brows' slant in degrees: stern above 0, soft below
--
-- A job that draws one breed asks for that breed alone, so that a change to one breed rebuilds only its own files.
local breeds = {}

--- The breeds' folders, from the names of their files alone.
function breeds.folders()
    local folders = {}
    for _, file in ipairs(media.list "art/cast/dog/breeds") do
        folders[#folders + 1] = assert(file:match "^(%w+)%.lua$", file)
    end
    return folders
end

--- The breed of that folder, with its `folder`.
function breeds.get(folder)
    local breed = require("art.cast.dog.breeds." .. folder)
    breed.folder = folder
    return breed
end

return breeds
