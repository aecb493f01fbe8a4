-- Each script of this folder becomes a movie under UI/; other files and the menus' two faces are copied there.
local FACES = {
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf",
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
}

for _, file in ipairs(media.list("menus")) do
    local contents, movie = media.read("menus/" .. file), file:match("^(.*)%.lua$")
    if not movie then
        media.write("UI/" .. file, contents)
    elseif not movie:find("%.recipe$") then
        assert(load(contents, "@media/menus/" .. file, "t"))
        media.write("UI/" .. movie .. ".swf", media.compress(contents))
    end
end

for _, face in ipairs(FACES) do
    media.write("UI/Localization/" .. face:match("[^/]*$"), media.read(face))
end
