-- What the team selection menus share: a side's card, and the lists from which its members are picked.
local icons, roster, theme = import "icons", import "roster", import "theme"
local ui, widgets = import "ui", import "widgets"

local teams = { LEFT = 258, RIGHT = 766, CARD_Y = 186, CARD_WIDTH = 484, CARD_HEIGHT = 224 }

--- The words by which the game's commands and variables tell the two sides apart.
teams.home = { name = "Home", key = "H", stats = "", colour = theme.blue, x = teams.LEFT, inward = 1 }
teams.away = { name = "Away", key = "A", stats = "Away", colour = theme.red, x = teams.RIGHT, inward = -1 }

local SEASON_TEMPLATE = 2
local DOG_LETTERS = { "A", "B" }
local QB_STATS = { "Speed", "Aim", "Range", "Kick" }
local DOG_STATS = { "Speed", "Agility", "Catch", "Power" }

local picker -- describes the open list, which takes the menu's place

local function close_picker()
    picker = nil
end

function teams.quarterback(side)
    return _root[side.name .. "SelectedId"]
end

function teams.is_unlocked(quarterback)
    return _root.UnlockedQBs[quarterback + 1]
end

function teams.choose_quarterback(side, id)
    _root[side.name .. "SelectedId"] = id
    ui.send(side.key .. "QB", roster.name(id))
end

--- The game may start a menu on a quarterback whom the player has not earned.
function teams.avoid_locked(side)
    for id = 0, #roster.quarterbacks do
        if not teams.is_unlocked(teams.quarterback(side)) and teams.is_unlocked(id) then
            teams.choose_quarterback(side, id)
        end
    end
end

local function paint_candidate(c, id, width, height, badge, price)
    roster.paint_portrait(c, id, 0, -16, height - 46)
    widgets.paint_caption(c, roster.name(id), height / 2 - 22, 16, width - 12)
    if price then
        widgets.paint_heading(c, "Adopt $" .. price, 0, height / 2 - 44, 19, theme.yellow)
    end
    if badge then
        icons.draw(c, badge, width / 2 - 20, -height / 2 + 21, 32)
    end
end

local function picker_frame(title, colour, height)
    ui.layer("picker", close_picker)
    widgets.panel(ui.WIDTH / 2, 372, 976, height, title, colour)
    widgets.back(close_picker)
end

local function pick_quarterback(side, any)
    local count = #roster.quarterbacks + 1
    picker_frame("Choose a Quarterback", side.colour, 424)
    for id = 0, count - 1 do
        local x, y = widgets.cell(id + 1, count, 7, ui.WIDTH / 2, 306, 134, 174)
        local is_locked = not any and not teams.is_unlocked(id)
        local badge = is_locked and "lock" or _root.teamSeasonCompleted[id + 1] and "trophy" or nil
        widgets.tile { id = "qb" .. id, x = x, y = y, width = 120, height = 152, key = ui.key(id, badge),
            selected = id == teams.quarterback(side), dim = is_locked,
            why = is_locked and roster.why_quarterback_locked(id) or nil,
            paint = function(c)
                paint_candidate(c, id, 120, 152, badge)
            end,
            action = function()
                close_picker()
                teams.choose_quarterback(side, id)
            end }
    end
end

--- What stands between a side and a breed: nothing, a price, or a reason.
local function adoption_terms(side, id)
    local team, bit = teams.quarterback(side) + 1, id - roster.FIRST_DOG
    if ui.has_bit(_root.PurchasedDogs[team], bit) then
        return nil, nil
    elseif not ui.has_bit(_root.UnlockedDogs[team], bit) then
        return nil, roster.why_breed_locked(id, teams.quarterback(side), _root.Template == SEASON_TEMPLATE)
    end
    local price = _root.aiDogPrices[bit + 1]
    local lacking = price - _root.iDoggieDollars
    return price, lacking > 0 and ("You need $%d more to adopt this breed"):format(lacking) or nil
end

local function adopt(side, id, price)
    _root.m_nPurchaseID, _root.m_nPurchaseQBID = id, teams.quarterback(side)
    _root.iDoggieDollars = _root.iDoggieDollars - price
    ui.send "PurchaseDog"
end

