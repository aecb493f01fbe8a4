// The commands of the overlays and of the error movie.
#include "Shell/Varnel_UI.h"

#include "Shell/MovieCommand.h"
#include "Shell/ShellItems.h"

#include <algorithm>

using enum CommandRule::Match;

namespace
{
using Command = const MovieCommand&;

/// The longest name of a team or a dog.
constexpr std::size_t MAX_NAME_LENGTH = 15;

/// The turntables, in the order of the views.
enum
{
    // These numbers are passed on as view indices, so a change in the order would turn another
    // model.
    QB,
    FIRST_DOG,
    SECOND_DOG
};
constexpr int LEFT = 1;
constexpr int RIGHT = -1;
} // namespace

void Varnel_UI::OnOverlaySendString(std::string_view kCommand, std::string_view kText)
{
    // Static, so that the rules below can use it without a capture. They must stay free of
    // captures to fit a constant table, which is why each receives the object as kUI.
    static constexpr auto Select = [](Varnel_UI& kUI, TeamSide eSide, Command k)
    { kUI.SelectQB(CharacterIDs::GetIDFromDisplayString(k.kArgument), eSide); };
    // A key has its meaning only within its own table: "HS" moves the home slider here but carries
    // the home side's secondary text in OnOverlaySendInt.
    static constexpr CommandRule RULES[] = {
        {KEY, "HQB", [](Varnel_UI& kUI, Command k) { Select(kUI, SIDE_HOME, k); }},
        {KEY, "AQB", [](Varnel_UI& kUI, Command k) { Select(kUI, SIDE_AWAY, k); }},
        {KEY, "HS", [](Varnel_UI& kUI, Command k) { kUI.OnMoveSlider(HOME_SLIDER, k.kArgument); }},
        {KEY, "AS", [](Varnel_UI& kUI, Command k) { kUI.OnMoveSlider(AWAY_SLIDER, k.kArgument); }},
        {KEY, "SS", [](Varnel_UI& kUI, Command k) { kUI.OnMoveSlider(SETTINGS_SLIDER, k.kArgument); }},
        {KEY, "HQBC", [](Varnel_UI& kUI, Command) { kUI.OnStepHomeColour(); }},
        {KEY_CONTAINS, "SND", [](Varnel_UI& kUI, Command k) { kUI.PlayUISound(k.kArgument); }},
        {KEY, "SVVAR", [](Varnel_UI& kUI, Command k) { kUI.OnSaveVariant(k.GetText(MAX_NAME_LENGTH)); }},
        {KEY, "SVDOG", [](Varnel_UI& kUI, Command k) { kUI.OnSaveDogName(k.GetText(MAX_NAME_LENGTH)); }},
        {WORD, "SettingsGetData", [](Varnel_UI& kUI, Command) { kUI.GetMatchSettingsFromMovie(); }},
        {WORD, "RotateQBLeft", [](Varnel_UI& kUI, Command) { kUI.StartTurntableTurn(QB, LEFT); }},
        {WORD, "RotateQBRight", [](Varnel_UI& kUI, Command) { kUI.StartTurntableTurn(QB, RIGHT); }},
        {WORD, "RotateDogALeft", [](Varnel_UI& kUI, Command) { kUI.StartTurntableTurn(FIRST_DOG, LEFT); }},
        {WORD, "RotateDogARight", [](Varnel_UI& kUI, Command) { kUI.StartTurntableTurn(FIRST_DOG, RIGHT); }},
        {WORD, "RotateDogBLeft", [](Varnel_UI& kUI, Command) { kUI.StartTurntableTurn(SECOND_DOG, LEFT); }},
        {WORD, "RotateDogBRight", [](Varnel_UI& kUI, Command) { kUI.StartTurntableTurn(SECOND_DOG, RIGHT); }},
        {WORD, "RotateQBReset", [](Varnel_UI& kUI, Command) { kUI.ResetTurntable(QB); }},
        {WORD, "RotateDogAReset", [](Varnel_UI& kUI, Command) { kUI.ResetTurntable(FIRST_DOG); }},
        {WORD, "RotateDogBReset", [](Varnel_UI& kUI, Command) { kUI.ResetTurntable(SECOND_DOG); }},
        {WORD, "CameraZoomQB", [](Varnel_UI& kUI, Command) { kUI.SetCustomizeCamera(CAMERA_QB); }},
        {WORD, "CameraZoomDogA", [](Varnel_UI& kUI, Command) { kUI.SetCustomizeCamera(CAMERA_DOG_A); }},
        {WORD, "CameraZoomDogB", [](Varnel_UI& kUI, Command) { kUI.SetCustomizeCamera(CAMERA_DOG_B); }},
        {WORD, "CameraZoomNormal", [](Varnel_UI& kUI, Command) { kUI.SetCustomizeCamera(CAMERA_NORMAL); }},
        {WORD, "KeyboardConfirm", [](Varnel_UI& kUI, Command) { kUI.OnKeyboardConfirm(); }},
    };
    if (engine::EqualsNoCase(kCommand, "SendString"))
        DispatchCommand(RULES, *this, MovieCommand(kText));
}

