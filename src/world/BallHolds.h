// How each ball sits in each mouth and hand.
#pragma once

#include "world/Ball.h"

/// The sequence that a kind of ball plays while the character with that `CharacterIDs` value holds it.
Ball::SequenceID GetHoldSequence(int iBallKind, int iHolderID);
