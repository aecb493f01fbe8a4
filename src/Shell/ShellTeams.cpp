// Choosing quarterbacks, dogs, variants, colours and the field.
#include "Shell/Varnel_UI.h"

#include "core/framework/QmDebugSystem.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// The names are also pasted into movie variable names, such as _root.HomeDogA, so their spelling
// must match what the movies use.
constexpr const char* SIDE_NAMES[NUM_SIDES] = {"Home", "Away"};
constexpr const char* DOG_LETTERS[NUM_DOG_SLOTS] = {"A", "B"};

/// How large the movies take each quarterback to be.
constexpr PerQB<int> QB_SIZES = {0, 1, 2, 2, 2, 0, 3, 1, 3, 1, 3, 0, 1, 1};

/// The variant that is overwritten when none is free.
constexpr int FALLBACK_VARIANT = 1;

std::string GetDogSizeText(int iDog)
{
    return std::to_string(GetDogSize(iDog));
}

// A step down adds NUM_COLOR_PAIRS - 1 instead of subtracting 1, so the remainder is never taken
// of a negative number: from index 0 it wraps to the last pair.
void TurnColour(TeamData& kTeam, bool bUp)
{
    kTeam.m_iColorIndex = (kTeam.m_iColorIndex + (bUp ? 1 : NUM_COLOR_PAIRS - 1)) % NUM_COLOR_PAIRS;
}

Color ParseColour(const std::string& kText)
{
    return ToColor(static_cast<unsigned>(std::strtoul(kText.c_str(), nullptr, 16)));
}
} // namespace

// Gives the saved variant that the side has selected, not the team being edited. The roster is
// found through the team's own id, so the result follows each change of pkTeam.
ShellSaveData::Variant& Varnel_UI::GetVariant(TeamSide eSide) const
{
    return m_spSaveData->m_akRosters[GetTeam(eSide).m_iQBID].m_akVariants[m_akSides[eSide].iVariant];
}

void Varnel_UI::SelectQB(int iQB, TeamSide eSide)
{
    // An id that a movie got wrong would read past the quarterbacks' sizes.
    if (!IsQB(iQB))
    {
        QM_REPORT("Invalid Character ID.\n");
        return;
    }
    // The size is set before PlaceQB is invoked, so the movie already has it when it places the
    // quarterback.
    m_kMovies.kMain.Set(eSide == SIDE_HOME ? "_root.HomeQBSize" : "_root.AwayQBSize",
                        std::to_string(QB_SIZES[iQB]));
    m_kMovies.kMain.Invoke("_root.PlaceQB", {SIDE_NAMES[eSide]});

    if (m_kMenu.eMode == MenuMode::Exhibition)
        SelectQuickMatchQB(iQB, eSide);
    else if (eSide == SIDE_HOME)
        SelectHomeQB(iQB);
    else
        SelectAwayQB(iQB);

    // No redress here: the colours are only worked out, and the flag raised below asks for the
    // models to be refreshed. This must follow the selection, which may have changed both the team
    // and its colour index.
    ApplyTeamColours(eSide, false);
    m_kScene.bRefreshModels = true;
    PushVariants();
    PushTeamStats();
}

// Each side keeps one team per quarterback, and pkTeam is pointed at it rather than filled with a
// copy. Changes made to one quarterback's team are therefore still there after choosing another
// and coming back.
void Varnel_UI::SelectQuickMatchQB(int iQB, TeamSide eSide)
{
    ShellSide& kSide = m_akSides[eSide];
    // After a match the side keeps the team and variant it played with.
    if (!m_bReturningFromMatch)
    {
        kSide.iVariant = kSide.aiRememberedVariants[iQB];
        kSide.pkTeam = &kSide.akQBTeams[iQB];
    }
    kSide.iQB = iQB;
    ResolveColourClash(eSide);
    if (eSide == SIDE_HOME)
        ApplyItemMasks(*kSide.pkTeam);
}

