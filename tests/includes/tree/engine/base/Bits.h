// The ground floor knows no other folder of the engine, nor the window's library.
#pragma once

#include "engine/scene/Node.h"

#include <SDL.h>
#include <cstdint>
