// Nothing in the match includes the menus.
#pragma once

#include "Shell/Colours.h"
#include "world/Field.h"

#include <glm/vec3.hpp>