void Varnel_UI::SelectHomeQB(int iQB)
{
    ShellSide& kHome = m_akSides[SIDE_HOME];
    // Must be read before CopyVariant, which overwrites the id it is compared with.
    const bool bChanges = iQB != kHome.pkTeam->m_iQBID;
    switch (m_kMenu.eMode)
    {
    case MenuMode::EditVariants:
        // Back from the wardrobe, the team holds changes that are not saved yet.
        if (m_kMenu.ePreviousMode == MenuMode::Customize && !bChanges)
            break;
        // A different quarterback moves to a variant of his own; the same one reloads the variant
        // already selected.
        if (bChanges)
            kHome.iVariant = FirstFreeVariant(iQB);
        CopyVariant(iQB, kHome.iVariant, SIDE_HOME);
        ApplyItemMasks(*kHome.pkTeam);
        break;
    case MenuMode::SeasonMode:
    case MenuMode::PreGameMode:
        SelectSeasonQB(iQB);
        break;
    case MenuMode::Practice:
        CopyVariant(iQB, 0, SIDE_HOME);
        ResolveColourClash(SIDE_HOME);
        ApplyItemMasks(*kHome.pkTeam);
        break;
    default:
        break;
    }
}

// pkTeam is pointed into the profile's career, so later changes to the home team, such as a colour
// turned to settle a clash, are made in the career itself.
void Varnel_UI::SelectSeasonQB(int iQB)
{
    UserProfile& kProfile = GetProfile();
    kProfile.m_iCurrentTeam = iQB;
    m_akSides[SIDE_HOME].pkTeam = &kProfile.GetCurrentCareer().m_kTeam;
    ResolveColourClash(SIDE_HOME);

    const int iMatch = kProfile.GetCurrentCareer().m_iSeasonMatch;
    m_kMovies.kMain.Set("_root.SeasonProgressNumber", iMatch);
    m_kMovies.kMain.Set("_root.SeasonProgress", "Game " + std::to_string(iMatch));
    m_kMovies.kMain.Set("_root.DoggieDollars", "$" + std::to_string(kProfile.m_iDoggyDollars));
}

// Acts only in the season, pre-game and practice menus. The opponent there is a copy of variant 0.
void Varnel_UI::SelectAwayQB(int iQB)
{
    const MenuMode eMode = m_kMenu.eMode;
    if (eMode != MenuMode::SeasonMode && eMode != MenuMode::PreGameMode && eMode != MenuMode::Practice)
        return;
    CopyVariant(iQB, 0, SIDE_AWAY);
    ResolveColourClash(SIDE_AWAY);
    PlayQBVoice(iQB);
}

void Varnel_UI::PlaceDog(int iDog, TeamSide eSide, DogSlot eDog)
{
    // An id that a movie got wrong would leave the team a place with no dog in it.
    if (!IsDog(iDog))
    {
        QM_REPORT("Invalid Character ID.\n");
        return;
    }
    // The id is stored first, because the whole array of ids is sent to the movie further down.
    TeamData& kTeam = GetTeam(eSide);
    kTeam.m_aiDogIDs[eDog] = iDog;

    ShellMovie& kMovie = m_kMovies.kMain;
    const std::string kVariable = engine::Format("_root.%sDog%s", SIDE_NAMES[eSide], DOG_LETTERS[eDog]);
    // The away side's second dog is named before it is placed, every other dog after.
    const bool bNameFirst = eSide == SIDE_AWAY && eDog == DOG_B;
    kMovie.Set(kVariable + "Size", GetDogSizeText(iDog));
    if (bNameFirst)
        kMovie.Set(kVariable, CharacterIDs::GetDisplayString(iDog));
    kMovie.Invoke("_root.PlaceDog", {SIDE_NAMES[eSide], DOG_LETTERS[eDog]});
    if (!bNameFirst)
        kMovie.Set(kVariable, CharacterIDs::GetDisplayString(iDog));
    if (eSide == SIDE_HOME)
        kMovie.Set("_root.UpdateText", "1");
    kMovie.SetArray(eSide == SIDE_HOME ? "_root.dogsHomeID" : "_root.dogsAwayID", kTeam.m_aiDogIDs);

    // Compared with the dog on show, not with one still loading, so placing a pending dog again
    // also raises the flag. RequestModels then sees that its load is under way and does not start
    // another.
    if (iDog != GetDogView(eSide, eDog).m_iShownID)
        m_kScene.bRefreshModels = true;
    PushTeamStats();
}

// Sends the ids the team already holds through PlaceDog again, which brings the movie into line
// after the team has been replaced as a whole.
void Varnel_UI::PlaceDogs(TeamSide eSide)
{
    for (const DogSlot eDog : {DOG_A, DOG_B})
        PlaceDog(GetTeam(eSide).m_aiDogIDs[eDog], eSide, eDog);
}

