-- Who and what there is to choose from, in the order of the game's ids.
local icons, theme = import "icons", import "theme"

local roster = { FIRST_DOG = 14, SEASON_GAMES = 12 }

--- By id, from 0. `earned` tells how to get one who is locked at first, and a `rival` stays locked for good: the
--- seasons that would open him or her are those of other rivals. A quarterback's name is also the folder's.
roster.quarterbacks = {
    [0] = { name = "Milo", rival = true },
    { name = "Vivian" },
    { name = "Tiffy", rival = true },
    { name = "Kai", rival = true },
    { name = "Roxy" },
    { name = "Bobo", rival = true },
    { name = "Dash", rival = true },
    { name = "Leilani", earned = "Win a season with Vivian to play as Leilani" },
    { name = "Bjorn", rival = true },
    { name = "Hana", rival = true },
    { name = "Zorp", rival = true },
    { name = "Axel", earned = "Win a season with Roxy to play as Axel" },
    { name = "Alfonse", rival = true },
    { name = "Corwin", earned = "To get Corwin, make Vivian or Roxy your third team to win a season" },
}

roster.dogs = {}
for index, dog in ipairs {
    { "American Bulldog", "AmericanBulldog" },
    { "Boston Terrier", "BostonTerrier" },
    { "Boxer", "Boxer" },
    { "Chihuahua", "Chihuahua" },
    { "Collie", "Collie" },
    { "English Bulldog", "EnglishBulldog" },
    { "Golden Retriever", "GoldenRetriever" },
    { "Great Dane", "GreatDane" },
    { "Jack Russell Terrier", "JackTerrier" },
    { "Labrador", "Labrador" },
    { "Poodle", "StandardPoodle" },
    { "Saint Bernard", "SaintBernard" },
    { "Schnauzer", "GiantSchnauzer" },
    { "Scottish Terrier", "ScottishTerrier" },
    { "Siberian Husky", "Husky" },
    { "Yorkshire Terrier", "YorkshireTerrier" },
    { "Altair-Beast", "AlienDog1" },
    { "Robo-Dobo", "AlienDog2" },
    { "English Mastiff", "Mastiff" },
    { "Rottweiler", "Rottweiler", comes_with = "Corwin" },
} do
    roster.dogs[roster.FIRST_DOG + index - 1] = { name = dog[1], folder = dog[2], comes_with = dog.comes_with }
end

--- By id, from 0. `won_by` is the quarterback whose season unlocks it, unless that is a rival; a `closed` field is
--- nobody's home, so that no season visits it either.
roster.fields = {
    [0] = { name = "Golden Cliffs", folder = "Coast" },
    { name = "Island Paradise", folder = "Tahiti", won_by = 7 },
    { name = "Hollywoof Mansion", folder = "Mansion" },
    { name = "Rock n' Bark Arena", folder = "ConcertArena" },
    { name = "Lake Snifflepaw", folder = "Snow" },
    { name = "Cirque Du Flea", folder = "Carnival" },
    { name = "Houndolulu Resort", folder = "Hawaii" },
    { name = "Bark de Triomphe", folder = "SkatePark" },
    { name = "The Waggin' Wheel", folder = "BikerDesert", won_by = 11 },
    { name = "Pooch Plaza", folder = "ShoppingMall" },
    { name = "Serenity Garden", folder = "Dojo" },
    { name = "Ducky Nebula", folder = "Space" },
    { name = "The Flatlands", folder = "GenericField", closed = true },
}

--- The badges that a profile can carry, from 0.
roster.logos = {
    [0] = { "paw", theme.blue },
    { "bone", theme.red },
    { "ball", theme.grass },
    { "star", theme.violet },
    { "heart", theme.cream },
    { "bolt", theme.slate },
    { "crown", theme.pink },
    { "trophy", theme.sky },
}

local ITEM_PICTURES = "HUD/TreatandSpecialBall/%s.NIF"

--- By treat kind, from 0.
roster.treats = {
    [0] = { name = "Focus", picture = "biscuit_blue_icon", effect = "Increases catch chance." },
    { name = "Boost", picture = "biscuit_violet_icon", effect = "Makes your dog sprint." },
    { name = "Agility", picture = "biscuit_yellow_icon", effect = "Doubles A.R.F. points." },
    { name = "Power", picture = "biscuit_red_icon", effect = "Dog cannot be tackled." },
}

--- The pictures of the balls that the shop sells, by item id.
roster.balls = {
    "bunny_slippers_icon", "rawhide_bone_icon", "ham_bone", "rubber_duck_ball_icon", "bumble_buzzer_icon",
    "rubber_chicken_ball_icon", "lucky_stick_icon", "coconut_icon", "dartball_icon", "rope", "hedgehog_icon",
    "torch_icon", "old_boot", "frisbee", "Pizza_logo", "pie", "saturn_icon", "jewel_frisbee", "chuck_it",
    "guitar_icon", "tennis_racket", "wiffle_bat", "jumbobat_icon", "jewel_chuck_it",
    [37] = "silver_platter",
}

function roster.name(id)
    return (roster.quarterbacks[id] or roster.dogs[id]).name
end

function roster.why_quarterback_locked(id)
    return roster.quarterbacks[id].earned or ("A rival: you only meet %s as an opponent"):format(roster.name(id))
end

function roster.why_field_locked(id)
    local field = roster.fields[id]
    return field.won_by and ("Win a season with %s to play here"):format(roster.name(field.won_by))
        or field.closed and "This field is closed" or "Only season games are played here"
end

--- Every quarterback adopts breeds in a season of his or her own.
function roster.why_breed_locked(id, quarterback, is_season)
    if roster.dogs[id].comes_with then
        return ("This breed joins every team once you have %s"):format(roster.dogs[id].comes_with)
    elseif is_season then
        return "Beat a team of this breed, and you can adopt it"
    end
    return (roster.quarterbacks[quarterback].rival and "%s does not play with this breed"
        or "Adopt this breed in a season with %s first"):format(roster.name(quarterback))
end

function roster.paint_portrait(c, id, x, y, size)
    local dog = roster.dogs[id]
    local file = dog and "HUD/dog portraits/" .. dog.folder or "HUD/CoinflipPortraits/" .. roster.name(id)
    icons.picture(c, file .. ".NIF", x, y, size, dog and "paw" or "hair")
end

function roster.paint_item(c, picture, x, y, size)
    icons.picture(c, ITEM_PICTURES:format(picture), x, y, size, "bone")
end

function roster.paint_logo(c, logo, x, y, size)
    local icon, colour = table.unpack(roster.logos[logo] or roster.logos[0])
    c:circle(x, y, size / 2 - 3):fill(Canvas.radial(x, y - size / 4, size, Canvas.mix(colour, theme.white, 0.3), colour),
        theme.navy, 3)
    icons.draw(c, icon, x, y, size * 0.66)
end

function roster.paint_field(c, id, x, y, width, height)
    local postcard = icons.load(roster.fields[id].folder .. "/Postcard.nif")
    local left, top = x - width / 2, y - height / 2
    c:rect(left, top, width, height, 9):fill(theme.sky, theme.navy, 2)
    if postcard then
        local card_width, card_height = postcard:size()
        local scale = math.max(width / card_width, height / card_height)
        c:save():rect(left, top, width, height, 9):clip():translate(x, y):scale(scale)
        c:image(postcard, -card_width / 2, -card_height / 2):restore()
    end
end

return roster
