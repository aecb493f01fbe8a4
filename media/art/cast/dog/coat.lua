-- The picture that colours a dog's fur: the coat's colour on its left, white for the markings on its right.
require "picture"

return function(breed, variant)
    local paint = breed.coats[(variant - 1) % #breed.coats + 1]
    return Canvas.new(16, 4):paint(Canvas.linear(4.5, 0, 11.5, 0, paint, "#FFFFFF"))
end
