// The shop: its prices, what it is told, and what the player bought. The movie does the selling.
#include "Shell/Varnel_UI.h"

#include "InGameUI/ItemCatalogue.h"
#include "Shell/ShellItems.h"
#include "Shell/ShellXml.h"
#include "core/config/ItemModelTable.h"
#include "core/framework/QmDOMTool.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/base/Text.h"

#include <algorithm>

using namespace QBCustomizationSlot;
using namespace DogCustomizationSlot;

namespace
{
// Supplies the shop movie and takes back what the player did there. ReadShopData fills m_kData
// from the file, and PushShopData sends prices and treat maximums to the main movie along with the
// team's items, balls and treats. GetShopDataFromMovie later reads back the counts, masks and
// dollars, while PurchaseDog books an adoption on its own. Both directions use the same variable
// names, so a name has to change on both sides and in the movie together.
constexpr const char* SHOP_FILE = "UI/ShopData.xml";
constexpr int FULL_PERCENT = 100;
// The shop's arrays and its ball mask start at this slot: slot 1 is element 0 and bit 0, slot 3 is
// element 2 and bit 2. Pushing and reading must use the same offset.
constexpr int FIRST_SPECIAL_BALL = 1;

/// A value that is not a number leaves the one before, as a number that cannot be read does.
void ReadNumber(const char* pszText, int& iValue)
{
    if (const std::optional<int> oValue = engine::ParseInt(pszText))
        iValue = *oValue;
}

/// A customisation slot of which the shop sells the items iFirst to iLast.
struct Shelf
{
    int iSlot;
    const char* pszWord; ///< in the names of the items' variables
    // Both ends are included, and they limit only which items are named to the movie.
    int iFirst;
    int iLast;
    // The variable that holds the slot's whole mask of owned items, including those outside iFirst
    // to iLast.
    const char* pszOwned;
};

// The word and the item number make up a name: "QBHair" and 2 give "_root.sQBHair2Item".
constexpr Shelf QB_SHELVES[] = {{QCS_HAIR, "QBHair", 2, 3, "_root.iAvailQBHair"},
                                {QCS_HEAD, "QBHead", 2, 2, "_root.iAvailQBHead"},
                                {QCS_FACE, "QBFace", 1, 2, "_root.iAvailQBFace"},
                                {QCS_FEET, "QBFeet", 2, 2, "_root.iAvailQBFeet"}};

constexpr Shelf DOG_SHELVES[] = {{DCS_COLLAR, "DogCollar", 1, 3, "_root.iAvailDogCollar"},
                                 {DCS_HEAD, "DogHat", 2, 3, "_root.iAvailDogHat"},
                                 {DCS_JERSEY, "DogJersey", 2, 2, "_root.iAvailDogJersey"},
                                 {DCS_FEET, "DogFeet", 1, 1, "_root.iAvailDogFeet"}};

// Indexed by kind of treat, for pushing and reading alike, so the order must match that of
// m_aiTreats.
constexpr const char* TREAT_VARIABLES[NUM_TREAT_KINDS] = {
    "_root.iFocusTreatCount", "_root.iBoostTreatCount", "_root.iAgilityTreatCount", "_root.iPowerTreatCount"};

void PushShelves(ShellMovie& kMovie, int iQB, const TeamData& kTeam)
{
    // The names bind by position, so a reordered Shelf has to be matched here and in the dog loop.
    for (const auto& [iSlot, pszWord, iFirst, iLast, pszOwned] : QB_SHELVES)
    {
        for (int iItem = iFirst; iItem <= iLast; ++iItem)
            kMovie.Set(engine::Format("_root.s%s%dItem", pszWord, iItem),
                       ShellItems::GetQBItemName(iQB, iSlot, iItem));
        kMovie.Set(pszOwned, kTeam.m_auiOwnedQBItems[iSlot]);
    }
    for (const auto& [iSlot, pszWord, iFirst, iLast, pszOwned] : DOG_SHELVES)
    {
        for (int iItem = iFirst; iItem <= iLast; ++iItem)
        {
            kMovie.Set(engine::Format("_root.s%s%dItem", pszWord, iItem),
                       ShellItems::GetDogItemName(iQB, iSlot, iItem));
            kMovie.Set(engine::Format("_root.i%s%dID", pszWord, iItem),
                       ShellItems::GetDogItemID(iQB, iSlot, iItem));
        }
        kMovie.Set(pszOwned, kTeam.m_auiOwnedDogItems[iSlot]);
    }
}

/// What was bought in a season can be worn outside it too.
void ReadShelves(const ShellMovie& kMovie, std::span<const Shelf> kShelves, std::span<unsigned> kOwned,
                 std::span<unsigned> kOwnedOutsideSeason)
{
    for (const Shelf& kShelf : kShelves)
    {
        // Items are added to the roster and never taken away: 0b001 there and 0b110 in the season
        // give 0b111. An unreadable mask adds nothing.
        if (kMovie.Read(kShelf.pszOwned, kOwned[kShelf.iSlot]))
            kOwnedOutsideSeason[kShelf.iSlot] |= kOwned[kShelf.iSlot];
    }
}

/// Each reader reports for the operation that reads the file.
void ReadPrices(const TiXmlElement* pkSection, std::span<int> kPrices, const std::source_location& kReader)
{
    // Runs on across the tabs, so after a first tab of six items the second begins at price 6.
    // Moving an item in the file therefore moves its price.
    std::size_t uiItem = 0;
    for (const TiXmlElement* pkTab : QmXml::Children(pkSection, "Tab"))
    {
        for (const TiXmlElement* pkItem : QmXml::Children(pkTab))
        {
            for (const TiXmlElement* pkValue : QmXml::Children(pkItem))
            {
                const char* pszValue = ShellXml::RequireValue(pkValue, SHOP_FILE, kReader);
                // Items beyond the end of the table are passed over.
                if (pszValue && uiItem < kPrices.size())
                    ReadNumber(pszValue, kPrices[uiItem]);
            }
            // Counted even when the value was missing, or all later prices would slip down by one.
            ++uiItem;
        }
    }
}

/// The treats keep their places in the file's order, so a broken one leaves only its own maximum as it was.
void ReadTreatMaximums(const TiXmlElement* pkSection, std::span<int> kMaximums,
                       const std::source_location& kReader)
{
    std::size_t uiTreat = 0;
    for (const TiXmlElement* pkTreat : QmXml::Children(pkSection, "Treat"))
    {
        // The result is not used: a treat is known by its place, not by its name.
        ShellXml::RequireAttribute(pkTreat, "Name", "TreatMaximums", SHOP_FILE, kReader);
        const char* pszMaximum =
            ShellXml::RequireAttribute(pkTreat, "Max", "TreatMaximums", SHOP_FILE, kReader);
        if (pszMaximum && uiTreat < kMaximums.size())
            ReadNumber(pszMaximum, kMaximums[uiTreat]);
        ++uiTreat;
    }
}

// Goes by the dog's name rather than its place, so the entries may stand in any order. One that
// lacks either attribute is skipped and its price stays as it was.
void ReadAdoptionPrices(const TiXmlElement* pkSection, std::span<int> kPrices,
                        const std::source_location& kReader)
{
    for (const TiXmlElement* pkDog : QmXml::Children(pkSection, "Dog"))
    {
        const char* pszName = ShellXml::RequireAttribute(pkDog, "Name", "AdoptionPrices", SHOP_FILE, kReader);
        const char* pszPrice =
            ShellXml::RequireAttribute(pkDog, "Price", "AdoptionPrices", SHOP_FILE, kReader);
        if (!pszName || !pszPrice)
            continue;
        const int eDogID = CharacterIDs::GetIDFromDirString(pszName);
        // The check must come before GetBreedIndex, whose result is used as an index into the
        // prices.
        if (QmDebugSystem::Check(IsDog(eDogID), "eDogID != CharacterIDs::InvalidID",
                                 QmDebugSystem::SiteOf(kReader)))
            ReadNumber(pszPrice, kPrices[GetBreedIndex(eDogID)]);
    }
}
} // namespace

