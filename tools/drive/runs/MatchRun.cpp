/*
 * Takes the game from its start-up through the menus into a match, and then runs that match frame
 * by frame. StartMatch works the front end with the messages that its menus would send, ending
 * with the release of the play button, and waits for the match to appear. PlayMatch then lets the
 * player act, steps the harness and logs, until the match is over or gets stuck. A false result
 * means that the run cannot go on.
 */
#include "drive/runs/MatchRun.h"

#include "Shell/Varnel_UI.h"
#include "drive/harness/GameView.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"

#include <cstdio>
#include <random>

namespace drive
{
namespace
{

constexpr float LONGEST_WAIT_SECONDS = 30.0f;
/// The menus take a few frames over their start-up, one step a frame.
constexpr int MENU_START_FRAMES = 8;

void SendString(const std::string& text)
{
    GetApp()->GetFrontEnd()->OnSendString("SendString", text);
}

/// The id of a named folder, or a drawn one; nothing, after a message, for a name that is not in the range.
std::optional<int> Choose(const std::string& folder, int namedID, int first, int end, std::mt19937& random)
{
    // Drawn even when a folder is named, so that naming one leaves the other random picks of the
    // same seed unchanged. The end is not included: 10 to 13 gives 10, 11 or 12.
    const int drawnID = first + static_cast<int>(random() % (end - first));
    if (folder.empty() || (namedID >= first && namedID < end))
        return folder.empty() ? drawnID : namedID;
    std::fprintf(stderr, "'%s' is not a folder of the kind that belongs there\n", folder.c_str());
    return std::nullopt;
}

bool ChooseTeam(const std::string& sideLetter, const MatchSetup::Team& team, std::mt19937& random)
{
    using namespace CharacterIDs;
    constexpr const char* KEYS[] = {"QB_", "DA_", "DB_"};
    // The first entry is the quarterback, the other two are dogs, each checked against its own
    // range of IDs.
    for (std::size_t i = 0; i < team.size(); ++i)
    {
        // For an empty name the looked-up ID is ignored, and the drawn one is taken.
        const std::optional<int> id =
            Choose(team[i], GetIDFromDirString(team[i]), i == 0 ? QBIDStart : DogIDStart,
                   i == 0 ? QBIDEnd : DogIDEnd, random);
        if (!id)
            return false;
        SendString(sideLetter + KEYS[i] + GetDisplayString(*id));
    }
    return true;
}

/// Only a person can end a pause, a screen or the wait for the snap; the computer never takes two minutes.
bool IsWaitingForPlayer()
{
    if (GetApp()->IsGamePaused())
        return true;
    const MatchState state = GameStateManager::GetInstance()->GetState();
    if (state == MatchState::PlayInProgress)
        return PlayManager::GetInstance()->GetState() == PlayState::TreatAndSpecialBallUI;
    return state == MatchState::CoinFlip || state == MatchState::PlaySelect ||
           state == MatchState::EndOfPlayWait || IsScreenShown(IGUI::SCREEN_END_OF_QUARTER);
}

} // namespace

bool WaitForMenus(Harness& harness)
{
    // One frame has to pass before the message is sent; a failed step ends the start here.
    if (!harness.Step())
        return false;
    SendString("PostBootInitialize");
    return harness.Step(MENU_START_FRAMES);
}

bool StartMatch(Harness& harness, const MatchSetup& setup)
{
    if (!WaitForMenus(harness))
        return false;

    // The menus' home team is the match's away side.
    std::mt19937 random(harness.GetOptions().seed);
    SendString("MODE_Exhibition");
    const std::optional<int> field =
        Choose(setup.field, FieldIDs::GetIDFromDirString(setup.field), 0, FieldIDs::NUM_IDS, random);
    // The draws come in a fixed order of field, away and home, which makes a seed repeat its
    // match. The first bad name stops the rest.
    if (!field || !ChooseTeam("H", setup.away, random) || !ChooseTeam("A", setup.home, random))
        return false;
    SendString(std::string("Field_") + FieldIDs::GetDirString(*field));

    Varnel_UI& menus = *GetApp()->GetFrontEnd();
    // The menu settings go in before the play button is released below.
    if (setup.quarterMinutes)
        menus.GetSaveData().m_fQuarterMinutes = *setup.quarterMinutes;
    if (setup.hasPlayer)
        menus.OnSendInt("SendInt", "WM0_1");
    else
        SendString("UNLK_CPUvsCPU");
    menus.OnButtonRelease("ButtonRelease", "PlayGame");

    if (harness.RunUntil(IsInMatch, LONGEST_WAIT_SECONDS))
        return true;
    std::fprintf(stderr, "The match did not start\n");
    return false;
}

bool PlayMatch(Harness& harness, Player* player, PlayLog& log)
{
    while (IsInMatch())
    {
        // The player acts before the step, so his input is there for the frame that is about to
        // run. With no player the match just runs on.
        if (player)
            player->Act(harness.GetHand());
        // Noted ahead of the stall check further down, which would otherwise end the match while
        // he idles.
        if (player && player->MayDawdle() && IsWaitingForPlayer())
            harness.NoteProgress();
        if (!harness.Step())
            return false;
        log.Observe();
        if (harness.IsStalled())
        {
            PrintStall(harness);
            return false;
        }
    }
    // Nothing stays pressed for whatever comes after the match.
    harness.GetHand().ReleaseButtons();
    return true;
}

void PrintStall(const Harness& harness)
{
    std::fprintf(stderr, "Stuck in \"%s\" at frame %d\n%s", harness.GetPlace().c_str(),
                 harness.GetFrameCount(), DescribeField().c_str());
}

} // namespace drive