void Varnel_UI::OnOverlaySendInt(std::string_view kCommand, std::string_view kText)
{
    // The first four rules keep the argument as text, while the two masks are converted to
    // numbers. Nothing is redrawn by these six; only the "DOGC" rule leads to a model refresh.
    static constexpr CommandRule RULES[] = {
        {KEY, "HP", [](Varnel_UI& kUI, Command k) { kUI.m_akSides[SIDE_HOME].kPrimaryText = k.kArgument; }},
        {KEY, "HS", [](Varnel_UI& kUI, Command k) { kUI.m_akSides[SIDE_HOME].kSecondaryText = k.kArgument; }},
        {KEY, "AP", [](Varnel_UI& kUI, Command k) { kUI.m_akSides[SIDE_AWAY].kPrimaryText = k.kArgument; }},
        {KEY, "AS", [](Varnel_UI& kUI, Command k) { kUI.m_akSides[SIDE_AWAY].kSecondaryText = k.kArgument; }},
        {KEY, "HA",
         [](Varnel_UI& kUI, Command k) { kUI.m_akSides[SIDE_HOME].iAssignedMask = k.GetNumber(); }},
        {KEY, "AA",
         [](Varnel_UI& kUI, Command k) { kUI.m_akSides[SIDE_AWAY].iAssignedMask = k.GetNumber(); }},
        {KEY_CONTAINS, "DOGC", [](Varnel_UI& kUI, Command k) { kUI.OnDogItem(k); }},
    };
    if (!engine::EqualsNoCase(kCommand, "SendInt"))
        return;
    // Parsed once, because both the table and the test below read it.
    const MovieCommand kParsed(kText);
    DispatchCommand(RULES, *this, kParsed);
    // Outfit keys are handled beside the table, after it has been tried. The dog keys contain
    // "DOGC" and not "QBC", so a dog item does not end up here as well.
    if (kParsed.bKeyed && engine::ContainsNoCase(kParsed.kKey, "QBC"))
        OnQBItem(kParsed);
}

void Varnel_UI::OnMoveSlider(OverlaySlot eSlot, std::string_view kDirection)
{
    // The spelling must match exactly; any other word leaves the state alone. "Up" makes
    // IsBlockedBySlider refuse buttons, and "Down" is what OnRemoveMovie looks for when it frees a
    // controller.
    if (kDirection == "Up")
        m_kMovies.akOverlays[eSlot].eState = Overlay::State::Up;
    else if (kDirection == "Down")
        m_kMovies.akOverlays[eSlot].eState = Overlay::State::Down;
}

void Varnel_UI::OnSaveVariant(std::string_view kName)
{
    // Outside the custom teams there is no variant to name: the whole home team is copied into the
    // career and the name is not used.
    if (!m_kEdit.bCustomTeams)
    {
        GetHomeCareer().m_kTeam = GetTeam(SIDE_HOME);
        return;
    }
    // The name is set between the claim and the store, so it goes to the claimed variant and is in
    // place when StoreVariant runs.
    ClaimFreeVariant();
    GetVariant(SIDE_HOME).m_kName = kName;
    StoreVariant(m_akSides[SIDE_HOME].iVariant);
    m_kMovies.kMain.Set("_root.VariantName", kName);
}