void Varnel_UI::ReadShopData()
{
    QmDOMTool kDocument(SHOP_FILE);
    // If the file does not load, prices and maximums keep the values they had.
    if (!kDocument.LoadFile(true, 1, 1, "ShopData"))
        return;
    // Taken here and passed down, so that the helpers' reports name this method and not
    // themselves.
    const std::source_location kReader = std::source_location::current();
    const auto Section = [&kDocument, &kReader](const char* pszName)
    { return ShellXml::RequireSection(kDocument.GetRoot(), pszName, SHOP_FILE, kReader); };
    ReadPrices(Section("Prices"), m_kData.aiPrices, kReader);
    ReadTreatMaximums(Section("TreatMaximums"), m_kData.aiTreatMaximums, kReader);
    ReadAdoptionPrices(Section("AdoptionPrices"), m_kData.aiAdoptionPrices, kReader);
}

// Shows the team of the given quarterback's career, with the dollars that the whole profile
// shares.
void Varnel_UI::PushShopData(int iQB)
{
    ShellMovie& kMovie = m_kMovies.kMain;
    const TeamData& kTeam = GetProfile().m_akCareers[iQB].m_kTeam;
    kMovie.Set("_root.sQBNameDisplay", CharacterIDs::GetDisplayString(iQB));
    kMovie.Set("_root.sQBName", CharacterIDs::GetDirString(iQB));
    kMovie.Set("_root.iQBID", iQB);
    PushShelves(kMovie, iQB, kTeam);
    // With no tuning file (the accessor reports it) the shop still opens, its balls offered without bars.
    const TuningData* pkTuning = TuningData::GetInstance();
    if (pkTuning)
        PushStatBars(pkTuning->m_kShell.m_kBallGraphs);
    // Without tuning the minimum is 0, so a nearly spent ball may show an empty bar.
    PushShopBalls(iQB, kTeam, pkTuning ? static_cast<int>(pkTuning->m_kShell.m_fMinGraphValue) : 0);
    for (int iTreat = 0; iTreat < NUM_TREAT_KINDS; ++iTreat)
        kMovie.Set(TREAT_VARIABLES[iTreat], kTeam.m_aiTreats[iTreat]);
    kMovie.Set("_root.iDoggieDollars", GetProfile().m_iDoggyDollars);
    kMovie.SetArray("_root.max", m_kData.aiTreatMaximums);
    kMovie.SetArray("_root.aiPrices", m_kData.aiPrices);
}

