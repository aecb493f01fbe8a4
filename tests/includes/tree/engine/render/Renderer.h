// Libraries are included with angle brackets, and the standard library is no exception.
#pragma once

#include "SDL.h"
#include "vector"

#include <epoxy/gl.h>
