// The season: its schedule, its prize money and what it unlocks.
#include "Shell/Varnel_UI.h"

#include "core/framework/QmDebugSystem.h"
#include "engine/base/Random.h"

#include <algorithm>

namespace
{
// Builds a quarterback's season of twelve matches, finds the opponent and field of the current
// one, and books what a finished match brought in. After a match, ApplySeasonResults is the way
// in: a win goes through ApplySeasonWin, which pays the prize, moves the career on and, past the
// last match, calls CompleteSeason for the rewards; the collected boxes follow. Unlocked
// quarterbacks and found items are written both to the season's records and to the rosters of the
// save data. News for the player gathers in m_kUnlocks until PushUnlocks.
constexpr int NOBODY = CharacterIDs::InvalidID;

/// Who is unlocked by each quarterback's season. One who unlocks nobody unlocks his or her home field.
constexpr PerQB<int> SEASON_REWARDS = {5,      7, 3,      NOBODY, 11,     NOBODY, 10,
                                       NOBODY, 9, NOBODY, NOBODY, NOBODY, NOBODY, NOBODY};
// The index is a quarterback and the value a field; fields 0 and 2 serve two quarterbacks each.
// Quarterback 3 has field 6 and unlocks nobody, so completing that season opens field 6.
constexpr PerQB<int> HOME_FIELDS = {0, 2, 9, 6, 3, 5, 7, 1, 4, 10, 11, 8, 2, 0};

/// The seasons that unlock the two secret quarterbacks; any three will do for the second as well.
constexpr std::array FIRST_SECRET_SEASONS = {0, 4, 2, 8, 1, 6};
constexpr std::array SECOND_SECRET_SEASONS = {10, 11, 7, 3, 9, 5};
constexpr int SECOND_SECRET_SEASON_COUNT = 3;

// One bit for each breed, from bit 0 up: four breeds would give 0b1111. NUM_DOGS has to stay below
// the number of bits in an unsigned.
constexpr unsigned ALL_DOGS = (1u << NUM_DOGS) - 1;
// With BASE_PRIZE added, a win in match 1 pays 100 and one in match 12 pays 760.
constexpr int PRIZE_PER_MATCH_NUMBER = 60;
constexpr int BASE_PRIZE = 40;

/// Where a match of the schedule finds its opponent.
enum class Pool
{
    Unlocked,
    Locked,
    Either, ///< the locked list for a starting quarterback and the champion, else the unlocked one
    // The quarterback whose season it is. The champion draws an opponent instead, having the last
    // match against itself already.
    Self,
    Champion
};

// Ten of the twelve matches draw from the lists: five Unlocked, four Locked and one Either. That
// must agree with the number of candidates in Season_SelectOpponents, or a list runs dry or keeps
// somebody over.
constexpr std::array<Pool, NUM_SEASON_MATCHES> SCHEDULE_POOLS = {
    Pool::Unlocked, Pool::Unlocked, Pool::Either, Pool::Unlocked, Pool::Locked, Pool::Unlocked,
    Pool::Locked,   Pool::Unlocked, Pool::Locked, Pool::Locked,   Pool::Self,   Pool::Champion};

bool IsSecretQB(int iQB)
{
    return iQB == FIRST_SECRET_QB || iQB == SECOND_SECRET_QB;
}

// Joins the masks slot by slot, so an item found twice changes nothing: 0b010 owned and 0b110
// found give 0b110.
template <class Masks>
void AddItems(Masks& auiOwned, const Masks& auiFound)
{
    std::ranges::transform(auiOwned, auiFound, auiOwned.begin(), std::bit_or());
}
} // namespace

// Draws without repeats, since a chosen opponent leaves its list. For an ordinary quarterback,
// fourteen less the champion, the two secret ones and the player leave ten candidates for the ten
// draws.
void Varnel_UI::Season_SelectOpponents(int iTeam, SeasonSchedule& aiOpponents)
{
    std::vector<int> kUnlockedCharacters;
    std::vector<int> kLockedCharacters;
    for (int iQB = 0; iQB < NUM_QBS; ++iQB)
    {
        if (iQB != iTeam && iQB != CHAMPION_QB && !IsSecretQB(iQB))
            (IsStartingQB(iQB) ? kUnlockedCharacters : kLockedCharacters).push_back(iQB);
    }

    for (int iMatch = 0; iMatch < NUM_SEASON_MATCHES; ++iMatch)
    {
        Pool ePool = SCHEDULE_POOLS[iMatch];
        if (ePool == Pool::Either)
            ePool = IsStartingQB(iTeam) || iTeam == CHAMPION_QB ? Pool::Locked : Pool::Unlocked;
        // The champion is not taken out of the lists a second time, so eleven candidates remain,
        // and this extra draw uses up the eleventh.
        if (ePool == Pool::Self && iTeam == CHAMPION_QB)
            ePool = Pool::Unlocked;

        if (ePool == Pool::Self || ePool == Pool::Champion)
            aiOpponents[iMatch] = ePool == Pool::Self ? iTeam : CHAMPION_QB;
        // Only two quarterbacks start unlocked: once they are drawn the locked ones fill in, so that
        // every match of the season has somebody to play.
        else if (ePool == Pool::Unlocked && !kUnlockedCharacters.empty())
            aiOpponents[iMatch] = Season_ChooseRandomOpponentFromList(kUnlockedCharacters);
        else
            aiOpponents[iMatch] = Season_ChooseRandomOpponentFromList(kLockedCharacters);
    }

    QM_ASSERT(kUnlockedCharacters.empty());
    // A secret quarterback is kept out of the lists in any case, so eleven candidates meet ten
    // draws and one is left.
    if (IsSecretQB(iTeam))
        QM_ASSERT(kLockedCharacters.size() == 1);
    else
        QM_ASSERT(kLockedCharacters.empty());
}

