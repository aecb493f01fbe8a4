// The two sides of a match and the roles that they take on the field.
#pragma once

#include "core/config/Identifiers.h"

/// Which of its two lineups a team has on the field.
enum class TeamRole
{
    Offense,
    Defense,
    None
};
