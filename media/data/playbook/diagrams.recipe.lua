-- The picture on each play's button, drawn from the playbook itself, as the offense sees the field.
local book = require "data.playbook.book"
local color = require "lib.color"

local WIDTH, HEIGHT, MARGIN = 372, 282, 26
local PLAYER, PATH, OUTLINE, ARROW = 11, 9, 3.5, 21
local TURF, STRIPE = "#A2FF74", "#86F05A"
local WHITE = "#FFFFFF"
-- The colours of the routes on the field, in the order of the barks.
local ROUTE_COLORS = { "#FF4A40", "#FFA820", "#FF60FF" }
local BARK_LETTERS = { "A", "B", "C" }
-- A route is drawn to a little beyond its catch.
local YARDS_BY_BARK = { 18, 24, 30 }

-- Whom the defense is shown against.
local OPPONENTS = { DefendPunt = "Punt", DefendKick = "ExtraPoint", KickReturn = "Kickoff" }

---- The view ----------------------------------------------------------------------------------------------------

-- Maps yards from the ball to the picture, for a stretch of field that holds everybody.
-- A returner's view is turned round, so that it runs up the picture.
local function newView(back, ahead, halfWidth, turned)
    local across, along = (WIDTH / 2 - MARGIN) / halfWidth, (HEIGHT - 2 * MARGIN) / (ahead - back)
    local view = { ahead = ahead }
    function view.at(place)
        local point = vec(WIDTH / 2 + place[1] * across, MARGIN + (ahead - place[2]) * along)
        return turned and vec(WIDTH, HEIGHT) - point or point
    end
    return view
end

local function viewOf(side, list, play)
    if play.formation == "KickReturn" then return newView(10, 52, 16, true) end
    if play.formation == "DefendPunt" then return newView(-8, 36, 15, true) end
    if side == "Defense" then return newView(-7, 19, 16) end
    if play.kick then return newView(-8, play.kick[2], 18) end
    if list == "Run" or play.formation:find "ExtraPoint" then return newView(-11, 9, 17) end
    return newView(-7, play.category:find "Long" and 28 or 16, 21)
end

