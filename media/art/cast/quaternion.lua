-- Rotations as { x, y, z, w }. Posing runs these millions of times, so they avoid the general vector type.
local quaternion = { IDENTITY = { 0, 0, 0, 1 } }

local sin, cos, sqrt = math.sin, math.cos, math.sqrt
local HALF_DEGREE = math.pi / 360

-- b first, then a.
function quaternion.multiply(a, b)
    local ax, ay, az, aw, bx, by, bz, bw = a[1], a[2], a[3], a[4], b[1], b[2], b[3], b[4]
    return {
        aw * bx + ax * bw + ay * bz - az * by,
        aw * by - ax * bz + ay * bw + az * bx,
        aw * bz + ax * by - ay * bx + az * bw,
        aw * bw - ax * bx - ay * by - az * bz,
    }
end

function quaternion.inverse(q) return { -q[1], -q[2], -q[3], q[4] } end

-- In degrees. A positive pitch dips the nose, yaw turns it left, and roll drops the right side.
function quaternion.euler(pitch, yaw, roll)
    local sx, cx = sin(pitch * HALF_DEGREE), cos(pitch * HALF_DEGREE)
    local sy, cy = sin(yaw * HALF_DEGREE), cos(yaw * HALF_DEGREE)
    local sz, cz = sin(roll * HALF_DEGREE), cos(roll * HALF_DEGREE)
    return {
        cy * sx * cz + sy * cx * sz,
        sy * cx * cz - cy * sx * sz,
        cy * cx * sz - sy * sx * cz,
        cy * cx * cz + sy * sx * sz,
    }
end

function quaternion.rotate(q, x, y, z)
    local qx, qy, qz, qw = q[1], q[2], q[3], q[4]
    local tx, ty, tz = 2 * (qy * z - qz * y), 2 * (qz * x - qx * z), 2 * (qx * y - qy * x)
    return x + qw * tx + qy * tz - qz * ty, y + qw * ty + qz * tx - qx * tz, z + qw * tz + qx * ty - qy * tx
end

local function normalized(x, y, z, w)
    local length = sqrt(x * x + y * y + z * z + w * w)
    if length < 1e-9 then return { 1, 0, 0, 0 } end
    return { x / length, y / length, z / length, w / length }
end

-- The shortest turn from one direction to another.
function quaternion.between(ax, ay, az, bx, by, bz)
    local lengths = sqrt((ax * ax + ay * ay + az * az) * (bx * bx + by * by + bz * bz))
    return normalized(
        ay * bz - az * by,
        az * bx - ax * bz,
        ax * by - ay * bx,
        lengths + ax * bx + ay * by + az * bz
    )
end

function quaternion.dot(a, b) return a[1] * b[1] + a[2] * b[2] + a[3] * b[3] + a[4] * b[4] end

function quaternion.mix(a, b, t)
    local s = 1 - t
    if quaternion.dot(a, b) < 0 then t = -t end
    return normalized(a[1] * s + b[1] * t, a[2] * s + b[2] * t, a[3] * s + b[3] * t, a[4] * s + b[4] * t)
end

return quaternion
