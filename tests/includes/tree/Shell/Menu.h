// The menus include the match, and all of it is below them.
#pragma once

#include "match/Rules.h"
