// The framework is under the whole game.
#pragma once

#include "engine/movie/Script.h"
#include "world/Field.h"
