// Path building that Cairo lacks.
#pragma once

#include <string_view>

struct _cairo;

namespace engine
{

/// Continues the path with a quadratic curve.
void AddQuadratic(_cairo* context, double controlX, double controlY, double x, double y);

/// Adds a rectangle; the corners' radius is cut down to what fits.
void AddRoundedRectangle(_cairo* context, double x, double y, double width, double height, double radius);

/// Adds the M, L, H, V, Q, C and Z commands of an SVG path. False when the text is malformed.
bool AddSvgPath(_cairo* context, std::string_view text);

} // namespace engine