void Varnel_UI::PushDefaultDog(ShellMovie& kMovie, TeamSide eSide)
{
    const Overlay& kOverlay = m_kMovies.akOverlays[eSide == SIDE_HOME ? HOME_SLIDER : AWAY_SLIDER];
    // Every state other than OpeningForDogB counts as dog A.
    const int iDog =
        GetTeam(eSide).m_aiDogIDs[kOverlay.eState == Overlay::State::OpeningForDogB ? DOG_B : DOG_A];
    kMovie.Set("_root.defaultTab", GetDogSizeText(iDog));
    kMovie.Set("_root.defaultDog", CharacterIDs::GetDisplayString(iDog));
}

void Varnel_UI::SelectField(std::string_view kFolder)
{
    m_iSelectedField = FieldIDs::GetIDFromDirString(kFolder);
    PushFieldName();
    if (m_iSelectedField != m_kScene.iBackgroundField)
        m_kScene.bRefreshModels = true;
}

// Overwrites the side's whole team. A variant without a valid quarterback id falls back to variant
// 0: asked for variant 3 of quarterback 5 when it holds no valid id, it copies variant 0. The id
// and the side are set after the copy because the saved team brings its own. The side's iVariant
// is left alone.
void Varnel_UI::CopyVariant(int iQB, int iVariant, TeamSide eSide)
{
    const auto& akVariants = m_spSaveData->m_akRosters[iQB].m_akVariants;
    TeamData& kTeam = GetTeam(eSide);
    kTeam = akVariants[IsQB(akVariants[iVariant].m_kTeam.m_iQBID) ? iVariant : 0].m_kTeam;
    kTeam.m_iQBID = iQB;
    kTeam.m_eSide = eSide;
}

// The copy replaces dogs, colour index and items together, so all that depends on them is worked
// out again afterwards. The clash is settled before the colours are applied, or the side would get
// the colours of the old index.
void Varnel_UI::LoadVariant(int iVariant, TeamSide eSide)
{
    const MenuMode eMode = m_kMenu.eMode;
    if (eMode != MenuMode::Exhibition && eMode != MenuMode::EditVariants && eMode != MenuMode::Practice)
        return;
    CopyVariant(GetTeam(eSide).m_iQBID, iVariant, eSide);
    PlaceDogs(eSide);
    ResolveColourClash(eSide);
    ApplyTeamColours(eSide, false);
    ApplyItemMasks(GetTeam(eSide));
}

// Stores the home team, whichever variant is meant. The mask is taken after the write, so it
// already counts the variant just stored.
unsigned Varnel_UI::StoreVariant(int iVariant)
{
    const TeamData& kTeam = GetTeam(SIDE_HOME);
    m_spSaveData->m_akRosters[kTeam.m_iQBID].m_akVariants[iVariant].m_kTeam = kTeam;
    return VariantMask(kTeam.m_iQBID);
}

// Bit i is set when variant i is in use. In EditVariants the mask moves up one bit as soon as a
// variant other than the last is in use: variants 0 and 1 give 3, sent as 6. With only the last in
// use it stays unshifted.
unsigned Varnel_UI::VariantMask(int iQB) const
{
    constexpr unsigned ALL_BUT_LAST = (1u << (NUM_VARIANTS - 1)) - 1;
    unsigned uiMask = 0;
    for (int iVariant = 0; iVariant < NUM_VARIANTS; ++iVariant)
    {
        if (!m_spSaveData->m_akRosters[iQB].m_akVariants[iVariant].IsFree())
            uiMask |= 1u << iVariant;
    }
    return m_kMenu.eMode == MenuMode::EditVariants && (uiMask & ALL_BUT_LAST) ? uiMask * 2 : uiMask;
}

// Coming from Customize, the selected variant is kept even though it may be in use, since it is
// the one being edited.
int Varnel_UI::FirstFreeVariant(int iQB) const
{
    if (m_kMenu.ePreviousMode == MenuMode::Customize)
        return m_akSides[SIDE_HOME].iVariant;
    const auto& akVariants = m_spSaveData->m_akRosters[iQB].m_akVariants;
    const auto kFree = std::ranges::find_if(akVariants, &ShellSaveData::Variant::IsFree);
    return kFree != akVariants.end() ? static_cast<int>(kFree - akVariants.begin()) : FALLBACK_VARIANT;
}

/// The default team is not for editing.
void Varnel_UI::ClaimFreeVariant()
{
    ShellSide& kHome = m_akSides[SIDE_HOME];
    if (kHome.iVariant == 0 && m_kMenu.eMode == MenuMode::EditVariants)
        kHome.iVariant = FirstFreeVariant(kHome.pkTeam->m_iQBID);
}

