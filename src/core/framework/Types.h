// The engine's everyday types, under the short names that game code uses.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

using engine::Color;
using engine::ColorA;
using engine::MakeRef;
using engine::Mat3;
using engine::Ref;
using engine::RefCounted;
using engine::Vec2;
using engine::Vec3;
