/*
 * Turns XML elements into the data objects that behaviours carry, and fits those objects to a
 * character. CreateFromXML picks the class from the Type attribute, and the constructor of that
 * class reads the rest. Positions given relative to a character stay in yards as read;
 * ApplyToCharacter turns them into world points, so it must run before those are used and again
 * when the character's placement should count anew.
 */
#include "behaviors/BehaviorData.h"

#include "behaviors/BehaviorUtil.h"
#include "behaviors/BehaviorXml.h"
#include "core/framework/QmText.h"
#include "engine/scene/Node.h"
#include "world/field/FieldManager.h"

using namespace BehaviorXml;

namespace
{

// A name's place here is cast straight to BehaviorDataType, so the order must follow the
// enumerators: "Line" at index 1 becomes the value 1.
constexpr const char* TYPE_NAMES[] = {"Route",
                                      "Line",
                                      "ManCoverage",
                                      "ManCoverageUserSwitch",
                                      "DropBackCoverage",
                                      "DropBackCoverageUserSwitch",
                                      "AimToPoint",
                                      "AimToRelativePoint",
                                      "InvalidBehaviorDataType"};

/// Long legs are cut up so that a route follows the ground.
constexpr float MAX_LEG_YARDS = 5.0f;

BehaviorRouteData::RelativePoint ReadRelativePoint(const TiXmlElement* pkElement)
{
    BehaviorRouteData::RelativePoint kPoint;
    ReadAttribute(pkElement, "SpeedMult", kPoint.fSpeedMult);
    QmXml::Read(pkElement, kPoint.kYards);
    return kPoint;
}

PointData PlaceOnGround(const BehaviorRouteData::RelativePoint& kRelative, const Character& kCharacter)
{
    // The second coordinate of the file becomes local z and the height starts at 0: (3, 10) yards
    // gives (3, 0, 10) times UNITS_PER_YARD. The character's world transform then makes the point
    // depend on where it stands and faces now.
    const Vec3 kLocal = Vec3(kRelative.kYards.x, 0.0f, kRelative.kYards.y) * UNITS_PER_YARD;
    Vec3 kPoint = kCharacter.GetSceneRoot()->GetWorldTransform() * kLocal;
    // The position goes in as a copy because the same call is given kPoint.y to take the terrain
    // height.
    BehaviorUtil::World().GetFieldManager()->PickTerrain(nullptr, Vec3(kPoint), 0.0f, kPoint.y);
    return {kPoint, kRelative.fSpeedMult};
}

} // namespace

BehaviorDataType BehaviorData::GetTypeFromString(std::string_view kName)
{
    const int iIndex = StringToTableIndex(kName, TYPE_NAMES);
    return iIndex < 0 ? BehaviorDataType::Count : static_cast<BehaviorDataType>(iIndex);
}

// The user switch variants share the class of their plain type. A missing or unknown type gives
// null, which the caller has to expect.
Ref<BehaviorData> BehaviorData::CreateFromXML(const TiXmlElement& kElement)
{
    switch (GetTypeFromString(QmXml::Attribute(&kElement, "Type")))
    {
    case BehaviorDataType::Route:
        return MakeRef<BehaviorRouteData>(kElement);
    case BehaviorDataType::Line:
        return MakeRef<BehaviorLineData>(kElement);
    case BehaviorDataType::ManCoverage:
    case BehaviorDataType::ManCoverageUserSwitch:
        return MakeRef<BehaviorManCoverageData>(kElement);
    case BehaviorDataType::DropBackCoverage:
    case BehaviorDataType::DropBackCoverageUserSwitch:
        return MakeRef<BehaviorDropBackCoverageData>(kElement);
    case BehaviorDataType::AimToPoint:
        return MakeRef<AimToPointData>(kElement);
    case BehaviorDataType::AimToRelativePoint:
        return MakeRef<AimToRelativePointData>(kElement);
    case BehaviorDataType::Count:
        break;
    }
    return nullptr;
}

// The default suits data that does not depend on the character.
void BehaviorData::ApplyToCharacter(Character*) {}

