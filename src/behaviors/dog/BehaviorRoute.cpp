#include "behaviors/dog/BehaviorRoute.h"

#include "behaviors/BehaviorUtil.h"
#include "behaviors/BehaviorXml.h"
#include "behaviors/movement/GoToPoint.h"

#include <algorithm>

using namespace BehaviorXml;

BehaviorRouteInfo::BehaviorRouteInfo() : m_spPointList(CreateInfo(nullptr, BehaviorType::GoToPointList)) {}

void BehaviorRouteInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkList = Child(Child(&kElement, "Route"), "Behavior");
    if (!pkList)
    {
        QM_REPORT("No GoToPointList Behavior.\n");
        return;
    }
    if (Ref<BehaviorInfo> spList = CreateFromXML(*pkList);
        spList && spList->GetType() == BehaviorType::GoToPointList)
        m_spPointList = spList;
    else
        QM_REPORT("Wrong data created.\n");
    ReadAttribute(pkList->NextSiblingElement("Behavior"), "Name", m_kNextBehaviorName);
}

TiXmlElement& BehaviorRouteInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    TiXmlElement& kRoute = AddElement(kElement, "Route");
    m_spPointList->SaveIndividual(kRoute);
    WriteAttribute(AddElement(kRoute, "Behavior"), "Name", m_kNextBehaviorName);
    return kElement;
}

std::vector<std::string*> BehaviorRouteInfo::GetBehaviorReferences()
{
    std::vector<std::string*> kReferences = BehaviorInfo::GetBehaviorReferences();
    kReferences.push_back(&m_kNextBehaviorName);
    return kReferences;
}

Ref<Behavior> BehaviorRoute::Clone() const
{
    return MakeRef<BehaviorRoute>(*this);
}

void BehaviorRoute::Initialize()
{
    Behavior::Initialize();
    const auto& kInfo = GetInfo<BehaviorRouteInfo>();
    m_uiPointListIndex = m_kChildren.size();
    AddInlineChild(*kInfo.m_spPointList);
    AddChild(LinkNamedBehavior(kInfo.m_kNextBehaviorName));
}

void BehaviorRoute::Start()
{
    const auto* pkData = GetData<BehaviorRouteData>();
    if (m_spData && !pkData)
        QM_REPORT("Invalid data type.\n");
    else if (pkData && m_uiPointListIndex >= m_kChildren.size())
        QM_REPORT("Unable to find PointList behavior.\n");
    else if (pkData)
        static_cast<GoToPointList&>(*m_kChildren[m_uiPointListIndex]).SetPoints(pkData->m_kWorldPoints);
    InternalStart(0);
}

RouteInputDetect::RouteInputDetect(Character* pkOwner) : NoInfoBehavior(pkOwner)
{
    AddActivateFlags(OVERRIDE_ACTIVE);
}

void UserRouteInputDetect::PostChildUpdate(float)
{
    if (m_pkOwner->CheckInputEvent(SPECIAL_MODIFIER))
        m_pkOwner->CheckMoveTriggers();
}
