/*
 * Reads named extra data from scene objects, gathers child nodes, and drives or checks the
 * controllers of a whole subtree. The typed readers share one template, which looks the datum up,
 * checks its kind and writes the target only on success. A missing datum is silent, whereas one of
 * the wrong kind is reported.
 */
#include "core/framework/SceneUtil.h"

#include "core/framework/QmDebugSystem.h"
#include "engine/scene/ParticleSystem.h"

#include <source_location>

namespace
{
/// The reader that is asked reports a datum of the wrong kind.
template <class T>
bool Extract(const engine::SceneObject* pkObject, std::string_view kName, T& value,
             const std::source_location& kCaller = std::source_location::current())
{
    const engine::ExtraValue* pkDatum = Util_FindExtraData(pkObject, kName);
    if (!pkDatum)
        return false;
    // The kind must match exactly: a whole number stored where a float is asked for is refused,
    // not converted.
    if (!std::holds_alternative<T>(*pkDatum))
    {
        // The object cannot be null here, since a null one has no datum and has already returned.
        // Its name is in scope for the report.
        const QmDebugSystem::FileScope kScope(pkObject->GetName());
        QM_REPORT_FOR(kCaller, "%s wrong type\n", std::string(kName).c_str());
        return false;
    }
    value = std::get<T>(*pkDatum);
    return true;
}
} // namespace

const engine::ExtraValue* Util_FindExtraData(const engine::SceneObject* pkObject, std::string_view kName)
{
    // A piece that the scene file lacks holds no data, rather than crash the one who asks it.
    return pkObject ? pkObject->GetExtraData().Find(kName) : nullptr;
}

bool Util_ExtractBooleanExtraData(const engine::SceneObject* pkObject, std::string_view kName, bool& bValue)
{
    // The default caller is taken at this call, so a report names this function and not the
    // template.
    return Extract(pkObject, kName, bValue);
}

bool Util_ExtractIntegerExtraData(const engine::SceneObject* pkObject, std::string_view kName, int& iValue)
{
    return Extract(pkObject, kName, iValue);
}

bool Util_ExtractFloatExtraData(const engine::SceneObject* pkObject, std::string_view kName, float& fValue)
{
    return Extract(pkObject, kName, fValue);
}

bool Util_ExtractStringExtraData(const engine::SceneObject* pkObject, std::string_view kName,
                                 std::string& kValue)
{
    // Read into a local, because an empty text counts as absent and must not overwrite the
    // caller's value.
    std::string kText;
    if (!Extract(pkObject, kName, kText) || kText.empty())
        return false;
    kValue = std::move(kText);
    return true;
}

bool Util_ExtractVectorExtraData(const engine::SceneObject* pkObject, std::string_view kName, Vec3& kValue)
{
    std::vector<float> kFloats;
    if (!Extract(pkObject, kName, kFloats))
        return false;
    // The datum is a list of any length, so the count is checked before the three are indexed.
    if (kFloats.size() != 3)
    {
        QM_REPORT("%s wrong number of floats for a vector (%d)\n", std::string(kName).c_str(),
                  static_cast<int>(kFloats.size()));
        return false;
    }
    kValue = {kFloats[0], kFloats[1], kFloats[2]};
    return true;
}

std::vector<engine::Node*> Util_CollectChildNodes(const engine::Node* pkParent)
{
    std::vector<engine::Node*> kNodes;
    // The parent is tested before its count is asked for, so a null parent gives an empty list.
    // Children that are not nodes are left out, and the walk goes one level deep.
    for (int i = 0; pkParent && i < pkParent->GetChildCount(); ++i)
    {
        if (engine::Node* pkNode = pkParent->GetChild(i)->AsNode())
            kNodes.push_back(pkNode);
    }
    return kNodes;
}

std::vector<engine::Node*> Util_CollectChildNodes(std::span<engine::Node* const> kParents)
{
    std::vector<engine::Node*> kNodes;
    // Keeps the order of the parents. Passing in the result of an earlier call goes one level
    // further down, and a parent listed twice gives its children twice.
    for (const engine::Node* pkParent : kParents)
        std::ranges::copy(Util_CollectChildNodes(pkParent), std::back_inserter(kNodes));
    return kNodes;
}

void Util_AppendTargetEntry(const Vec3& kPosition, TargetList& kList, engine::SceneObject* pkObject,
                            float fUserValue)
{
    // The list is not searched first, so a second call for the same object adds a second entry.
    kList.push_back({pkObject, kPosition, Vec3(0.0f), fUserValue});
}

void Util_SetControllerFlags(engine::SceneObject* pkObject, engine::Controller::Timing eTiming,
                             std::optional<engine::Cycle> eCycle, bool bParticlesOnly)
{
    // The object must not be null here. It is searched together with its descendants, and
    // bParticlesOnly narrows the change to particle systems.
    for (engine::SceneObject* pkMember : pkObject->FindAll<engine::SceneObject>())
    {
        if (bParticlesOnly && !dynamic_cast<engine::ParticleSystem*>(pkMember))
            continue;
        for (engine::Controller* pkController : pkMember->GetControllers())
        {
            pkController->SetTiming(eTiming);
            // Controllers run only on application time; any other timing also switches them off.
            pkController->SetActive(eTiming == engine::Controller::Timing::AppTime);
            // Without a given cycle each controller keeps its own.
            pkController->SetCycle(eCycle.value_or(pkController->GetCycle()));
        }
    }
}

bool Util_IsAnimationFinished(engine::SceneObject* pkObject)
{
    // An effect without its scene has nothing left to play: the wait on it ends rather than crash.
    if (!pkObject)
        return true;
    // Starts true, so a scene without controllers counts as finished. One unfinished controller
    // settles the answer, and those after it are no longer asked, though the visit still runs to
    // its end.
    bool bFinished = true;
    pkObject->Visit(
        [&bFinished](engine::SceneObject& kMember)
        {
            for (const engine::Controller* pkController : kMember.GetControllers())
                bFinished = bFinished && pkController->IsFinished();
        });
    return bFinished;
}
