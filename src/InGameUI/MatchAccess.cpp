/*
 * Answers questions about the match by asking the application, world, game state and interface
 * singletons anew on each call. Nothing is cached here, so an answer follows the match at once.
 * The texts and file names for a side all start from its quarterback's id.
 */
#include "InGameUI/MatchAccess.h"

#include "InGameUI/hud/HUD.h"
#include "core/app/PCVarnelApp.h"
#include "core/config/GameplayConfiguration.h"
#include "core/config/UI_OutputData.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Text.h"
#include "input/InputManager.h"
#include "match/GameStateManager.h"
#include "match/TeamManager.h"
#include "world/WorldManager.h"

namespace IGUI
{
InputSystem& GetInputSystem()
{
    return *InputManager::GetInstance().GetInputSystem();
}

TeamManager& GetTeam(TeamSide eSide)
{
    // Callable only while the world and its teams exist, since the result is a reference and
    // cannot say that there is none.
    return *WorldManager::GetInstance()->GetTeam(eSide);
}

bool HasBall(TeamSide eSide)
{
    return GameStateManager::GetInstance()->GetOffenseSide() == eSide;
}

bool IsAnyPersonPlaying()
{
    // One side in a person's hands is enough; only a match of computer against computer gives
    // false.
    return !GetTeam(SIDE_HOME).IsComputerControlled() || !GetTeam(SIDE_AWAY).IsComputerControlled();
}

int GetQuarterbackID(TeamSide eSide)
{
    return UI_OutputData::GetInstance().m_akTeams.at(eSide).m_iQBID;
}

std::string GetQuarterbackName(TeamSide eSide)
{
    return CharacterIDs::GetDisplayString(GetQuarterbackID(eSide));
}

std::string GetQuarterbackFolder(TeamSide eSide)
{
    return CharacterIDs::GetDirString(GetQuarterbackID(eSide));
}

std::string GetFieldFolder()
{
    return WorldManager::GetInstance()->GetGameplayConfiguration()->GetFieldName();
}

std::string GetPortraitFile(TeamSide eSide)
{
    return engine::Format("HUD\\CoinflipPortraits\\%s.NIF", GetQuarterbackFolder(eSide).c_str());
}

std::string GetTeamName(TeamSide eSide)
{
    return "TEAM " + GetQuarterbackName(eSide);
}

bool IsGamePaused()
{
    return GetApp()->IsTimeStopped();
}

void ResumeMatch()
{
    // The pause flag is cleared first, so that ApplyPauseState acts on the new value.
    GetApp()->SetGamePause(false);
    GetApp()->ApplyPauseState();
    SoundManager::GetInstance().PostGlobalEvent("Resume_Audio");
}

void RefreshControllerAssignments()
{
    GetTeam(SIDE_AWAY).RefreshControllerAssignments();
    GetTeam(SIDE_HOME).RefreshControllerAssignments();
}

bool HideScoreboard()
{
    HUD* pkHUD = HUD::GetInstance();
    if (!pkHUD)
        return false;
    // Read before the request below overwrites it. A caller can tell from it whether to show the
    // scoreboard again afterwards or leave it hidden for whoever asked first.
    const bool bWasHidden = pkHUD->IsScoreboardHideRequested();
    pkHUD->SetScoreboardHidden(true);
    return bWasHidden;
}

void ShowScoreboard()
{
    if (HUD* pkHUD = HUD::GetInstance())
        pkHUD->SetScoreboardHidden(false);
}

void ShowScoreBanner()
{
    if (HUD* pkHUD = HUD::GetInstance())
        pkHUD->ShowScoreBanner();
}
} // namespace IGUI
