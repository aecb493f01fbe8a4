// What the menus show after a match: the winner, the unlocks and the contents of the boxes.
#include "Shell/Varnel_UI.h"

#include "InGameUI/ItemCatalogue.h"
#include "Shell/ShellItems.h"
#include "engine/base/Text.h"

using CharacterIDs::GetDisplayString;

namespace
{
/// The kinds and slots of prizes, as the results movie knows them.
enum PrizeType
{
    PRIZE_FOR_DOG = 1,
    PRIZE_FOR_QB = 2,
    PRIZE_MONEY = 5
};
// Treats go to the movie as PRIZE_FOR_DOG under this slot, which is what tells them from the items
// a dog wears.
constexpr int TREAT_SLOT = 5;
constexpr int MONEY_SLOT = 6;
constexpr std::size_t MAX_PRIZES_LISTED = 6;

// One line of a prize list. It keeps only the pointer to the name, so the text must outlive the
// list.
struct Prize
{
    const char* pszName;
    PrizeType eType;
    int iSlot;
    int iCount;
    // Depends on the kind: the item's number in its slot for a quarterback, the id from
    // GetDogItemID for a dog, the kind of treat, or 0 for money.
    int iIndex;
};

Prize GetQBPrize(int iQB, int iSlot, int iItem)
{
    return {ShellItems::GetQBItemName(iQB, iSlot, iItem), PRIZE_FOR_QB, iSlot, 1, iItem};
}

// Has the same signature as GetQBPrize, so that PushUnlockBoxItem can choose between the two with
// one conditional.
Prize GetDogPrize(int iQB, int iSlot, int iItem)
{
    return {ShellItems::GetDogItemName(iQB, iSlot, iItem), PRIZE_FOR_DOG, iSlot, 1,
            ShellItems::GetDogItemID(iQB, iSlot, iItem)};
}

// Item number is the outer loop, so item 0 of every slot comes before item 1 of any, and
// quarterback items come before dog items of the same number. Treats and then dollars follow. The
// order decides what is lost when the list is cut at the end. An empty box gives an empty list.
std::vector<Prize> ListPrizes(const UI_OutputData::CollectionBox& kBox, int iQB)
{
    std::vector<Prize> kPrizes;
    for (int iItem = 0; iItem < ShellItems::DOG_ITEMS_PER_SLOT; ++iItem)
    {
        for (int iSlot = 0; iSlot < QBCustomizationSlot::NUM_SLOTS; ++iSlot)
        {
            // Bit n of a slot's mask stands for item n: 0b101 lists items 0 and 2. The loop counts
            // dog items, so the first test stops a quarterback's slot at its own number of items.
            if (iItem < ShellItems::QB_ITEMS_PER_SLOT && (kBox.m_auiQBItems[iSlot] >> iItem & 1))
                kPrizes.push_back(GetQBPrize(iQB, iSlot, iItem));
        }
        for (int iSlot = 0; iSlot < DogCustomizationSlot::NUM_SLOTS; ++iSlot)
        {
            if (kBox.m_auiDogItems[iSlot] >> iItem & 1)
                kPrizes.push_back(GetDogPrize(iQB, iSlot, iItem));
        }
    }
    for (int iTreat = 0; iTreat < NUM_TREAT_KINDS; ++iTreat)
    {
        // Several treats of one kind make one entry with a count, not one entry each.
        if (const int iCount = kBox.m_aiTreats[iTreat]; iCount > 0)
            kPrizes.push_back(
                {ItemCatalogue::GetTreat(iTreat).pcName, PRIZE_FOR_DOG, TREAT_SLOT, iCount, iTreat});
    }
    if (kBox.m_iDogDollars > 0)
        kPrizes.push_back({"Doggy Dollars", PRIZE_MONEY, MONEY_SLOT, kBox.m_iDogDollars, 0});

    // Cuts from the back: a box with six items, a treat and dollars shows the six items only. This
    // affects just the list, not what the player receives.
    if (kPrizes.size() > MAX_PRIZES_LISTED)
        kPrizes.resize(MAX_PRIZES_LISTED);
    return kPrizes;
}

/// Sets "<stem>_ID" and "<stem>_Name" when there is such a character.
void PushCharacter(ShellMovie& kMovie, const std::string& kStem, int iID)
{
    // Nothing is written for an invalid id, not even a blank, so the movie finds the variable as
    // it was before.
    if (iID == CharacterIDs::InvalidID)
        return;
    kMovie.Set(kStem + "_ID", iID);
    kMovie.Set(kStem + "_Name", GetDisplayString(iID));
}
} // namespace

