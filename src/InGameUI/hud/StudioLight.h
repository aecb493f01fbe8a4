// The light of things that belong to the interface and not to the field: a white key over a grey fill.
#pragma once

#include "core/framework/Types.h"

namespace engine
{
class Light;
class Node;
} // namespace engine

/// Lights a subtree, and returns the key light for the caller to turn.
Ref<engine::Light> AddStudioLight(engine::Node& kSubject);