void Varnel_UI::OnSaveDogName(std::string_view kName)
{
    // The variant is claimed before kNames is bound below, because the claim may change which
    // variant the home side uses and the reference would then belong to the old one.
    if (m_kEdit.bCustomTeams)
        ClaimFreeVariant();
    DogNameTable& kNames =
        m_kEdit.bCustomTeams ? GetVariant(SIDE_HOME).m_kDogNames : GetHomeCareer().m_kDogNames;
    // Names are kept by breed and position, not by dog slot. eDog only serves to find the breed of
    // the dog being edited, so the name belongs to that breed at that position.
    kNames[GetBreedIndex(GetTeam(SIDE_HOME).m_aiDogIDs[m_kEdit.eDog])][m_kEdit.iDogPosition] = kName;
}

void Varnel_UI::OnKeyboardConfirm()
{
    // The confirmed text was stored earlier by OnSaveVariant or OnSaveDogName; this only shows it
    // in the main movie. Templates other than these two need nothing.
    if (m_kMenu.eTemplate == MenuTemplate::CustomTeams)
    {
        const std::string& kName = GetVariant(SIDE_HOME).m_kName;
        m_kMovies.kMain.Set("_root.bIsNewVariant", "0");
        // An array of one name, placed at the variant's own index, so the other names in the
        // movie's list do not have to be sent again.
        m_kMovies.kMain.SetArray("_root.HomeVariantNames", std::array{kName}, m_akSides[SIDE_HOME].iVariant);
        m_kMovies.kMain.Set("_root.HomeVariantName", kName);
    }
    else if (m_kMenu.eTemplate == MenuTemplate::Season)
    {
        PushDogNames();
    }
}

void Varnel_UI::OnDogItem(const MovieCommand& kCommand)
{
    using namespace DogCustomizationSlot;
    constexpr std::pair<const char*, Enum> KEYS[] = {
        {"DOGCCL", DCS_COLLAR}, {"DOGCJR", DCS_JERSEY}, {"DOGCHD", DCS_HEAD}, {"DOGCFT", DCS_FEET}};

    // A capital A at the front means dog A and anything else dog B. "ADOGCJR" with the number 1
    // therefore puts item 1 in the jersey slot of dog A.
    const DogSlot eDog = kCommand.kKey.starts_with('A') ? DOG_A : DOG_B;
    const auto* pkKey = std::ranges::find_if(KEYS, [&kCommand](const auto& kKey)
                                             { return engine::ContainsNoCase(kCommand.kKey, kKey.first); });
    const int iItem = kCommand.GetNumber();
    // A dog wears only what its quarterback's columns hold; any other number would dress it in nothing.
    if (pkKey != std::end(KEYS) && iItem >= 0 && iItem < ShellItems::DOG_ITEMS_PER_SLOT)
        GetTeam(SIDE_HOME).m_aaiDogItems[eDog][pkKey->second] = iItem;
    // Runs even when the item was refused, and then shows the dog with what it already wore.
    RefreshDogModel(SIDE_HOME, eDog);
}

void Varnel_UI::OnQBItem(const MovieCommand& kCommand)
{
    // The place in the table is the item slot: "QBCHC" stands third, so its number goes to
    // m_aiQBItems[2]. Reordering the keys would put items in the wrong slots.
    constexpr const char* KEYS_BY_SLOT[] = {"QBCO", "QBCHR", "QBCHC", "QBCHD", "QBCFC", "QBCFT", ""};
    if (const int iSlot = StringToTableIndex(kCommand.kKey, KEYS_BY_SLOT); iSlot >= 0)
        GetTeam(SIDE_HOME).m_aiQBItems[iSlot] = kCommand.GetNumber();
    // An unknown key changes no item, but the outfit is still refreshed.
    RefreshQBOutfit(SIDE_HOME);
}

