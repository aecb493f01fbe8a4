-- The season's shop. It checks prices and limits itself, changes the variables, and has the game read them back.
local icons, roster, theme, ui, widgets = import "icons", import "roster", import "theme", import "ui", import "widgets"

local FULL = 100
local TILE_WIDTH, TILE_HEIGHT = 222, 208

-- Where each department begins among the prices of ShopData.xml.
local TREAT_PRICES, BALL_PRICES, DOG_PRICES, QB_PRICES = 1, 5, 8, 15

--- Clothes are { the word in their variables, the item's number, its icon }.
local DOG_GEAR = {
    { "DogCollar", 1, "collar" }, { "DogCollar", 2, "collar" }, { "DogCollar", 3, "collar" }, { "DogHat", 2, "hat" },
    { "DogHat", 3, "hat" }, { "DogJersey", 2, "shirt" }, { "DogFeet", 1, "shoe" },
}
local QB_GEAR = {
    { "QBHair", 2, "hair" }, { "QBHair", 3, "hair" }, { "QBHead", 2, "hat" }, { "QBFace", 1, "glasses" },
    { "QBFace", 2, "glasses" }, { "QBFeet", 2, "shoe" },
}
local GEAR_COLOURS = { theme.red, theme.violet, theme.orange, theme.sky, theme.grass, theme.pink, theme.yellow }
local NAMED_COLOURS = { Pink = theme.pink, Green = theme.grass, Black = theme.slate, Blue = theme.blue, Red = theme.red,
    White = theme.white, Yellow = theme.yellow, Purple = theme.violet }
local GEAR_NOTES = { collar = "Collar", hat = "Hat", shirt = "Jersey", shoe = "Footwear", hair = "Hair style",
    glasses = "Face" }

-- An offer has a name, a note, a price and take(); a picture or an icon; and `done` once there is no more to buy.

local function treats()
    local offers = {}
    for kind = 0, #roster.treats do
        local treat = roster.treats[kind]
        local variable, most = "i" .. treat.name .. "TreatCount", _root.max[kind + 1]
        offers[kind + 1] = { name = treat.name .. " Treat", note = treat.effect, picture = treat.picture,
            price = _root.aiPrices[TREAT_PRICES + kind], stock = _root[variable] .. "/" .. most,
            done = _root[variable] >= most and "Bag full",
            take = function()
                _root[variable] = _root[variable] + 1
            end }
    end
    return offers
end

local function balls()
    local offers = {}
    for slot = 1, #_root.aiBallPercent do
        local is_owned, percent = ui.has_bit(_root.iAvailBall, slot - 1), _root.aiBallPercent[slot]
        local price = _root.aiPrices[BALL_PRICES + slot - 1]
        offers[slot] = { name = _root["sBall" .. slot .. "Item"], note = _root["BallDesc" .. slot],
            picture = roster.balls[_root["iBall" .. slot .. "ID"]], price = is_owned and price // 2 or price,
            verb = is_owned and (_root.abIsLauncher[slot] and "Reload " or "Mend ") or nil,
            condition = is_owned and percent or nil, done = is_owned and percent >= FULL and "Like new",
            take = function()
                _root.iAvailBall = _root.iAvailBall | 1 << slot - 1
                _root.aiBallPercent[slot] = FULL
            end }
    end
    return offers
end

local function gear(items, first_price)
    local offers = {}
    for index, item in ipairs(items) do
        local word, number, icon = table.unpack(item)
        local name, variable = _root["s" .. word .. number .. "Item"], "iAvail" .. word
        offers[index] = { name = name, note = GEAR_NOTES[icon], icon = icon,
            colour = NAMED_COLOURS[name:match "%a*"] or GEAR_COLOURS[index],
            price = _root.aiPrices[first_price + index - 1],
            done = ui.has_bit(_root[variable], number) and "Owned",
            take = function()
                _root[variable] = _root[variable] | 1 << number
            end }
    end
    return offers
end

local DEPARTMENTS = {
    { id = "treats", label = "Treats", icon = "bone", offers = treats },
    { id = "balls", label = "Balls", icon = "ball", offers = balls },
    { id = "dogGear", label = "Dog Gear", icon = "collar",
        offers = function()
            return gear(DOG_GEAR, DOG_PRICES)
        end },
    { id = "playerGear", label = "QB Gear", icon = "hat",
        offers = function()
            return gear(QB_GEAR, QB_PRICES)
        end },
}
local department = DEPARTMENTS[1]

local function paint_offer(c, offer, can_pay)
    if offer.picture then
        roster.paint_item(c, offer.picture, 0, -52, 92)
    else
        icons.draw(c, offer.icon, 0, -52, 84, offer.colour)
    end
    if offer.stock then
        c:text(offer.stock, 100, -86, { size = 17, align = "right" }):fill(theme.slate)
    end
    if offer.condition then
        widgets.paint_bar(c, 48, -86, 52, 10, offer.condition / FULL, widgets.bar_colour(offer.condition))
    end
    c:text(offer.name, 0, 10, { font = "display", size = 23, align = "center", width = 204 }):fill(theme.navy)
    widgets.paint_caption(c, offer.note, 35, 15, 206, theme.slate)

    c:rect(-84, 54, 168, 34, 17):fill(offer.done and theme.slate or can_pay and theme.grass or theme.red, theme.navy, 2.5)
    widgets.paint_heading(c, offer.done or (offer.verb or "") .. "$" .. offer.price, 0, 71, 21, theme.white, 150)
end

local function show_offer(offer, index, count)
    local lacking = offer.price - _root.iDoggieDollars
    local x, y = widgets.cell(index, count, 4, ui.WIDTH / 2, 286, TILE_WIDTH + 20, TILE_HEIGHT + 22)
    widgets.tile { id = "offer" .. index, x = x, y = y, width = TILE_WIDTH, height = TILE_HEIGHT, sound = "Purchase",
        key = ui.key(department.id, index, offer.stock, offer.condition, offer.done, lacking > 0),
        why = offer.done and "You have all of this that you can use"
            or lacking > 0 and ("You need $%d more: win games and open boxes"):format(lacking) or nil,
        paint = function(c)
            paint_offer(c, offer, lacking <= 0)
        end,
        action = function()
            _root.iDoggieDollars = _root.iDoggieDollars - offer.price
            offer.take()
            ui.send "ShopGetData"
        end }
end

ui.run {
    back = ui.link "Back",
    frame = function()
        for index, tab in ipairs(DEPARTMENTS) do
            widgets.button { id = tab.id, label = tab.label, icon = tab.icon, width = 222, y = 122,
                x = widgets.cell(index, #DEPARTMENTS, #DEPARTMENTS, ui.WIDTH / 2, 0, 242, 0),
                colour = tab == department and theme.orange or theme.blue,
                action = function()
                    department = tab
                end }
        end
        widgets.purse(916, widgets.BOTTOM, _root.iDoggieDollars)
        widgets.back(ui.link "Back")

        ui.layer(department.id, ui.link "Back")
        local offers = department.offers()
        for index, offer in ipairs(offers) do
            show_offer(offer, index, #offers)
        end
    end,
}