// Sends name, description and id under names with the slot number in them, while percentage, state
// and launcher flag go into arrays by element.
void Varnel_UI::PushShopBalls(int iQB, const TeamData& kTeam, int iMinimumPercent)
{
    ShellMovie& kMovie = m_kMovies.kMain;
    int iOwnedMask = 0;
    for (int iSlot = FIRST_SPECIAL_BALL; iSlot < NUM_BALL_SLOTS; ++iSlot)
    {
        const UI_OutputData::BallSlot& kBall = kTeam.m_akBallSlots[iSlot];
        const int iElement = iSlot - FIRST_SPECIAL_BALL;
        const int iItem = ItemModelTable::GetQuarterbackBall(iQB, iSlot);
        const int iPercent = GetBallPercent(kBall, GetBallHitPoints(iQB, iSlot, 0),
                                            GetBallHitPoints(iQB, iSlot, 1), iMinimumPercent);
        kMovie.Set(engine::Format("_root.sBall%dItem", iSlot), ItemCatalogue::GetBall(iItem).pcName);
        kMovie.Set(engine::Format("_root.BallDesc%d", iSlot), ItemCatalogue::GetBall(iItem).pcDescription);
        kMovie.Set(engine::Format("_root.iBall%dID", iSlot), iItem);
        kMovie.SetArray("_root.aiBallPercent", std::array{iPercent}, iElement);
        kMovie.SetArray("_root.aiBallState", std::array{kBall.m_iState}, iElement);
        kMovie.SetArray("_root.abIsLauncher", std::array{ItemModelTable::IsLauncher(iItem)}, iElement);
        // Slots 1 and 3 available give 0b101.
        iOwnedMask |= kBall.m_bAvailable << iElement;
    }
    kMovie.Set("_root.iAvailBall", iOwnedMask);
}

// Measures the life left against fresh and worn life together. With 30 fresh and 10 worn, a fresh
// ball with 10 left shows (10 + 10) / 40, or 50 percent, and a worn one with 10 left shows 25. A
// ball that is not available shows 0, whatever the minimum.
int Varnel_UI::GetBallPercent(const UI_OutputData::BallSlot& kBall, float fFresh, float fWorn, int iMinimum)
{
    if (!kBall.m_bAvailable)
        return 0;

    // A fresh ball has its worn life still to come.
    const bool bFresh = kBall.m_iState == 0;
    const bool bWorn = kBall.m_iState == 1;
    // FULL_HIT_POINTS is a marker and not an amount, so it has to be replaced before the sum.
    const float fLeft =
        kBall.m_fHitPoints == UI_OutputData::BallSlot::FULL_HIT_POINTS ? fFresh : kBall.m_fHitPoints;
    const float fTotal = fFresh + fWorn;
    // A ball whose tuning gives it no life at all would divide by nothing: fresh is full, worn is spent.
    float fShare = bFresh ? 1.0f : 0.0f;
    // A state other than 0 or 1 skips the division and keeps a share of 0, which the minimum then
    // raises.
    if (fTotal != 0.0f && (bFresh || bWorn))
        fShare = (bFresh ? fWorn + fLeft : fLeft) / fTotal;
    // The upper limit is applied last, so even a minimum above 100 ends at 100. With a minimum of
    // 15, a computed 5 becomes 15.
    return std::min(std::max(MovieValue(fShare * FULL_PERCENT).ToInt(), iMinimum), FULL_PERCENT);
}

