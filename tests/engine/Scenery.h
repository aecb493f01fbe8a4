// Small scenes and helpers that the engine's tests share.
#pragma once

#include "engine/base/Report.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Node.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace engine
{

/// A path in the temporary folder that no other run of the tests uses at the same time.
inline std::string GetScratchPath(const std::string& name)
{
    return testing::TempDir() + name + "-" + std::to_string(getpid());
}

/// A square in the x/y plane that faces +Z, with the whole texture on it.
inline Ref<Mesh> MakeSquare(std::string name, float size, const Vec3& place = ZERO)
{
    const float half = size / 2.0f;
    Geometry geometry;
    geometry.positions = {{-half, half, 0}, {half, half, 0}, {-half, -half, 0}, {half, -half, 0}};
    geometry.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    geometry.indices = {0, 2, 3, 0, 3, 1};
    geometry.ComputeNormals();
    const auto mesh = MakeRef<Mesh>(std::move(name), std::move(geometry));
    mesh->SetTranslate(place);
    return mesh;
}

/// Hangs a square on a new bone of a root, wholly weighted to that bone.
inline Ref<Mesh> AddSkinnedSquare(Node& root, float size)
{
    const auto bone = MakeRef<Node>("bone");
    const Ref<Mesh> mesh = MakeSquare("skinned", size);
    mesh->EditGeometry().joints.assign(4, {0, 0, 0, 0});
    mesh->EditGeometry().weights.assign(4, Vec4(1, 0, 0, 0));
    mesh->SetSkin({{bone}, {Mat4(1.0f)}});
    root.AttachChild(bone);
    root.AttachChild(mesh);
    return mesh;
}

/// Collects the engine's reports while it exists.
struct CollectedReports
{
    CollectedReports()
    {
        lines.clear();
        SetReportHandler([](const std::string& line) { lines.push_back(line); });
    }
    ~CollectedReports() { SetReportHandler(nullptr); }

    static inline std::vector<std::string> lines;
};

MATCHER_P(IsAt, expected, "")
{
    *result_listener << "is at " << arg.x << ", " << arg.y << ", " << arg.z;
    return Distance(arg, expected) < 0.02f;
}

} // namespace engine