local function pick_dog(side, slot)
    local count = #_root.aiDogPrices
    picker_frame("Choose a Breed", side.colour, 520)
    for index = 1, count do
        local id = roster.FIRST_DOG + index - 1
        local x, y = widgets.cell(index, count, 7, ui.WIDTH / 2, 240, 134, 152)
        local price, why = adoption_terms(side, id)
        local badge = price and "coin" or why and "lock" or nil
        widgets.tile { id = "dog" .. id, x = x, y = y, width = 120, height = 134, key = ui.key(id, badge, price),
            selected = id == _root["dogs" .. side.name .. "ID"][slot], dim = why ~= nil, why = why,
            sound = price and "Purchase",
            paint = function(c)
                paint_candidate(c, id, 120, 134, badge, price)
            end,
            action = function()
                close_picker()
                if price then
                    adopt(side, id, price)
                end
                ui.send(side.key .. "D" .. DOG_LETTERS[slot], roster.name(id))
            end }
    end
end

local function member(side, place, id, stats, open_picker)
    local labels = place == 1 and QB_STATS or DOG_STATS
    widgets.tile { id = side.name:lower() .. ({ "Quarterback", "DogA", "DogB" })[place],
        x = side.x + (place - 2) * 156 * side.inward, y = teams.CARD_Y + 23, width = 144, height = 156,
        key = ui.key(id, table.concat(stats, ","), open_picker ~= nil),
        action = open_picker and function()
            picker = open_picker
        end,
        paint = function(c)
            roster.paint_portrait(c, id, 0, -40, 74)
            widgets.paint_caption(c, roster.name(id), 6, 16, 132)
            for index, label in ipairs(labels) do
                local y = 11 + index * 13
                c:text(label, -64, y, { size = 12 }):fill(theme.slate)
                widgets.paint_bar(c, -20, y, 82, 7, stats[index] / 100, widgets.bar_colour(stats[index]))
            end
            if open_picker then
                icons.draw(c, "pencil", 55, -61, 24)
            end
        end }
end

--- Shows a side's three members. `rules.fixed` forbids changes; `rules.any` offers locked quarterbacks too.
function teams.card(side, title, rules)
    rules = rules or {}
    local function opener(pick, argument)
        return not rules.fixed and function()
            pick(side, argument)
        end or nil
    end

    widgets.panel(side.x, teams.CARD_Y, teams.CARD_WIDTH, teams.CARD_HEIGHT, title, side.colour)
    member(side, 1, teams.quarterback(side), _root["ai" .. side.stats .. "QBStats"], opener(pick_quarterback, rules.any))
    for slot, letter in ipairs(DOG_LETTERS) do
        local stats = _root["ai" .. side.stats .. "Dog" .. letter .. "Stats"]
        member(side, slot + 1, _root["dogs" .. side.name .. "ID"][slot], stats, opener(pick_dog, slot))
    end
    if not rules.fixed then
        widgets.button { id = side.name:lower() .. "Colors", label = "Colors", icon = "shirt", x = side.x + 178,
            y = teams.CARD_Y - 89, width = 106, height = 34, colour = theme.orange, sound = false,
            action = function()
                ui.send(side.key .. "QBC", "Next")
            end }
    end
end

--- The board opposite the home card, in menus without an opponent.
function teams.side_panel(title)
    widgets.panel(teams.RIGHT, teams.CARD_Y, teams.CARD_WIDTH, teams.CARD_HEIGHT, title, theme.orange)
end

function teams.settings_button(x)
    widgets.button { id = "settings", label = "Rules", icon = "gear", x = x, y = widgets.BOTTOM, width = 164,
        action = ui.link "Settings" }
end

function teams.dress_button(x)
    widgets.button { id = "dress", label = "Dress Up", icon = "hat", x = x, y = widgets.BOTTOM, width = 210,
        action = function()
            ui.send("MODE", "Customize")
            ui.follow "Customize"
        end }
end

local is_starting = false

--- The button that starts a match, by the command that the game wants for it.
function teams.start_button(label, start)
    widgets.onward { id = "play", label = label, icon = "ball", sound = "Register",
        action = function()
            is_starting = true
            command("ButtonRelease", start)
        end }
end

--- Plays a team selection menu. Once the match is on its way only the teams are left to look at.
function teams.run(menu)
    ui.run {
        open = menu.open,
        back = menu.back,
        frame = function()
            if is_starting then
                ui.layer "starting"
                widgets.heading("Get Ready!", ui.WIDTH / 2, 190, 92, theme.yellow,
                    { scale = 1 + 0.04 * math.sin(ui.time * 9) })
            elseif picker then
                picker()
            else
                menu.frame()
            end
        end,
    }
end

return teams
