// The scene does not know how it is drawn, and the engine knows nothing of the game.
#pragma once

#include "engine/render/Renderer.h"

#include <epoxy/gl.h>
#include <match/Rules.h>
#include <tiny_gltf.h>
