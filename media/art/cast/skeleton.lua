-- A tree of bones, and poses of it. At rest every bone is aligned with the world, so a bone is just a point.
local quaternion = require "art.cast.quaternion"

local multiply, inverse, rotate = quaternion.multiply, quaternion.inverse, quaternion.rotate

local Skeleton, Pose = {}, {}
Skeleton.__index, Pose.__index = Skeleton, Pose

-- The bones' nodes are called "<prefix>:<name>".
function Skeleton.new(prefix)
    return setmetatable({ prefix = prefix, bones = {}, byName = {}, nodeNames = {} }, Skeleton)
end

function Skeleton:add(name, parent, position, nodeName)
    local bone = { name = name, parent = self.byName[parent], position = vec(position), index = #self.bones + 1 }
    bone.offset = bone.parent and bone.position - bone.parent.position or bone.position
    self.bones[bone.index], self.byName[name] = bone, bone
    self.nodeNames[bone.index] = nodeName or self.prefix .. ":" .. name
end

function Skeleton:at(name) return self.byName[name].position end

function Skeleton:index(name) return self.byName[name].index end

-- Makes a mesh follow one bone.
function Skeleton:bind(shape, name) return shape:bind(self:index(name)) end

-- Makes a mesh follow the bones whose solids it lies nearest to: { { name, solid }, ... }.
function Skeleton:weigh(shape, regions, softness)
    local indexed = {}
    for i, region in ipairs(regions) do
        indexed[i] = { self:index(region[1]), region[2] }
    end
    return shape:weigh(indexed, softness)
end

-- The scene nodes of the top bones, and every bone's node by name, to hang things on.
function Skeleton:nodes()
    local tops, nodes = {}, {}
    for index, bone in ipairs(self.bones) do
        nodes[bone.name] = { name = self.nodeNames[index], position = bone.offset }
        table.insert(bone.parent and nodes[bone.parent.name] or tops, nodes[bone.name])
    end
    return tops, nodes
end

-- Set parents before their children: where a bone is in the world is worked out once.
function Skeleton:pose()
    return setmetatable({ skeleton = self, rotations = {}, positions = {}, scales = {}, placed = {} }, Pose)
end

function Pose:turn(name, pitch, yaw, roll) self.rotations[name] = quaternion.euler(pitch, yaw or 0, roll or 0) end

function Pose:shift(name, x, y, z)
    local offset = self.skeleton.byName[name].offset
    self.positions[name] = { offset[1] + x, offset[2] + y, offset[3] + z }
end

function Pose:stretch(name, x, y, z) self.scales[name] = { x, y, z } end

-- A bone's position and rotation in the model's space.
function Pose:world(name)
    local placed = self.placed[name]
    if not placed then
        local bone = self.skeleton.byName[name]
        placed = { self.positions[name] or bone.offset, self.rotations[name] or quaternion.IDENTITY }
        if bone.parent then
            placed = {
                self:point(bone.parent.name, placed[1][1], placed[1][2], placed[1][3]),
                multiply(self.placed[bone.parent.name][2], placed[2]),
            }
        end
        self.placed[name] = placed
    end
    return placed[1], placed[2]
end

-- A point given in a bone's own space.
function Pose:point(name, x, y, z)
    local origin, rotation = self:world(name)
    x, y, z = rotate(rotation, x, y, z)
    return { origin[1] + x, origin[2] + y, origin[3] + z }
end

-- Gives a bone a rotation in the model's space, whatever its parents do.
function Pose:orient(name, rotation)
    local _, parentRotation = self:world(self.skeleton.byName[name].parent.name)
    self.rotations[name] = multiply(inverse(parentRotation), rotation)
end

local function length(x, y, z) return math.sqrt(x * x + y * y + z * z) end

-- Bends the two bones above the tip so that it reaches a point of the model's space, or comes as near as it
-- can. The middle joint points along the pole, which is given in the space of the limb's parent.
function Pose:reach(tipName, target, pole)
    local tip = self.skeleton.byName[tipName]
    local lower, upper = tip.parent, tip.parent.parent
    local origin, frame = self:world(upper.parent.name)
    local x, y, z = rotate(inverse(frame), target[1] - origin[1], target[2] - origin[2], target[3] - origin[3])
    local root = self.positions[upper.name] or upper.offset
    x, y, z = x - root[1], y - root[2], z - root[3]

    local a, b = lower.offset, tip.offset
    local upperLength, lowerLength = length(a[1], a[2], a[3]), length(b[1], b[2], b[3])
    local distance = math.max(length(x, y, z), 1e-6)
    x, y, z = x / distance, y / distance, z / distance
    distance = math.max(0.3 * (upperLength + lowerLength), math.min(distance, 0.999 * (upperLength + lowerLength)))

    local along = (distance ^ 2 + upperLength ^ 2 - lowerLength ^ 2) / (2 * distance)
    local lean = pole[1] * x + pole[2] * y + pole[3] * z
    local px, py, pz = pole[1] - x * lean, pole[2] - y * lean, pole[3] - z * lean
    local out = math.sqrt(math.max(0, upperLength ^ 2 - along ^ 2)) / math.max(length(px, py, pz), 1e-6)
    local jx, jy, jz = x * along + px * out, y * along + py * out, z * along + pz * out

    local upperTurn = quaternion.between(a[1], a[2], a[3], jx, jy, jz)
    self.rotations[upper.name] = upperTurn
    self.rotations[lower.name] = quaternion.between(
        b[1],
        b[2],
        b[3],
        rotate(inverse(upperTurn), x * distance - jx, y * distance - jy, z * distance - jz)
    )
end

-- What mesh:pose() needs to show this pose.
function Pose:placements()
    local placements = {}
    for index, bone in ipairs(self.skeleton.bones) do
        local rest, _, rotation = bone.position, self:world(bone.name)
        placements[index] = { rotation = rotation, position = self:point(bone.name, -rest[1], -rest[2], -rest[3]) }
    end
    return placements
end

return Skeleton
