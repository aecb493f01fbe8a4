// An item box on a season field. The user's ball carrier collects it by running into it, and gets a
// customisation item, or dog dollars and treats.
#pragma once

#include "characters/npc/NonPlayableCharacter.h"
#include "core/config/TuningData.h"
#include "core/config/UI_OutputData.h"

#include <variant>

class NPCManager;

class Pickup : public NonPlayableCharacter
{
public:
    using Contents = std::variant<PickupData::Item, PickupData::Box>;

    /// Scatters the boxes of this season game over the waypoints of the placement nodes.
    static void CreateAll(NPCManager& kManager, SceneObjectSpan kPlacement);
    /// What a level's boxes hold, the best first. An item that is owned gives way to a plain box, or, with
    /// bSubstitute, to the first item of any level that is not.
    static std::vector<Contents> ChooseContents(const PickupData& kData, const PickupData::Level& kLevel,
                                                const UI_OutputData::TeamData& kOwner, bool bSubstitute);
    /// A multiple of five within the box's range.
    static int RollDollars(const PickupData::Box& kBox);

    Pickup(const WayPoint& kSpot, const Contents& kContents);

    void PreUpdate(float fTime, float fDeltaTime) override;
    void Spawn() override;

private:
    void Collect(TeamSide eSide);

    int m_iRegionID;
    int m_iWayPointID;
    Contents m_kContents;
};
