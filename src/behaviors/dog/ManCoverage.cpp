/*
 * Builds man coverage and the fall-back from the same three steps: a pose, a wait and a follow.
 * The infos hold the step definitions, Initialize adds them as the last children, and m_kSteps
 * points at those children without owning them. Cover looks up a player by position and writes the
 * wait time, follow distance and target into the steps. Man coverage takes these values from its
 * data and also makes the player its owner's target; the fall-back uses fixed values when it
 * starts.
 */
#include "behaviors/dog/ManCoverage.h"

#include "behaviors/BehaviorUtil.h"
#include "behaviors/BehaviorXml.h"
#include "behaviors/actions/ChangePose.h"
#include "behaviors/flow/Waits.h"
#include "behaviors/movement/FollowTarget.h"

#include <algorithm>
#include <optional>
#include <source_location>

using namespace BehaviorUtil;
using namespace BehaviorXml;

namespace
{

// This order is shared by the info's step array, the elements in the XML and the offsets in
// GetLastSteps, so all of them must change together.
constexpr BehaviorType STEP_TYPES[] = {BehaviorType::ChangePose, BehaviorType::Wait,
                                       BehaviorType::FollowTarget};

/// The steps of a node that has just made them, which end its children.
CoverageSteps GetLastSteps(const Behavior& kNode)
{
    const std::vector<Ref<Behavior>>& kChildren = kNode.GetChildren();
    // Counting from the end allows for children added before the steps: with five children the
    // steps are 2, 3 and 4. There must be at least three, as the unsigned subtraction would
    // otherwise wrap around.
    const size_t uiFirst = kChildren.size() - std::size(STEP_TYPES);
    return {dynamic_cast<ChangePose*>(kChildren[uiFirst].Get()),
            dynamic_cast<BehaviorWait*>(kChildren[uiFirst + 1].Get()),
            dynamic_cast<FollowTarget*>(kChildren.back().Get())};
}

/// A clone's step, among its cloned children at the place the source's step has among the source's.
template <class Step>
Step* FindClonedStep(const Behavior& kSource, const Step* pkSourceStep, const Behavior& kClone,
                     const std::source_location& kCaller)
{
    const std::vector<Ref<Behavior>>& kFrom = kSource.GetChildren();
    // The test for null keeps a missing step from matching an empty child. A missing step then
    // gives the child count as its index, so with three children index 3 fails the range check and
    // the clone's step is null too.
    const auto kAt = std::ranges::find_if(kFrom, [&](const Ref<Behavior>& spChild)
                                          { return pkSourceStep && spChild.Get() == pkSourceStep; });
    const auto uiIndex = static_cast<size_t>(kAt - kFrom.begin());
    if (uiIndex >= kClone.GetChildren().size())
    {
        QM_REPORT_FOR(kCaller, "Couldn't find behavior.\n");
        return nullptr;
    }
    auto* pkStep = dynamic_cast<Step*>(kClone.GetChildren()[uiIndex].Get());
    if (!pkStep)
        QM_REPORT_FOR(kCaller, "Invalid Cast.\n");
    return pkStep;
}

// The default argument is evaluated at the call, so a report names the copy constructor that asked
// and not this helper.
CoverageSteps FindClonedSteps(const Behavior& kSource, const CoverageSteps& kSteps, const Behavior& kClone,
                              const std::source_location& kCaller = std::source_location::current())
{
    return {FindClonedStep(kSource, kSteps.pkPose, kClone, kCaller),
            FindClonedStep(kSource, kSteps.pkWait, kClone, kCaller),
            FindClonedStep(kSource, kSteps.pkFollow, kClone, kCaller)};
}

/// Returns the player to cover.
Character* Cover(const CoverageSteps& kSteps, int iPosition, float fWaitTime, float fFollowDistance)
{
    Character* pkTarget = World().GetCharacterByPosition(iPosition);
    // A clone may lack a step, so each is tested before use; the player is returned either way.
    if (kSteps.pkWait)
        kSteps.pkWait->SetDuration(fWaitTime);
    if (kSteps.pkFollow)
    {
        kSteps.pkFollow->SetDeactiveDistance(fFollowDistance);
        kSteps.pkFollow->SetTarget(pkTarget, true);
    }
    return pkTarget;
}

/// Nothing for data of another kind, which leaves the steps and the cover as they were.
std::optional<Character*> Cover(const CoverageSteps& kSteps, const BehaviorData& kData,
                                const std::source_location& kCaller = std::source_location::current())
{
    if (const auto* pkData = dynamic_cast<const BehaviorManCoverageData*>(&kData))
        return Cover(kSteps, pkData->m_ePosition, pkData->m_fWaitTime, pkData->m_fFollowDistance);
    QM_REPORT_FOR(kCaller, "Invalid data type.\n");
    return std::nullopt;
}

} // namespace

BehaviorManCoverageInfo::BehaviorManCoverageInfo()
{
    // Saving and Initialize use all three entries without a null check, so they are filled before
    // anything is loaded.
    for (size_t i = 0; i < m_aspSteps.size(); ++i)
        m_aspSteps[i] = CreateInfo(nullptr, STEP_TYPES[i]);
}

