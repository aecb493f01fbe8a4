-- Sets up a recipe's globals, then runs its top level and the job that was asked for.
local host, recipePath, jobName = ...

--------------------------------------------------------------------------------------------------------------
-- Repeatability: nothing that a recipe can see may depend on addresses, the clock or the machine.

local unstableSort = table.sort

local function keyOrder(a, b)
    if type(a) ~= type(b) then return type(a) < type(b) end
    return a < b
end

function pairs(t)
    local keys, index = {}, 0
    for key in next, t do keys[#keys + 1] = key end
    unstableSort(keys, keyOrder)
    return function()
        index = index + 1
        local key = keys[index]
        if key ~= nil then return key, t[key] end
    end
end

function table.sort(list, less)
    less = less or function(a, b) return a < b end
    local items, order = table.move(list, 1, #list, 1, {}), {}
    for i = 1, #list do order[i] = i end
    unstableSort(order, function(i, j)
        return less(items[i], items[j]) or (i < j and not less(items[j], items[i]))
    end)
    for i, from in ipairs(order) do list[i] = items[from] end
end

math.randomseed(1)

--------------------------------------------------------------------------------------------------------------
-- Vectors: lists of two to four numbers with arithmetic. Any plain list of numbers is accepted in their place.

local Vector = {}
local AXES = { x = 1, y = 2, z = 3, w = 4 }
local metatable = {}
debug.getregistry().vec = metatable

function vec(x, y, z, w)
    if type(x) == "table" then x, y, z, w = x[1], x[2], x[3], x[4] end
    return setmetatable({ x, y, z, w }, metatable)
end

local function componentwise(operation)
    return function(a, b)
        local result = {}
        local aIsNumber, bIsNumber = type(a) == "number", type(b) == "number"
        for i = 1, aIsNumber and #b or #a do
            result[i] = operation(aIsNumber and a or a[i], bIsNumber and b or b[i] or a[i])
        end
        return setmetatable(result, metatable)
    end
end

metatable.__add = componentwise(function(a, b) return a + b end)
metatable.__sub = componentwise(function(a, b) return a - b end)
metatable.__mul = componentwise(function(a, b) return a * b end)
metatable.__div = componentwise(function(a, b) return a / b end)
function metatable.__unm(v) return v * -1 end
function metatable.__index(v, key) return Vector[key] or rawget(v, AXES[key] or key) end
function metatable.__newindex(v, key, value) rawset(v, AXES[key] or key, value) end
function metatable.__tostring(v) return table.concat(v, ", ") end

function Vector.dot(a, b)
    local sum = 0
    for i = 1, #a do sum = sum + a[i] * b[i] end
    return sum
end

function Vector.cross(a, b)
    return vec(a[2] * b[3] - a[3] * b[2], a[3] * b[1] - a[1] * b[3], a[1] * b[2] - a[2] * b[1])
end

function Vector.length(v) return math.sqrt(v:dot(v)) end

function Vector.unit(v)
    local length = v:length()
    return length > 0 and v / length or v
end

function Vector.lerp(a, b, t) return a + (b - a) * t end

--------------------------------------------------------------------------------------------------------------
-- Inputs, outputs and jobs.

local loaded = {}

function require(name)
    if loaded[name] == nil then loaded[name] = host.loader(name)(name) or true end
    return loaded[name]
end

media = {
    write = host.write,
    compress = host.compress,
    read = function(path) return host.read(path:sub(1, 1) == "/" and path or "media/" .. path) end,
    list = function(folder) return host.list("media/" .. folder) end,
}

local jobNames, jobs = {}, {}

function job(name, work)
    assert(name ~= "" and not jobs[name], "each job needs a name of its own")
    jobNames[#jobNames + 1] = name
    jobs[name] = work
end

io, os, debug, package, dofile, loadfile = nil, nil, nil, nil, nil, nil

host.compile(recipePath)()
if jobName == "" then return jobNames end
jobs[jobName]()
return {}