int Varnel_UI::Season_ChooseRandomOpponentFromList(std::vector<int>& kList)
{
    const int size = static_cast<int>(kList.size());
    if (!QM_ASSERT(size > 0))
        return NOBODY;
    // The last entry fills the gap of the drawn one, which saves shifting the rest: drawing 4 from
    // {2, 4, 8, 6} leaves {2, 6, 8}. The order is lost, but a random draw does not need it.
    const int iOpponent = std::exchange(kList[engine::Random() % size], kList.back());
    kList.pop_back();
    return iOpponent;
}

// Both outputs are written only after every check has passed; on false they keep what the caller
// had in them.
bool Varnel_UI::Season_InqCurrentOpponent(int iTeam, int& o_eOpponentQB, int& o_ePlayField)
{
    const UserProfile::Career& kCareer = GetProfile().m_akCareers[iTeam];
    const int nMatchIdx = kCareer.m_iSeasonMatch;
    if (!QM_ASSERT(nMatchIdx >= 1) || !QM_ASSERT(nMatchIdx <= NUM_SEASON_MATCHES))
        return false;

    // Match numbers count from 1 and the schedule from 0.
    const int iOpponent = kCareer.m_aiOpponents[nMatchIdx - 1];
    // The first test must stay first, because it keeps a bad opponent from being used as an index
    // into HOME_FIELDS.
    if (!QM_ASSERT_AS(IsQB(iOpponent), "o_eOpponentQB != CharacterIDs::InvalidID") ||
        !QM_ASSERT_AS(IsField(HOME_FIELDS[iOpponent]), "o_ePlayField != FieldIDs::InvalidID"))
        return false;
    o_eOpponentQB = iOpponent;
    o_ePlayField = HOME_FIELDS[iOpponent];
    return true;
}

// A tie or a loss leaves the career at the same match, but its boxes are still given out. An
// unfinished match gives neither prize nor boxes.
void Varnel_UI::ApplySeasonResults()
{
    UI_OutputData::Results& kResults = GetTeam(SIDE_HOME).m_kResults;
    if (!kResults.m_bMatchCompleted)
    {
        kResults.m_iNumBoxesCollected = 0;
        return;
    }
    if (kResults.m_iScore > GetTeam(SIDE_AWAY).m_kResults.m_iScore)
        ApplySeasonWin();

    PrepareBoxScenes();
    // A count from a damaged hand-over would read past the match's boxes.
    for (int iBox = 0; iBox < std::min(kResults.m_iNumBoxesCollected, NUM_COLLECTION_BOXES); ++iBox)
        ApplyCollectionBox(kResults.m_akBoxes[iBox]);
}

void Varnel_UI::ApplySeasonWin()
{
    UserProfile& kProfile = GetProfile();
    UserProfile::Career& kCareer = kProfile.GetCurrentCareer();
    // A reference, so the prize shows in the results too. Dollars already there reach the profile
    // with it: 30 earned before and a win in match 1 add 130.
    int& iEarned = GetTeam(SIDE_HOME).m_kResults.m_iDollarsEarned;
    iEarned += PRIZE_PER_MATCH_NUMBER * kCareer.m_iSeasonMatch + BASE_PRIZE;
    kProfile.m_iDoggyDollars += iEarned;
    // The prize above needs the old number, so the step comes after it. Winning match 12 gives 13,
    // which CompleteSeason sets back to 1.
    if (++kCareer.m_iSeasonMatch > NUM_SEASON_MATCHES)
        CompleteSeason(kProfile.m_iCurrentTeam);

    // The beaten side's breeds are up for adoption.
    int iAnnounced = 0;
    for (const int iDog : GetTeam(SIDE_AWAY).m_aiDogIDs)
    {
        // Since the bit is set at once, two dogs of one breed are announced only once.
        if (kCareer.m_uiDogsUnlocked & GetDogBit(iDog))
            continue;
        kCareer.m_uiDogsUnlocked |= GetDogBit(iDog);
        m_kUnlocks.aiDogs[iAnnounced++] = iDog;
    }
    if (iAnnounced > 0 || m_kUnlocks.bSeasonFinished)
        PushUnlocks();
}

