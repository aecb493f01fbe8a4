-- The plain files of this folder go into the media folder as they are.
for _, file in ipairs(media.list("data")) do
    if not file:find("%.lua$") then media.write(file, media.read("data/" .. file)) end
end
