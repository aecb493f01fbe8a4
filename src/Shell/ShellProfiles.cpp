// The six profile slots.
#include "Shell/Varnel_UI.h"

#include "engine/base/Text.h"

#include <algorithm>

namespace
{
constexpr std::size_t MAX_PROFILE_NAME = 256;
constexpr int NO_PROFILE = -1;
constexpr int NO_LOGO = -1;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int MINUTES_PER_HOUR = 60;

bool IsFilledSlot(const ShellSaveData& kSave, int iSlot)
{
    // The range is tested before the slot is read, so a number such as NO_PROFILE can be passed
    // in.
    return iSlot >= 0 && iSlot < NUM_PROFILES && kSave.m_akProfiles[iSlot].m_bFilled;
}

std::string FormatPlayTime(int iSeconds)
{
    // Odd seconds are dropped: 3725 seconds are 62 minutes, shown as "1:02".
    const int iMinutes = iSeconds / SECONDS_PER_MINUTE;
    return engine::Format("%d:%02d", iMinutes / MINUTES_PER_HOUR, iMinutes % MINUTES_PER_HOUR);
}
} // namespace

void Varnel_UI::PushProfileSlots()
{
    ShellMovie& kMovie = m_kMovies.kMain;
    for (int iSlot = 0; iSlot < NUM_PROFILES; ++iSlot)
    {
        // Empty slots are sent too, so that a slot cleared by DeleteProfile loses its old texts in
        // the movie.
        const UserProfile& kProfile = m_spSaveData->m_akProfiles[iSlot];
        const bool bFilled = kProfile.m_bFilled;
        const std::string kStem = "_root.ProfileSlot" + std::to_string(iSlot);
        kMovie.Set(kStem + "Name", bFilled ? kProfile.m_kName : "NO DATA");
        kMovie.Set(kStem + "Filled", bFilled);
        kMovie.Set(kStem + "PlayTime", bFilled ? FormatPlayTime(kProfile.m_iPlaySeconds) : "-:--");
        kMovie.Set(kStem + "DoggieDollars", bFilled ? engine::Format("$%d", kProfile.m_iDoggyDollars) : "");
        kMovie.Invoke("_root.setLogo", {iSlot, bFilled ? kProfile.m_iLogo : NO_LOGO});
        kMovie.Set(kStem + "SeasonsCompleted",
                   bFilled ? engine::Format("%d/14", kProfile.CountCompletedSeasons()) : "");
    }
}

void Varnel_UI::LoadProfile(int iSlot)
{
    // A slot that is empty or out of range leaves the current profile in place.
    if (!IsFilledSlot(*m_spSaveData, iSlot))
        return;
    m_pkActiveUserProfile = &m_spSaveData->m_akProfiles[iSlot];
    UI_OutputData::GetInstance().m_iProfile = iSlot;
}

void Varnel_UI::CreateProfile(int iLogo)
{
    auto& akProfiles = m_spSaveData->m_akProfiles;
    // Takes the first empty slot. When all are filled, nothing is created and the current profile
    // stays.
    const auto kSlot = std::ranges::find(akProfiles, false, &UserProfile::m_bFilled);
    if (kSlot == akProfiles.end())
        return;

    *kSlot = UserProfile(&m_kData.kColors);
    // Must be set before LoadProfile, which refuses an empty slot.
    kSlot->m_bFilled = true;
    kSlot->m_kName = m_kEdit.kProfileName.substr(0, MAX_PROFILE_NAME);
    kSlot->m_iLogo = iLogo;
    LoadProfile(static_cast<int>(kSlot - akProfiles.begin()));
}

void Varnel_UI::DeleteProfile(int iSlot)
{
    if (!IsFilledSlot(*m_spSaveData, iSlot))
        return;
    auto& akProfiles = m_spSaveData->m_akProfiles;
    // Closes the gap: deleting slot 2 of six moves 3, 4 and 5 to 2, 3 and 4, and the last slot is
    // then made blank. For the last slot nothing has to move.
    std::move(akProfiles.begin() + iSlot + 1, akProfiles.end(), akProfiles.begin() + iSlot);
    akProfiles.back() = UserProfile(&m_kData.kColors);

    // The current profile is gone, or follows its slot down: it must not become the next player's.
    int& iCurrent = UI_OutputData::GetInstance().m_iProfile;
    // The default profile lies outside the slots, so a pointer to it stays as it is.
    const bool bIsActive = m_pkActiveUserProfile && m_pkActiveUserProfile != &m_kDefaultProfile;
    // With profile 4 current, deleting slot 2 makes it 3, while deleting slot 4 itself leaves no
    // profile.
    if (iCurrent == iSlot)
        iCurrent = NO_PROFILE;
    else if (iCurrent > iSlot)
        --iCurrent;
    // The pointer is taken anew from the number, because the contents moved while the addresses of
    // the slots did not.
    if (bIsActive)
        m_pkActiveUserProfile = iCurrent == NO_PROFILE ? nullptr : &akProfiles[iCurrent];
}