BehaviorRouteData::BehaviorRouteData(const TiXmlElement& kElement)
{
    const TiXmlElement* pkRoute = Child(&kElement, "RouteData");
    if (!pkRoute)
        QM_REPORT("RouteData requires RouteData node in XML file.\n");

    for (const TiXmlElement* pkPoint : Children(pkRoute, "Point"))
    {
        const RelativePoint kTo = ReadRelativePoint(pkPoint);
        if (!m_kRoutePoints.empty())
        {
            // Held by value, because the push_back calls below may move the vector's storage.
            const RelativePoint kFrom = m_kRoutePoints.back();
            // The limit only keeps an absurd number in a file from filling the memory.
            const float fLength = std::fmin(engine::Length(kTo.kYards - kFrom.kYards), 2.0f * FIELD_LENGTH);
            // A leg of 12 yards gives 2 + 1 = 3 pieces, so two points are inserted, at one third
            // and two thirds; a leg under 5 yards gets none. fmin returns the limit when the
            // length is not a number, which keeps this cast defined.
            const int iPieces = static_cast<int>(fLength / MAX_LEG_YARDS) + 1;
            for (int i = 1; i < iPieces; ++i)
            {
                const float fFraction = static_cast<float>(i) / static_cast<float>(iPieces);
                // Inserted points take the speed of the leg's start; the new speed first appears
                // at the leg's end point.
                m_kRoutePoints.push_back(
                    {engine::Lerp(kFrom.kYards, kTo.kYards, fFraction), kFrom.fSpeedMult});
            }
        }
        m_kRoutePoints.push_back(kTo);
    }
}

// Rebuilds the list from the relative points, so repeated calls do not pile up. The world points
// belong to the character applied last, also when several nodes share this data.
void BehaviorRouteData::ApplyToCharacter(Character* pkCharacter)
{
    m_kWorldPoints.clear();
    for (const RelativePoint& kPoint : m_kRoutePoints)
        m_kWorldPoints.push_back(PlaceOnGround(kPoint, *pkCharacter));
}

BehaviorLineData::BehaviorLineData(const TiXmlElement& kElement)
{
    ReadAttribute(&kElement, "Mode", m_iMode);
}

// The mode takes effect only here, by overwriting the character's line state.
void BehaviorLineData::ApplyToCharacter(Character* pkCharacter)
{
    pkCharacter->m_iLineState = m_iMode;
}

BehaviorManCoverageData::BehaviorManCoverageData(const TiXmlElement& kElement)
{
    const TiXmlElement* pkData = Child(&kElement, "ManCoverageData");
    if (!pkData)
    {
        QM_REPORT("ManCoverageData requires ManCoverageData Node.\n");
        return;
    }
    ReadPosition(*pkData, m_ePosition);
    ReadAttribute(pkData, "WaitTime", m_fWaitTime);
    ReadAttribute(pkData, "FollowDistance", m_fFollowDistance);
    // The file gives this distance in yards, and the follower works in world units.
    m_fFollowDistance *= UNITS_PER_YARD;
}

BehaviorDropBackCoverageData::BehaviorDropBackCoverageData(const TiXmlElement& kElement)
{
    const TiXmlElement* pkData = Child(&kElement, "DropBackCoverageData");
    if (!pkData)
        QM_REPORT("DropBackCoverage requires DropBackCoverage node.\n");
    // Any value of Side other than 0 sets the flag.
    m_bSide = ReadInt(pkData, "Side", 0) != 0;
    ReadAttribute(pkData, "CushionDistance", m_fCushionDistance);
}

// The marker's presence alone decides whether the point is read. The cast assigns just the
// PointData part of the object.
AimToPointData::AimToPointData(const TiXmlElement& kElement)
{
    // The point lies beside the marker element, not inside it.
    if (Child(&kElement, "AimToPointData"))
        static_cast<PointData&>(*this) = ReadPoint(Child(&kElement, "Point"));
}

// Only the relative point is read here; the inherited world point has no meaning for this type
// until ApplyToCharacter has run.
AimToRelativePointData::AimToRelativePointData(const TiXmlElement& kElement)
    : AimToPointData(kElement),
      m_kRelative(ReadRelativePoint(Child(Child(&kElement, "AimToRelativePointData"), "RelativePoint")))
{
}

// Writes into the inherited point, so code that knows only AimToPointData finds the world position
// there. m_kRelative stays as read and can be applied again.
void AimToRelativePointData::ApplyToCharacter(Character* pkCharacter)
{
    static_cast<PointData&>(*this) = PlaceOnGround(m_kRelative, *pkCharacter);
}

PostMsgBehaviorData::PostMsgBehaviorData() = default;
PostMsgBehaviorData::~PostMsgBehaviorData() = default;
