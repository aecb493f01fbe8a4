// The match's folders include one another freely, but only the engine sees its libraries, and no header
// includes itself through others.
#pragma once

#include "match/Rules.h"

#include <gtest/gtest.h>
#include <tinyxml.h>
#include <zlib.h>