// Settling a clash may call this again for the other side. If home steps up from colour 2 to 3 and
// an uncontrolled away side with the same quarterback wears 3, away steps down to 2. The second
// call finds no clash, so it ends there, and the sound event is posted once for each side.
void Varnel_UI::StepColour(TeamSide eSide, bool bUp)
{
    TurnColour(GetTeam(eSide), bUp);
    ResolveColourClash(eSide);
    ApplyTeamColours(eSide, true);
    PostShellEvent("Play_ColorChange");
}

/// The away side settles a clash in its own way: the home side gives way once, and only home's colours
/// follow.
void Varnel_UI::OnStepAwayColour()
{
    // The step is ignored unless both the away and the settings slider are closed.
    if (!IsSliderClosed(AWAY_SLIDER) || !IsSliderClosed(SETTINGS_SLIDER))
        return;
    // Example with the same quarterback on both sides, away at 1 and home at 2: away turns to 2.
    // If nobody controls home, home drops to 1, the colour away has just left; otherwise away
    // turns once more, past 2.
    TeamData& kAway = GetTeam(SIDE_AWAY);
    TeamData& kHome = GetTeam(SIDE_HOME);
    TurnColour(kAway, true);
    if (kAway.m_iQBID == kHome.m_iQBID && kAway.m_iColorIndex == kHome.m_iColorIndex)
    {
        if (m_akSides[SIDE_HOME].iCaptain == NO_CONTROLLER)
        {
            TurnColour(kHome, false);
            // The home team that gave way must wear its new colours, or both teams take the field in the
            // same.
            ApplyTeamColours(SIDE_HOME, true);
        }
        else
        {
            TurnColour(kAway, true);
        }
    }
    ApplyTeamColours(SIDE_AWAY, true);
    PostShellEvent("Play_ColorChange");
}

// A clash needs both the same quarterback and the same colour index. When the other side gives
// way, StepColour applies its new colours at once. When this side gives way only its index is
// turned, so the caller must call ApplyTeamColours for it afterwards.
void Varnel_UI::ResolveColourClash(TeamSide eSide)
{
    const TeamSide eOther = OtherSide(eSide);
    const TeamData& kOther = GetTeam(eOther);
    TeamData& kTeam = GetTeam(eSide);
    if (kTeam.m_iQBID != kOther.m_iQBID || kTeam.m_iColorIndex != kOther.m_iColorIndex)
        return;

    // The computer gives way; a person does not have to.
    if (m_akSides[eOther].iCaptain == NO_CONTROLLER)
        StepColour(eOther, false);
    else
        TurnColour(kTeam, true);
}

// The colours are parsed from the same text that is kept for the side, so the two cannot differ.
// Leading zeros are lost in the text but not in the value: 0x00ff00 becomes "0xff00" and reads
// back the same. Without bRefresh the models keep their present look.
void Varnel_UI::ApplyTeamColours(TeamSide eSide, bool bRefresh)
{
    ShellSide& kSide = m_akSides[eSide];
    TeamData& kTeam = *kSide.pkTeam;
    const ColorPair& kPair = m_kData.kColors[kTeam.m_iQBID][kTeam.m_iColorIndex];
    kSide.kPrimaryText = engine::Format("0x%x", kPair.uiPrimary);
    kSide.kSecondaryText = engine::Format("0x%x", kPair.uiSecondary);
    kTeam.m_kPrimaryColor = ParseColour(kSide.kPrimaryText);
    kTeam.m_kSecondaryColor = ParseColour(kSide.kSecondaryText);
    if (bRefresh)
        RedressSide(eSide);
}

// Ownership is kept per quarterback in the roster, so all his variants share it.
void Varnel_UI::ApplyItemMasks(TeamData& kTeam) const
{
    const ShellSaveData::Roster& kRoster = m_spSaveData->m_akRosters[kTeam.m_iQBID];
    for (int iSlot = 0; iSlot < QBCustomizationSlot::NUM_SLOTS; ++iSlot)
    {
        // Hair colour has no ownership mask to copy; the team's entry for it stays as it was.
        if (iSlot != QBCustomizationSlot::QCS_HAIR_COLOR)
            kTeam.m_auiOwnedQBItems[iSlot] = kRoster.m_auiQBItems[iSlot];
    }
    kTeam.m_auiOwnedDogItems = kRoster.m_auiDogItems;
}
