// Every library is one of the list, and the game's own headers are files of the game.
#pragma once

#include "Missing.h"
#include "engine/render/Renderer.h"
#include "lua.hpp"

#include <cairo.h>
#include <unlisted/library.h>
#include FT_FREETYPE_H
#include SOME_HEADER
