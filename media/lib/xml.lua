-- Writes XML from nested tables: { "Tag", Attribute = value, child, child }. A child is another element, a
-- text, a number, a list of children, or false for nothing. A vector is written as "x, y, z".
local xml = {}

local ESCAPES = { ["&"] = "&amp;", ["<"] = "&lt;", [">"] = "&gt;", ['"'] = "&quot;" }

local function text(value)
    if type(value) == "table" then
        local parts = {}
        for i, part in ipairs(value) do
            parts[i] = text(part)
        end
        return table.concat(parts, ", ")
    end
    if math.type(value) == "float" then return ("%.6g"):format(value) end
    return (tostring(value):gsub('[&<>"]', ESCAPES))
end

local function isText(child) return type(child) ~= "table" or type(child[1]) == "number" end

local function collectChildren(list, first, children)
    for i = first, #list do
        local child = list[i]
        if child and (isText(child) or type(child[1]) == "string") then
            children[#children + 1] = child
        elseif child then
            collectChildren(child, 1, children)
        end
    end
    return children
end

local function append(lines, element, indent)
    local tag, opening = element[1], { indent .. "<" .. element[1] }
    for name, value in pairs(element) do
        if type(name) == "string" then opening[#opening + 1] = ('%s="%s"'):format(name, text(value)) end
    end
    local open, children = table.concat(opening, " "), collectChildren(element, 2, {})
    if #children == 0 then
        lines[#lines + 1] = open .. "/>"
    elseif isText(children[1]) then
        lines[#lines + 1] = ("%s>%s</%s>"):format(open, text(children[1]), tag)
    else
        lines[#lines + 1] = open .. ">"
        for _, child in ipairs(children) do
            append(lines, child, indent .. "    ")
        end
        lines[#lines + 1] = ("%s</%s>"):format(indent, tag)
    end
    return lines
end

function xml.encode(root) return table.concat(append({ '<?xml version="1.0"?>' }, root, ""), "\n") .. "\n" end

function xml.write(path, root) media.write(path, xml.encode(root)) end

return xml
