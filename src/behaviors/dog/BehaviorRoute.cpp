/*
 * Loads, saves and runs a route made of two steps: a point list built from an inline definition,
 * then a behaviour linked by name. The info keeps both definitions, and Initialize turns them into
 * children in that order. Start passes the world points from the route data to the list before the
 * first child is started. The route keeps a plain pointer to the list, which a copy has to find
 * again among its own children.
 */
#include "behaviors/dog/BehaviorRoute.h"

#include "behaviors/BehaviorUtil.h"
#include "behaviors/BehaviorXml.h"
#include "behaviors/movement/GoToPoint.h"

#include <algorithm>

using namespace BehaviorXml;

// SaveIndividual and Initialize use the list without a null check, so this default must be in
// place before any load that may give up early.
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
    // This type check is what allows Initialize to use a static_cast on the child made from the
    // definition.
    if (Ref<BehaviorInfo> spList = CreateFromXML(*pkList);
        spList && spList->GetType() == BehaviorType::GoToPointList)
        m_spPointList = spList;
    else
        QM_REPORT("Wrong data created.\n");
    // The follow-up is found as the next Behavior element after the list, so SaveIndividual has to
    // write the list first.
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
    // The pointer leads to the member itself, so a write through it changes the name that
    // Initialize links, and it is good only while this info lives.
    kReferences.push_back(&m_kNextBehaviorName);
    return kReferences;
}

BehaviorRoute::BehaviorRoute(const BehaviorRoute& kSource) : Behavior(kSource)
{
    // The source's pointer leads to the source's child, so only its index is carried over: a list
    // at index 0 there is child 0 here. A failed search gives the source's child count, which the
    // range check below turns away.
    const auto kSourceList =
        std::ranges::find(kSource.m_kChildren, kSource.m_pkPointList, &Ref<Behavior>::Get);
    const auto uiIndex = static_cast<size_t>(kSourceList - kSource.m_kChildren.begin());
    if (uiIndex >= m_kChildren.size())
        QM_REPORT_IN("BehaviorRoute::BehaviorRoute", "Unable to find PointList behavior.\n");
    else if (m_pkPointList = engine::DynamicCast<GoToPointList>(m_kChildren[uiIndex]).Get(); !m_pkPointList)
        QM_REPORT_IN("BehaviorRoute::BehaviorRoute", "Invalid Cast.\n");
}

Ref<Behavior> BehaviorRoute::Clone() const
{
    return MakeRef<BehaviorRoute>(*this);
}

void BehaviorRoute::Initialize()
{
    Behavior::Initialize();
    const auto& kInfo = GetInfo<BehaviorRouteInfo>();
    m_pkPointList = static_cast<GoToPointList*>(AddInlineChild(*kInfo.m_spPointList).Get());
    AddChild(LinkNamedBehavior(kInfo.m_kNextBehaviorName));
}

void BehaviorRoute::Start()
{
    // No data at all is not an error: the list then keeps the points it has. Points must be set
    // before InternalStart, which sets the children going.
    const auto* pkData = GetData<BehaviorRouteData>();
    if (m_spData && !pkData)
        QM_REPORT("Invalid data type.\n");
    // A copy that found no point list of its own has said so, and has no points to be given.
    else if (pkData && m_pkPointList)
        m_pkPointList->SetPoints(pkData->m_kWorldPoints);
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