// Nothing is checked here: iState has to be 0 for fresh or 1 for worn, the only two tuned.
float Varnel_UI::GetBallHitPoints(int iQB, int iSlot, int iState) const
{
    return m_kData.aakBallTuning[iQB][iSlot][iState].kBallsandLaunchers.fHP;
}

// Resets the ball in iSlot to fresh, with the hit points tuned for iTunedSlot. Whether the ball is
// available is not touched.
void Varnel_UI::RestoreBall(TeamData& kTeam, int iSlot, int iTunedSlot) const
{
    kTeam.m_akBallSlots[iSlot].m_iState = 0;
    kTeam.m_akBallSlots[iSlot].m_fHitPoints = GetBallHitPoints(kTeam.m_iQBID, iTunedSlot, 0);
}

// Takes over the movie's totals rather than single purchases. They go to the home career's team,
// and owned items also to the roster of that team's quarterback.
void Varnel_UI::GetShopDataFromMovie()
{
    const ShellMovie& kMovie = m_kMovies.kMain;
    TeamData& kTeam = GetHomeCareer().m_kTeam;
    for (int iTreat = 0; iTreat < NUM_TREAT_KINDS; ++iTreat)
        kMovie.Read(TREAT_VARIABLES[iTreat], kTeam.m_aiTreats[iTreat]);

    const std::vector<MovieValue> kPercents = kMovie.ReadArray("_root.aiBallPercent");
    for (int iSlot = FIRST_SPECIAL_BALL; iSlot < NUM_BALL_SLOTS; ++iSlot)
    {
        const int iElement = iSlot - FIRST_SPECIAL_BALL;
        // If the mask cannot be read, the ball stays as available as it was.
        if (int iOwnedMask = 0; kMovie.Read("_root.iAvailBall", iOwnedMask))
            kTeam.m_akBallSlots[iSlot].m_bAvailable = (iOwnedMask >> iElement) & 1;
        // A full bar is how the movie reports a ball as good as new; a lower percentage leaves the
        // stored hit points alone. The size test covers an array that is shorter than the slots.
        if (iElement < std::ssize(kPercents) && kPercents[iElement].ToNumber() == FULL_PERCENT)
            RestoreBall(kTeam, iSlot, iSlot);
    }

    ShellSaveData::Roster& kRoster = m_spSaveData->m_akRosters[kTeam.m_iQBID];
    ReadShelves(kMovie, QB_SHELVES, kTeam.m_auiOwnedQBItems, kRoster.m_auiQBItems);
    ReadShelves(kMovie, DOG_SHELVES, kTeam.m_auiOwnedDogItems, kRoster.m_auiDogItems);
    kMovie.Read("_root.iDoggieDollars", GetProfile().m_iDoggyDollars);
    m_kMovies.bSaveCompletedPending = true;
}

void Varnel_UI::PurchaseDog()
{
    const ShellMovie& kMovie = m_kMovies.kMain;
    int iDog = CharacterIDs::InvalidID;
    int iQB = CharacterIDs::InvalidID;
    // An id that the movie got wrong would mark a bit of no dog, or the record of no quarterback.
    if (kMovie.Read("_root.m_nPurchaseID", iDog) && kMovie.Read("_root.m_nPurchaseQBID", iQB) &&
        IsDog(iDog) && IsQB(iQB))
    {
        // Recorded twice: for the season in the career, and for play outside it in the roster.
        GetProfile().m_akCareers[iQB].m_uiDogsPurchased |= GetDogBit(iDog);
        m_spSaveData->m_akRosters[iQB].m_uiDogsUnlocked |= GetDogBit(iDog);
        PushUnlocks();
    }
    // No price is subtracted here; the movie's balance simply replaces the profile's.
    kMovie.Read("_root.iDoggieDollars", GetProfile().m_iDoggyDollars);
}