-- A route from its start, cut off where it leaves the view or has gone on long enough.
local function visiblePath(view, start, route)
    local path, from = { view.at(start) }, vec(start[1], start[2])
    local yardsLeft = YARDS_BY_BARK[route.bark] or math.huge
    for _, place in ipairs(route) do
        local to = vec(place[1], place[2])
        local share = math.min(to.y > view.ahead and (view.ahead - from.y) / (to.y - from.y) or 1, yardsLeft / (to - from):length())
        yardsLeft = yardsLeft - (to - from):length()
        if share > 0.1 then path[#path + 1] = view.at(from:lerp(to, share)) end
        if share < 1 then break end
        from = to
    end
    return path
end

---- Marks -------------------------------------------------------------------------------------------------------

local function drawField(canvas, view)
    canvas:rect(0, 0, WIDTH, HEIGHT, 20):clip():paint(TURF)
    for yard = -30, 60, 10 do
        local top, bottom = view.at { 0, yard + 5 }.y, view.at { 0, yard }.y
        canvas:rect(0, math.min(top, bottom), WIDTH, math.abs(bottom - top)):fill(STRIPE)
    end
    local line = view.at { 0, 0 }.y
    canvas:move(0, line):line(WIDTH, line):stroke(color.alpha(WHITE, 0.8), 4)
end

local function tracePath(canvas, path, tip)
    canvas:move(path[1].x, path[1].y)
    for i = 2, #path - 1 do
        local corner, onward = path[i], path[i]:lerp(path[i + 1], 0.4)
        local before = corner:lerp(path[i - 1], 0.4)
        canvas:line(before.x, before.y):quad(corner.x, corner.y, onward.x, onward.y)
    end
    return canvas:line(tip.x, tip.y)
end

local function drawArrow(canvas, path, paint, dashes)
    local tip = path[#path]
    local heading = (tip - path[#path - 1]):unit()
    local base, wing = tip - heading * ARROW * 0.6, vec(-heading.y, heading.x) * ARROW * 0.62
    tip = tip + heading * ARROW * 0.5
    tracePath(canvas, path, base):stroke(color.navy, PATH + 2 * OUTLINE, dashes)
    canvas:polygon { tip.x, tip.y, base.x + wing.x, base.y + wing.y, base.x - wing.x, base.y - wing.y }
        :fill(paint, color.navy, OUTLINE)
    tracePath(canvas, path, base):stroke(paint, PATH, dashes)
end

local function drawPlayer(canvas, at, paint, letter)
    canvas:circle(at.x, at.y, letter and PLAYER * 1.4 or PLAYER):fill(paint, color.navy, OUTLINE)
    if letter then canvas:text(letter, at.x, at.y, { font = "display", size = 24, align = "center" }):fill(color.navy) end
end

local function drawKick(canvas, from, to)
    drawArrow(canvas, { from, to }, WHITE, { 1, 20 })
    local ball = from:lerp(to, 0.55)
    canvas:ellipse(ball.x, ball.y, 20, 13, -0.9):fill(color.wood, color.navy, OUTLINE)
    canvas:move(ball.x - 5, ball.y + 6):line(ball.x + 5, ball.y - 6):stroke(WHITE, 3.5)
end

---- Plays -------------------------------------------------------------------------------------------------------

local function drawOffense(canvas, view, play)
    local places = book.Offense.formations[play.formation]
    for position, start in pairs(places) do
        if play[position] and not play.kick then
            drawArrow(canvas, visiblePath(view, start, play[position]), ROUTE_COLORS[play[position].bark] or WHITE)
        end
    end
    if play.kick then drawKick(canvas, view.at(places.QB), view.at(play.kick)) end
    for position, start in pairs(places) do
        local route = not play.kick and play[position]
        drawPlayer(canvas, view.at(start), route and ROUTE_COLORS[route.bark] or WHITE, route and BARK_LETTERS[route.bark])
    end
end

local function drawDuty(canvas, view, start, part, opponents)
    local from = view.at(start)
    if part.zone then
        local center = view.at { part.zone == "Left" and -8 or 8, start[2] + 1 }
        canvas:ellipse(center.x, center.y, 78, 34):fill(color.alpha(color.blue, 0.55), WHITE, OUTLINE)
    elseif part.man then
        local to = view.at(opponents[part.man])
        local stride = math.min((to - from):length() - 3 * PLAYER, 5 * PLAYER)
        drawArrow(canvas, { from, from + (to - from):unit() * math.max(stride, 2.5 * PLAYER) }, color.yellow)
    elseif part.blitz then
        drawArrow(canvas, { from, view.at(part.blitz), view.at { part.blitz[1] * 0.45, -4.5 } }, color.red)
    elseif part.escorts then
        canvas:move(from.x - 17, from.y - 22):line(from.x + 17, from.y - 22):stroke(color.navy, PATH)
    end
end

local function drawDefense(canvas, view, play)
    local places = book.Defense.formations[play.formation]
    local opponents = book.Offense.formations[OPPONENTS[play.formation] or "Spread"]
    for _, place in pairs(opponents) do
        local at = view.at(place)
        canvas:circle(at.x, at.y, PLAYER * 0.8):fill(color.alpha(color.navy, 0.4))
    end
    for _, zonesFirst in ipairs { true, false } do
        for position, start in pairs(places) do
            local part = play[position]
            if part and (part.zone ~= nil) == zonesFirst then drawDuty(canvas, view, start, part, opponents) end
        end
    end
    if play.lane then
        drawArrow(canvas, { view.at(places.S), view.at { play.lane[1] * 1.3, 40 }, view.at { play.lane[1] * 1.3, play.lane[2] } }, color.yellow)
    end
    for position, start in pairs(places) do
        drawPlayer(canvas, view.at(start), play[position] and play[position].returns and color.yellow or WHITE)
    end
end

for side, draw in pairs { Offense = drawOffense, Defense = drawDefense } do
    job(side, function()
        local picture = require "picture"
        for _, list in ipairs(book.LISTS) do
            for _, play in ipairs(book[side][list]) do
                local canvas, view = Canvas.new(WIDTH, HEIGHT), viewOf(side, list, play)
                drawField(canvas, view)
                draw(canvas, view, play)
                picture.write("HUD/Plays/Diagrams/" .. play.name:gsub(" ", "_") .. ".NIF", canvas)
            end
        end
    end)
end