void BehaviorManCoverageInfo::LoadIndividual(const TiXmlElement& kElement)
{
    LoadSteps(kElement, "BehaviorManCoverageInfo::LoadIndividual");
}

void FallBackInfo::LoadIndividual(const TiXmlElement& kElement)
{
    LoadSteps(kElement, "FallBackInfo::LoadIndividual");
}

// The two infos share this loader, and pszOperation makes its reports name the class being loaded.
void BehaviorManCoverageInfo::LoadSteps(const TiXmlElement& kElement, const char* pszOperation)
{
    BehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkCoverage = Child(&kElement, "ManCoverage");
    const std::vector<const TiXmlElement*> kSteps = Children(pkCoverage, "Behavior");
    if (!pkCoverage)
        QM_REPORT_IN(pszOperation, "ManCoverageData requires ManCoverageData Node.\n");
    else if (kSteps.empty())
        QM_REPORT_IN(pszOperation, "ManCoverageData requires ChangePose behavior.\n");
    if (kSteps.empty())
        return;

    // Elements are matched to steps by position, not by type. Two elements replace the pose and
    // the wait and leave the default follow, and elements after the third are ignored. One of the
    // wrong type is reported and leaves its own step as it was, without shifting the others.
    for (size_t i = 0; i < std::min(m_aspSteps.size(), kSteps.size()); ++i)
    {
        const Ref<BehaviorInfo> spStep = CreateFromXML(*kSteps[i]);
        if (spStep && spStep->GetType() == STEP_TYPES[i])
            m_aspSteps[i] = spStep;
        else
            QM_REPORT_IN(pszOperation, "Wrong data created.\n");
    }
}

TiXmlElement& BehaviorManCoverageInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    TiXmlElement& kCoverage = AddElement(kElement, "ManCoverage");
    for (const Ref<BehaviorInfo>& spStep : m_aspSteps)
        spStep->SaveIndividual(kCoverage);
    return kElement;
}

// The steps are searched for after the base has been copied, because the clone's children have to
// exist by then.
BehaviorManCoverage::BehaviorManCoverage(const BehaviorManCoverage& kSource)
    : BehaviorCoverage(kSource), m_kSteps(FindClonedSteps(kSource, kSource.m_kSteps, *this))
{
}

void BehaviorManCoverage::Initialize()
{
    BehaviorCoverage::Initialize();
    for (const Ref<BehaviorInfo>& spStep : GetInfo<BehaviorManCoverageInfo>().m_aspSteps)
        AddInlineChild(*spStep);
    // This must come straight after the loop, while the steps are still the last children. The
    // follow is used unchecked on the strength of the type check made in LoadSteps.
    m_kSteps = GetLastSteps(*this);
    m_kSteps.pkFollow->SetContinuousFollow(true);
}

void BehaviorManCoverage::SetData(Ref<BehaviorData> spData)
{
    // The argument has been moved from after this call, so the code below reads m_spData. Null
    // data leaves the steps and the target unchanged.
    BehaviorCoverage::SetData(std::move(spData));
    if (!m_spData)
        return;
    // The test is on the optional, not on the pointer inside it: data of the wrong kind leaves the
    // old target, while a lookup that yields null would still be stored.
    if (const std::optional<Character*> pkTarget = Cover(m_kSteps, *m_spData))
        m_pkOwner->m_pkTarget = *pkTarget;
}

void BehaviorManCoverage::OnBehaviorStart()
{
    // Applying the data again looks the player up afresh and resets the owner's target, before the
    // base start runs.
    if (m_spData)
    {
        if (const std::optional<Character*> pkTarget = Cover(m_kSteps, *m_spData))
            m_pkOwner->m_pkTarget = *pkTarget;
    }
    BehaviorCoverage::OnBehaviorStart();
}

FallBack::FallBack(const FallBack& kSource)
    : Behavior(kSource), m_kSteps(FindClonedSteps(kSource, kSource.m_kSteps, *this))
{
}

// Unlike man coverage, this does not switch the follow to continuous.
void FallBack::Initialize()
{
    Behavior::Initialize();
    for (const Ref<BehaviorInfo>& spStep : GetInfo<FallBackInfo>().m_aspSteps)
        AddInlineChild(*spStep);
    m_kSteps = GetLastSteps(*this);
}

void FallBack::SetData(Ref<BehaviorData> spData)
{
    Behavior::SetData(std::move(spData));
    if (m_spData)
        Cover(m_kSteps, *m_spData);
}

// The fixed values replace whatever SetData put into the steps: a wait of 1.5 and a follow
// distance of 1000, aimed at the player at S. The returned player is dropped, so the owner's own
// target stays as it was.
void FallBack::OnBehaviorStart()
{
    constexpr float WAIT_TIME = 1.5f;
    constexpr float FOLLOW_DISTANCE = 1000.0f;
    Cover(m_kSteps, PlayerPosition::S, WAIT_TIME, FOLLOW_DISTANCE);
    Behavior::OnBehaviorStart();
}
