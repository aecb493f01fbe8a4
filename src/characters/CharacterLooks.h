// Dresses a character's model as its team has customised it. The model carries every hat, collar and shoe as
// a mesh of its own; a look shows the chosen ones, swaps textures and lays on the team's colours.
#pragma once

#include "characters/Character.h"

/// Which parts of a look to apply. Dogs and quarterbacks give the upper bits different meanings.
enum LookPart : unsigned
{
    LOOK_FUR = 0x1,
    LOOK_NUMBERS = 0x2,
    LOOK_COLORS = 0x4,
    LOOK_DOG_HEAD = 0x8,
    LOOK_DOG_JERSEY = 0x10,
    LOOK_DOG_COLLAR = 0x20,
    LOOK_DOG_FEET = 0x40,
    LOOK_QB_HAIR = 0x30,
    LOOK_QB_HEAD = 0x40,
    LOOK_QB_FACE = 0x80,
    LOOK_QB_FEET = 0x100,
    LOOK_EVERYTHING = 0xffff
};
