#include "behaviors/dog/ManCoverage.h"

#include "behaviors/BehaviorUtil.h"
#include "behaviors/BehaviorXml.h"
#include "behaviors/flow/Waits.h"
#include "behaviors/movement/FollowTarget.h"

#include <optional>

using namespace BehaviorUtil;
using namespace BehaviorXml;

namespace
{

constexpr BehaviorType STEP_TYPES[] = {BehaviorType::ChangePose, BehaviorType::Wait,
                                       BehaviorType::FollowTarget};

/// The children of a man-coverage node that its data changes: its last two.
struct CoverageSteps
{
    explicit CoverageSteps(const Behavior& kNode)
    {
        const std::vector<Ref<Behavior>>& kChildren = kNode.GetChildren();
        if (kChildren.size() < std::size(STEP_TYPES))
        {
            QM_REPORT("Couldn't find behavior.\n");
            return;
        }
        pkWait = dynamic_cast<BehaviorWait*>(kChildren[kChildren.size() - 2].Get());
        pkFollow = dynamic_cast<FollowTarget*>(kChildren.back().Get());
        if (!pkWait || !pkFollow)
            QM_REPORT("Invalid Cast.\n");
    }

    /// Returns the player to cover.
    Character* Cover(int iPosition, float fWaitTime, float fFollowDistance) const
    {
        Character* pkTarget = World().GetCharacterByPosition(iPosition);
        if (pkWait && pkFollow)
        {
            pkWait->SetDuration(fWaitTime);
            pkFollow->SetDeactiveDistance(fFollowDistance);
            pkFollow->SetTarget(pkTarget, true);
        }
        return pkTarget;
    }

    /// Nothing for data of another kind, which leaves the steps and the cover as they were.
    std::optional<Character*> Cover(const BehaviorData& kData) const
    {
        if (const auto* pkData = dynamic_cast<const BehaviorManCoverageData*>(&kData))
            return Cover(pkData->m_ePosition, pkData->m_fWaitTime, pkData->m_fFollowDistance);
        QM_REPORT("Invalid data type.\n");
        return std::nullopt;
    }

    BehaviorWait* pkWait = nullptr;
    FollowTarget* pkFollow = nullptr;
};

} // namespace

BehaviorManCoverageInfo::BehaviorManCoverageInfo()
{
    for (size_t i = 0; i < m_aspSteps.size(); ++i)
        m_aspSteps[i] = CreateInfo(nullptr, STEP_TYPES[i]);
}

void BehaviorManCoverageInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkCoverage = Child(&kElement, "ManCoverage");
    const std::vector<const TiXmlElement*> kSteps = Children(pkCoverage, "Behavior");
    if (!pkCoverage)
        QM_REPORT("ManCoverageData requires ManCoverageData Node.\n");
    else if (kSteps.empty())
        QM_REPORT("ManCoverageData requires ChangePose behavior.\n");
    if (kSteps.empty())
        return;

    for (size_t i = 0; i < m_aspSteps.size(); ++i)
    {
        const Ref<BehaviorInfo> spStep = i < kSteps.size() ? CreateFromXML(*kSteps[i]) : nullptr;
        if (spStep && spStep->GetType() == STEP_TYPES[i])
            m_aspSteps[i] = spStep;
        else
            QM_REPORT("Wrong data created.\n");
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

void BehaviorManCoverage::Initialize()
{
    BehaviorCoverage::Initialize();
    for (const Ref<BehaviorInfo>& spStep : GetInfo<BehaviorManCoverageInfo>().m_aspSteps)
        AddInlineChild(*spStep);
    CoverageSteps(*this).pkFollow->SetContinuousFollow(true);
}

void BehaviorManCoverage::SetData(Ref<BehaviorData> spData)
{
    BehaviorCoverage::SetData(std::move(spData));
    ApplyData();
}

void BehaviorManCoverage::OnBehaviorStart()
{
    ApplyData();
    BehaviorCoverage::OnBehaviorStart();
}

void BehaviorManCoverage::ApplyData()
{
    if (!m_spData)
        return;
    if (const std::optional<Character*> pkTarget = CoverageSteps(*this).Cover(*m_spData))
        m_pkOwner->m_pkTarget = *pkTarget;
}

void FallBack::Initialize()
{
    Behavior::Initialize();
    for (const Ref<BehaviorInfo>& spStep : GetInfo<FallBackInfo>().m_aspSteps)
        AddInlineChild(*spStep);
}

void FallBack::SetData(Ref<BehaviorData> spData)
{
    Behavior::SetData(std::move(spData));
    if (m_spData)
        CoverageSteps(*this).Cover(*m_spData);
}

void FallBack::OnBehaviorStart()
{
    constexpr float WAIT_TIME = 1.5f;
    constexpr float FOLLOW_DISTANCE = 1000.0f;
    CoverageSteps(*this).Cover(PlayerPosition::S, WAIT_TIME, FOLLOW_DISTANCE);
    Behavior::OnBehaviorStart();
}