void Varnel_UI::OnRemoveMovie(std::string_view kCommand, std::string_view)
{
    // Indexed together with akOverlays, so the order must follow OverlaySlot.
    constexpr const char* SLIDER_VARIABLES[NUM_OVERLAYS] = {"_root.HomeSlider", "_root.AwaySlider",
                                                            "_root.SettingsSlider"};
    if (!engine::EqualsNoCase(kCommand, "RemoveMovie"))
        return;

    ShellMovie& kMain = m_kMovies.kMain;
    // Both flags are raised for each removal, even when no overlay below is found to be down.
    m_kMovies.bOverlayClosed = m_kMovies.bRemoveOverlay = true;
    for (int iSlot = 0; iSlot < NUM_OVERLAYS; ++iSlot)
    {
        // Only a slider that has gone down gives up its controller. One that is up or still
        // opening keeps its controller and its variable in the main movie.
        if (m_kMovies.akOverlays[iSlot].eState != Overlay::State::Down)
            continue;
        m_kMovies.akOverlays[iSlot].iController = NO_CONTROLLER;
        kMain.Set(SLIDER_VARIABLES[iSlot], "-1");
    }
    kMain.Set("_root.SliderUp", "0");
    if (engine::ContainsNoCase(GetCurrentMenu().kName, "CreateProfile"))
        kMain.Invoke("_root.ReturnFromKeyboard");
    // Undoes the hiding done by OpenOverlay. It comes last, so the menu reappears with its slider
    // variables already reset.
    kMain.Set("_root._visible", true);
}

void Varnel_UI::OnErrorSendString(std::string_view kCommand, std::string_view kText)
{
    // Buttons are counted from 1, and that number reaches the callback given to ShowErrorMessage.
    // "Ready" only notes that the movie can be used.
    static constexpr CommandRule RULES[] = {
        {KEY_CONTAINS, "SND", [](Varnel_UI& kUI, Command k) { kUI.PlayUISound(k.kArgument); }},
        {WORD, "Button1", [](Varnel_UI& kUI, Command) { kUI.AnswerError(1); }},
        {WORD, "Button2", [](Varnel_UI& kUI, Command) { kUI.AnswerError(2); }},
        {WORD, "Button3", [](Varnel_UI& kUI, Command) { kUI.AnswerError(3); }},
        {WORD, "Ready", [](Varnel_UI& kUI, Command) { kUI.m_kError.bReady = true; }},
    };
    if (engine::EqualsNoCase(kCommand, "SendString"))
        DispatchCommand(RULES, *this, MovieCommand(kText));
}

void Varnel_UI::ShowErrorMessage(std::string_view kMessage, const std::vector<std::string>& kButtons,
                                 std::function<void(int iButton)> kOnAnswer)
{
    // The message is the first argument and the button labels follow in order, so the first label
    // belongs to answer 1. OnErrorSendString knows three buttons, so a fourth label would have no
    // answer.
    std::vector<MovieValue> kArguments = {kMessage};
    kArguments.insert(kArguments.end(), kButtons.begin(), kButtons.end());
    m_kMovies.kError.Invoke("_root.ShowErrorMessage", kArguments);
    m_kError.bActive = true;
    // One callback is kept at a time: a new message replaces the one before it, which is then not
    // called.
    m_kError.kOnAnswer = std::move(kOnAnswer);
}

void Varnel_UI::AnswerError(int iButton)
{
    m_kMovies.kError.Invoke("_root.HideErrorMessage");
    m_kMovies.kMain.Invoke("_root.ErrorHidden");
    m_kMovies.kMain.Set("_root.iDisableCursorIconsCount", 0);
    m_kMovies.akOverlays[HOME_SLIDER].kMovie.Set("_root.bResetButtons", true);
    m_kError.bActive = false;
    // The callback is taken out before it is called, and bActive is already false. It can
    // therefore show another error message without having that one's callback wiped afterwards,
    // and a repeated press finds nothing to call.
    if (const auto kOnAnswer = std::exchange(m_kError.kOnAnswer, nullptr))
        kOnAnswer(iButton);
}