// Describes the match from the home side: the win, the dollars and the boxes are all read from the
// home team's results. The unlocks come from m_kUnlocks, which must be filled in before this call.
void Varnel_UI::PushPostGameData()
{
    ShellMovie& kMovie = m_kMovies.kMain;
    const TeamData& kHome = GetTeam(SIDE_HOME);
    const TeamData& kAway = GetTeam(SIDE_AWAY);
    const int iHomeCaptain = m_akSides[SIDE_HOME].iCaptain;
    const int iAwayCaptain = m_akSides[SIDE_AWAY].iCaptain;

    // A draw is not a win: 14 to 14 gives 0.
    kMovie.Set("_root.Iswon", kAway.m_kResults.m_iScore < kHome.m_kResults.m_iScore ? 1 : 0);
    if (iHomeCaptain == NO_CONTROLLER && iAwayCaptain == NO_CONTROLLER)
        kMovie.Set("_root.bCPUvsCPU", true);
    kMovie.Set("_root.iHomeCaptain", iHomeCaptain);
    kMovie.Set("_root.iAwayCaptain", iAwayCaptain);
    kMovie.Set("_root.iCurrentQB", kHome.m_iQBID);
    kMovie.Set("_root.sHomeCaptainName", GetDisplayString(kHome.m_iQBID));
    kMovie.Set("_root.sAwayCaptainName", GetDisplayString(kAway.m_iQBID));
    kMovie.Set("_root.GameMode", UI_OutputData::GetInstance().m_eGameMode);
    kMovie.Set("_root.bMatchWasCompleted", kHome.m_kResults.m_bMatchCompleted);
    kMovie.Set("_root.iDoggieDollars", kHome.m_kResults.m_iDollarsEarned);
    kMovie.Set("_root.NumberOfBoxItems", kHome.m_kResults.m_iNumBoxesCollected);

    PushUnlockBoxItem();
    PushUnlockedCharacters();

    int iField = m_kUnlocks.iField;
    // A field unlocked directly goes first. The one from a box is used only when there is no
    // other, since the movie has a single pair of variables for it.
    if (iField == FieldIDs::InvalidID && m_kUnlocks.kBox.eKind == UnlockRecord::BoxKind::Field)
        iField = m_kUnlocks.kBox.iField;
    if (iField != FieldIDs::InvalidID)
    {
        kMovie.Set("_root.UnlockField_ID", iField);
        kMovie.Set("_root.UnlockField_Name", FieldIDs::GetDisplayString(iField));
    }
    kMovie.Set("_root.bSeasonFinished", m_kUnlocks.bSeasonFinished);
    kMovie.Set("_root.SeasonFinished_Name", GetDisplayString(kHome.m_iQBID));
}