void Varnel_UI::ApplyCollectionBox(const UI_OutputData::CollectionBox& kBox)
{
    TeamData& kTeam = GetTeam(SIDE_HOME);
    ShellSaveData::Roster& kRoster = m_spSaveData->m_akRosters[GetProfile().m_iCurrentTeam];
    AddItems(kRoster.m_auiQBItems, kBox.m_auiQBItems);
    AddItems(kTeam.m_auiOwnedQBItems, kBox.m_auiQBItems);
    AddItems(kRoster.m_auiDogItems, kBox.m_auiDogItems);
    AddItems(kTeam.m_auiOwnedDogItems, kBox.m_auiDogItems);
    // Treats above the maximum are lost: 8 held and 3 found with a maximum of 10 give 10.
    for (int iTreat = 0; iTreat < NUM_TREAT_KINDS; ++iTreat)
        kTeam.m_aiTreats[iTreat] =
            std::min(kTeam.m_aiTreats[iTreat] + kBox.m_aiTreats[iTreat], m_kData.aiTreatMaximums[iTreat]);
    GetProfile().m_iDoggyDollars += kBox.m_iDogDollars;
}

void Varnel_UI::CompleteSeason(int iQB)
{
    UserProfile::Career& kCareer = GetProfile().m_akCareers[iQB];
    // Set before the rewards, because Season_InqSecondaryQBUnlock has to count this season as
    // well.
    kCareer.m_bSeasonCompleted = true;
    kCareer.m_iSeasonMatch = 1;
    m_kUnlocks.bSeasonFinished = m_kSound.bTakeHomeGolden = true;
    Season_SelectOpponents(iQB, kCareer.m_aiOpponents);
    m_kScene.eBackground = BACKGROUND_CREDITS;

    const int iReward = SEASON_REWARDS[iQB];
    if (iReward == NOBODY)
    {
        // The exchange opens the field and tells whether it was open before, so a repeated season
        // does not announce it again.
        if (!std::exchange(m_spSaveData->m_abFieldUnlocked[HOME_FIELDS[iQB]], true))
            m_kUnlocks.iField = HOME_FIELDS[iQB];
    }
    else if (!GetProfile().m_akCareers[iReward].m_bUnlocked)
    {
        UnlockQB(iReward);
        m_kUnlocks.iQB = iReward;
        if (const int iSecret = Season_InqSecondaryQBUnlock(); iSecret != NOBODY)
            UnlockSecretQB(iSecret);
    }
}

void Varnel_UI::UnlockQB(int iQB)
{
    GetProfile().m_akCareers[iQB].m_bUnlocked = m_spSaveData->m_akRosters[iQB].m_bUnlocked = true;
}

void Varnel_UI::UnlockSecretQB(int iQB)
{
    auto& akCareers = GetProfile().m_akCareers;
    auto& akRosters = m_spSaveData->m_akRosters;
    UnlockQB(iQB);
    m_kUnlocks.iSecondQB = iQB;
    // These are assignments, not additions, so the loop that hands out the secret dog has to come
    // later or its bit would be wiped here.
    akCareers[iQB].m_uiDogsPurchased = akRosters[iQB].m_uiDogsUnlocked = GetDefaultDogMask(iQB);
    akCareers[iQB].m_uiDogsUnlocked = ALL_DOGS;
    if (iQB != SECOND_SECRET_QB)
        return;

    m_kUnlocks.aiDogs[UnlockRecord::SECRET_DOG_PLACE] = SECRET_DOG;
    for (int iOwner = 0; iOwner < NUM_QBS; ++iOwner)
    {
        akCareers[iOwner].m_uiDogsPurchased |= GetDogBit(SECRET_DOG);
        akRosters[iOwner].m_uiDogsUnlocked |= GetDogBit(SECRET_DOG);
    }
}

// Names at most one quarterback, the first secret one before the second, and changes nothing
// itself.
int Varnel_UI::Season_InqSecondaryQBUnlock() const
{
    if (!m_pkActiveUserProfile)
    {
        QM_REPORT("'%s' failed verify!\n", "m_pkActiveUserProfile != NULL");
        return NOBODY;
    }
    const auto& akCareers = m_pkActiveUserProfile->m_akCareers;
    const auto IsCompleted = [&akCareers](int iQB) { return akCareers[iQB].m_bSeasonCompleted; };

    if (!akCareers[FIRST_SECRET_QB].m_bUnlocked && std::ranges::all_of(FIRST_SECRET_SEASONS, IsCompleted))
        return FIRST_SECRET_QB;
    if (akCareers[SECOND_SECRET_QB].m_bUnlocked)
        return NOBODY;
    const bool bEarned = std::ranges::all_of(SECOND_SECRET_SEASONS, IsCompleted) ||
                         m_pkActiveUserProfile->CountCompletedSeasons() == SECOND_SECRET_SEASON_COUNT;
    return bEarned ? SECOND_SECRET_QB : NOBODY;
}
