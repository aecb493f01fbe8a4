-- The thirteen fields. Each is described in places/<folder>.lua; see "Fields" in docs/media.md.
for _, file in ipairs(media.list "art/fields/places") do
    local folder = file:match "([%w_]+)%.lua$"
    job(
        folder,
        function()
            require "art.fields.folder".write(folder, require("art.fields.places." .. folder))
        end
    )
end