void Varnel_UI::PushUnlockBoxItem()
{
    using enum UnlockRecord::BoxKind;
    const UnlockRecord::Box& kBox = m_kUnlocks.kBox;
    const bool bForQB = kBox.eKind == OwnQBItem || kBox.eKind == OtherQBItem;
    const bool bForOther = kBox.eKind == OtherQBItem || kBox.eKind == OtherDogItem;
    // Boxes with a field or a quarterback are handled by PushPostGameData and
    // PushUnlockedCharacters. Past this line the kind is one of the four item kinds.
    if (!bForQB && !bForOther && kBox.eKind != OwnDogItem)
        return;

    ShellMovie& kMovie = m_kMovies.kMain;
    // The box's own iQB is read only for another quarterback's item; otherwise the item belongs to
    // the home quarterback.
    const int iQB = bForOther ? kBox.iQB : GetTeam(SIDE_HOME).m_iQBID;
    if (bForOther)
        PushCharacter(kMovie, "_root.UnlockQBItem_QB", iQB);
    const Prize kPrize = (bForQB ? GetQBPrize : GetDogPrize)(iQB, kBox.iSlot, kBox.iItem);
    // The variables are named after QB items but carry dog items too, so the movie has to go by
    // this type.
    kMovie.Set("_root.UnlockQBItem_Item_Type", kPrize.eType);
    kMovie.Set("_root.UnlockQBItem_Item_Slot", kPrize.iSlot);
    kMovie.Set("_root.UnlockQBItem_Item_ID", kPrize.iIndex);
    kMovie.Set("_root.UnlockQBItem_Item_Name", kPrize.pszName);
}

void Varnel_UI::PushUnlockedCharacters()
{
    ShellMovie& kMovie = m_kMovies.kMain;
    // Quarterbacks unlocked directly take the place of one from a box, as both use the UnlockQB
    // variables.
    if (m_kUnlocks.iQB != CharacterIDs::InvalidID)
    {
        PushCharacter(kMovie, "_root.UnlockQB", m_kUnlocks.iQB);
        PushCharacter(kMovie, "_root.UnlockQB2", m_kUnlocks.iSecondQB);
    }
    else if (m_kUnlocks.kBox.eKind == UnlockRecord::BoxKind::Quarterback)
    {
        PushCharacter(kMovie, "_root.UnlockQB", m_kUnlocks.kBox.iQB);
        if (m_kUnlocks.kBox.iQB == SECOND_SECRET_QB)
            PushCharacter(kMovie, "_root.UnlockDogA", SECRET_DOG);
    }

    constexpr std::array DOG_STEMS = {"_root.UnlockDogA", "_root.UnlockDogB", "_root.UnlockDogC"};
    // Runs after the box's dog was written: a valid first entry replaces SECRET_DOG in UnlockDogA,
    // while an invalid one leaves it there.
    for (std::size_t i = 0; i < DOG_STEMS.size(); ++i)
        PushCharacter(kMovie, DOG_STEMS[i], m_kUnlocks.aiDogs[i]);
}

void Varnel_UI::PushCollectionBox(std::string_view kNumber)
{
    // Text that is no number becomes 0 and is turned away by the range check, as the movie counts
    // boxes from 1. The arrays of the last box shown then stay as they are.
    const int iNumber = engine::ParseInt(kNumber).value_or(0);
    if (iNumber < 1 || iNumber > NUM_COLLECTION_BOXES)
        return;

    const TeamData& kTeam = GetTeam(SIDE_HOME);
    const std::vector<Prize> kPrizes = ListPrizes(kTeam.m_kResults.m_akBoxes[iNumber - 1], kTeam.m_iQBID);
    ShellMovie& kMovie = m_kMovies.kMain;
    // The five arrays run in parallel: entry n of each describes the same prize, so all must be
    // built from the same list.
    kMovie.SetArray("_root.ItemNamesCollection", Collect(kPrizes, &Prize::pszName));
    kMovie.SetArray("_root.ItemTypeCollection", Collect(kPrizes, &Prize::eType));
    kMovie.SetArray("_root.ItemSlotIndexCollection", Collect(kPrizes, &Prize::iSlot));
    kMovie.SetArray("_root.ItemCountCollection", Collect(kPrizes, &Prize::iCount));
    kMovie.SetArray("_root.ItemIndexCollection", Collect(kPrizes, &Prize::iIndex));
    kMovie.Set("_root.NumberOfItems", static_cast<int>(kPrizes.size()));
}
