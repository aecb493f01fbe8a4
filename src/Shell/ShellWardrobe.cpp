// What the two customisation overlays are told: the names of the items, which are owned and which are worn.
#include "Shell/Varnel_UI.h"

#include "Shell/ShellItems.h"
#include "engine/base/Text.h"

using namespace QBCustomizationSlot;
using namespace DogCustomizationSlot;

// Fills the home slider's overlay from the home team; iQB only chooses the id and the names that
// are sent. The names are numbered from 1 while items count from 0: head item 0 becomes HeadName1,
// and hair items 1 to 3 become HairName2 to HairName4.
void Varnel_UI::PushQBCustomizeData(int iQB)
{
    struct Group
    {
        QBCustomizationSlot::Enum eSlot;
        const char* pszNames;
        int iFirst; ///< a quarterback is never without hair or shoes
        int iLast;
        const char* pszOwned;
        const char* pszWorn;
    };
    constexpr Group GROUPS[] = {
        {QCS_HAIR, "_root.HairName", 1, 3, "_root.AvailHair", "_root.CurrentHair"},
        {QCS_HEAD, "_root.HeadName", 0, 3, "_root.AvailHead", "_root.CurrentHead"},
        {QCS_FACE, "_root.FaceName", 0, 3, "_root.AvailFace", "_root.CurrentFace"},
        {QCS_FEET, "_root.FeetName", 1, 3, "_root.AvailFeet", "_root.CurrentFeet"},
        {QCS_BODY, "_root.OutfitName", 0, 1, "_root.AvailOutfits", "_root.CurrentOutfit"},
        {QCS_HAIR_COLOR, "_root.HairColorName", 1, 3, nullptr, "_root.CurrentHairColor"},
    };

    ShellMovie& kMovie = m_kMovies.akOverlays[HOME_SLIDER].kMovie;
    const TeamData& kTeam = GetTeam(SIDE_HOME);
    kMovie.Set("_root.eQBId", iQB);
    for (const Group& kGroup : GROUPS)
    {
        for (int iItem = kGroup.iFirst; iItem <= kGroup.iLast; ++iItem)
            kMovie.Set(kGroup.pszNames + std::to_string(iItem + 1),
                       ShellItems::GetQBItemName(iQB, kGroup.eSlot, iItem));
        // Hair colour has no variable for what is owned, just as ApplyItemMasks copies no mask for
        // it.
        if (kGroup.pszOwned)
            kMovie.Set(kGroup.pszOwned, kTeam.m_auiOwnedQBItems[kGroup.eSlot]);
        kMovie.Set(kGroup.pszWorn, kTeam.m_aiQBItems[kGroup.eSlot]);
    }
}

// What both dogs wear is always sent; eDog only tells the movie which one is being dressed and
// decides about the boots at the end. Unlike the quarterback's, these names are numbered from 0.
void Varnel_UI::PushDogCustomizeData(int iQB, DogSlot eDog)
{
    struct Column
    {
        DogCustomizationSlot::Enum eSlot;
        const char* pszWord;
        int iCount;
    };
    constexpr Column COLUMNS[] = {{DCS_JERSEY, "Jersey", ShellItems::NUM_DOG_JERSEYS},
                                  {DCS_COLLAR, "Collar", ShellItems::DOG_ITEMS_PER_SLOT},
                                  {DCS_HEAD, "Hat", ShellItems::DOG_ITEMS_PER_SLOT},
                                  {DCS_FEET, "Feet", ShellItems::NUM_DOG_FEET}};

    ShellMovie& kMovie = m_kMovies.akOverlays[HOME_SLIDER].kMovie;
    const TeamData& kTeam = GetTeam(SIDE_HOME);
    kMovie.Set("_root.eDog", eDog);
    // The word is built into every variable name. "Hat" gives HatName0, HatIndex0, AvailHat,
    // CurrentAHat and CurrentBHat, so changing a word renames the whole group for the movie.
    for (const auto& [eSlot, pszWord, iCount] : COLUMNS)
    {
        for (int iItem = 0; iItem < iCount; ++iItem)
        {
            kMovie.Set(engine::Format("_root.%sName%d", pszWord, iItem),
                       ShellItems::GetDogItemName(iQB, eSlot, iItem));
            // Feet get no index from this loop; the only ones sent are the robot's, below.
            if (eSlot != DCS_FEET)
                kMovie.Set(engine::Format("_root.%sIndex%d", pszWord, iItem),
                           ShellItems::GetDogItemID(iQB, eSlot, iItem));
        }
        kMovie.Set(engine::Format("_root.Avail%s", pszWord), kTeam.m_auiOwnedDogItems[eSlot]);
        kMovie.Set(engine::Format("_root.CurrentA%s", pszWord), kTeam.m_aaiDogItems[DOG_A][eSlot]);
        kMovie.Set(engine::Format("_root.CurrentB%s", pszWord), kTeam.m_aaiDogItems[DOG_B][eSlot]);
    }

    // The robot has boots of its own, numbered after the other dogs' three.
    if (kTeam.m_aiDogIDs[eDog] == CharacterIDs::ALIEN_DOG_2)
    {
        // Item 0 is left out. Item 1 gets the number NUM_DOG_FEET, the first after the ordinary
        // feet, which end at NUM_DOG_FEET - 1, and each later item one more.
        for (int iItem = 1; iItem < ShellItems::NUM_DOG_FEET; ++iItem)
            kMovie.Set(engine::Format("_root.FeetIndex%d", iItem), ShellItems::NUM_DOG_FEET - 1 + iItem);
    }
}
