// Meshes made from a few numbers or an outline. All come with normals and texture coordinates.
#pragma once

#include "geometry/Mesh.h"

namespace media
{

/// A sheet of quads whose corners a function places from (u, v), each 0 to 1. It faces the side from which
/// u runs to the right and v upward; the picture on it is upright from there.
Mesh MakeSheet(int columns, int rows, const std::function<glm::vec3(glm::vec2)>& place, float creaseAngle);

/// Centred on the origin, its edges rounded by the given radius.
Mesh MakeBox(glm::vec3 size, float rounding);

/// Spins a profile of (radius, height) points, listed from the bottom up, about the y axis.
Mesh MakeLathe(std::span<const glm::vec2> profile, int sides, float creaseAngle);

/// Fills a simple outline in the x-y plane, facing +Z.
Mesh MakePolygon(std::vector<glm::vec2> outline);

/// Gives such an outline a depth along z, centred on the plane, with bevelled rims.
Mesh MakeExtrusion(std::vector<glm::vec2> outline, float depth, float bevel);

/// A tube along a path, with one radius for each point. An open one has capped ends.
Mesh MakeTube(std::span<const glm::vec3> path, std::span<const float> radii, int sides, bool isClosed);

} // namespace media
