-- The fourteen quarterbacks, one file each in roster/ that is named for the quarterback's folder. Every list of items
-- is in the order of the menus' names.
--
--     build      the size class, which chooses the skeleton and the clips
--     face       nose (its size), chin, mood (the brows' slant), iris, brows, lips, lashes, whiskers
--     outfits    two of { sleeves, legs (0 to 1), top, bottom } with a jacket, bib, skirt, belt or extras;
--                FIRST and SECOND are the team's colours
--     hair       three styles, and a fourth where a hood or hat replaces them;  dyes  their three colours
--     hats       three of { builder in art.cast.hats, arguments... }
--     faces      three of { painter in art.cast.quarterback.faces, arguments... }
--     shoes      three of { style, colour, trim }
--     team       the colours of portraits, and the end zone's motif
--
-- A job that draws one quarterback asks for that one alone, so that a change to one rebuilds only its own files.
local roster = {}

--- The folders, in the order of the quarterbacks' ids.
local FOLDERS = {
    "Milo", "Vivian", "Tiffy", "Kai", "Roxy", "Bobo", "Dash",
    "Leilani", "Bjorn", "Hana", "Zorp", "Axel", "Alfonse", "Corwin",
}

function roster.folders() return { table.unpack(FOLDERS) } end

--- The quarterback of that folder, with its `folder`.
function roster.get(folder)
    local quarterback = require("art.cast.quarterback.roster." .. folder)
    quarterback.folder = folder
    return quarterback
end

return roster
