// Reading the game data that the art hangs on scene objects, and steering the controllers of a subtree.
#pragma once

#include "core/framework/Types.h"
#include "engine/scene/Controller.h"
#include "engine/scene/Node.h"

#include <optional>
#include <span>

/// The object's first extra datum of that name, or null.
const engine::ExtraValue* Util_FindExtraData(const engine::SceneObject* pkObject, std::string_view kName);

/// Each is true when the datum exists and is of its kind; otherwise the value stays as it was. A datum of
/// another kind is reported.
bool Util_ExtractBooleanExtraData(const engine::SceneObject* pkObject, std::string_view kName, bool& bValue);
bool Util_ExtractIntegerExtraData(const engine::SceneObject* pkObject, std::string_view kName, int& iValue);
bool Util_ExtractFloatExtraData(const engine::SceneObject* pkObject, std::string_view kName, float& fValue);
/// An empty text counts as absent.
bool Util_ExtractStringExtraData(const engine::SceneObject* pkObject, std::string_view kName,
                                 std::string& kValue);
/// The datum must hold exactly three floats.
bool Util_ExtractVectorExtraData(const engine::SceneObject* pkObject, std::string_view kName, Vec3& kValue);

/// The children that are nodes themselves, in order. Null parents are skipped.
std::vector<engine::Node*> Util_CollectChildNodes(std::span<engine::Node* const> kParents);
std::vector<engine::Node*> Util_CollectChildNodes(const engine::Node* pkParent);

/// One thing a camera wants in its picture. With an object the object's place is followed; without one the
/// position stays where it was seen.
struct TargetEntry
{
    engine::SceneObject* pkObject = nullptr;
    Vec3 kPosition{0.0f};
    Vec3 kOffset{0.0f};
    float fUserValue = 0.0f; ///< the owner's own: how far away a search found it
};
using TargetList = std::vector<TargetEntry>;

/// Adds {object, position, no offset, user value} at the list's end.
void Util_AppendTargetEntry(const Vec3& kPosition, TargetList& kList, engine::SceneObject* pkObject,
                            float fUserValue);

/// Splits scene objects into runs of neighbours with the same name: the art's way to make one thing of
/// several nodes.
template <class Objects>
std::vector<std::vector<engine::SceneObject*>> Util_GroupByName(const Objects& kObjects)
{
    std::vector<std::vector<engine::SceneObject*>> kRuns;
    for (engine::SceneObject* pkObject : kObjects)
    {
        if (kRuns.empty() || kRuns.back().front()->GetName() != pkObject->GetName())
            kRuns.emplace_back();
        kRuns.back().push_back(pkObject);
    }
    return kRuns;
}

/// Sets the timing, and perhaps the cycle, of a subtree's controllers. Those that follow the application's
/// time become active; those that wait to be started become inactive.
void Util_SetControllerFlags(engine::SceneObject* pkObject, engine::Controller::Timing eTiming,
                             std::optional<engine::Cycle> eCycle, bool bParticlesOnly);

/// True when every controller of the subtree is clamped and has reached its end.
bool Util_IsAnimationFinished(engine::SceneObject* pkObject);
