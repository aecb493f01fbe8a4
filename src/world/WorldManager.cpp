/*
 * Runs the frame for the whole match. Update turns the real frame time into a game step, which is
 * 0 while the game is paused or between plays, and hands it to the match, the play or script, and
 * then the presentation; the interface, cameras and sound go by real time instead. Around that,
 * SetupPlay and CleanupPlay bracket each play, and the carrier and the side with the ball are kept
 * here for others to ask. The rest finds teams and characters and loads their sound banks.
 */
#include "world/WorldManager.h"

#include "InGameUI/UIManager.h"
#include "InGameUI/hud/BarkIcon.h"
#include "InGameUI/hud/CursorManager.h"
#include "InGameUI/hud/HUD.h"
#include "Obstacle/ObstacleManager.h"
#include "characters/Human.h"
#include "characters/npc/NPCManager.h"
#include "characters/npc/NonPlayableCharacter.h"
#include "core/app/PCVarnelApp.h"
#include "core/config/GameplayConfiguration.h"
#include "core/config/UI_OutputData.h"
#include "core/framework/MessageDispatcher.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "input/InputManager.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "match/Practice.h"
#include "match/ScoreManager.h"
#include "match/ScriptManager.h"
#include "match/TeamManager.h"
#include "world/Ball.h"
#include "world/ShadowManager.h"
#include "world/camera/CameraManager.h"
#include "world/collision/CollisionManager.h"
#include "world/effects/EffectManager.h"
#include "world/effects/ParticleManager.h"
#include "world/field/FieldManager.h"

namespace
{
/// The game clock runs through plays and scripted scenes, but never between two plays.
bool IsClockRunning(MatchState eState)
{
    return eState == MatchState::PlayInProgress ||
           (eState != MatchState::PlaySelect && eState != MatchState::PlayOver &&
            ScriptManager::GetInstance()->IsScriptRunning());
}
} // namespace

void WorldManager::UpdateInput(float fTime)
{
    InputManager& kInput = InputManager::GetInstance();
    kInput.Update(fTime);
    m_spHomeTeam->ProcessInput();
    m_spAwayTeam->ProcessInput();
    // Cleared only after both teams have handled their input, so the flag still holds during that
    // pass.
    m_bJustResumed = false;

    // Only in this test mode does the button cut a play short, count it as incomplete and send the
    // line back to the kickoff spot.
    if (m_spGameplayConfiguration->IsOffensePlaybookTestMode() && kInput.IsTriggered(0, PLAY_RESET))
    {
        PlayManager::GetInstance()->RequestState(PlayState::Incomplete);
        PlayManager::GetInstance()->EndNow();
        GameStateManager::GetInstance()->SetLineToKickoffSpot();
    }
}

void WorldManager::Update(float fTime, float fFrameSeconds)
{
    GameStateManager& kMatch = *GameStateManager::GetInstance();
    const PCVarnelApp& kApp = *GetApp();
    const bool bPaused = kApp.IsTimeStopped() || kApp.IsGamePaused() || kApp.IsWorldHeld();
    // A step of 0 is not the same as a pause: during play selection the clock stands still, yet
    // UpdateMatch below still runs and can move the match on.
    const float fStep = !bPaused && IsClockRunning(kMatch.GetState()) ? fFrameSeconds : 0.0f;
    m_fFrameTime = fTime;
    m_fGameClock += fStep;

    // Done before anything else in the frame is updated, and held back during a pause until the
    // game goes on.
    if (!bPaused)
        MessageDispatcher::SwapLists();
    // Runs during a pause too, with real time, so that menus keep working.
    IGUI::UIManager::GetInstance()->Update(m_fFrameTime, fFrameSeconds);
    kMatch.CheckControllerRejoin();
    if (!bPaused)
        UpdateMatch(fStep);
    if (UI_OutputData::GetInstance().IsPractice())
        Practice::GetInstance()->Update(fStep);
    // Takes real time because the hold it counts down is itself one of the pauses: measured in
    // game steps, which are 0 during a hold, it would not end.
    UpdateHoldCountdown(fFrameSeconds);

    UpdatePresentation(fStep, fFrameSeconds);
    if (!bPaused)
        ParticleManager::GetInstance()->Update(m_fGameClock);
    // Effects run on frame time and stop only when time itself is stopped, while particles follow
    // the game clock and rest in every pause.
    if (!kApp.IsTimeStopped())
        EffectManager::GetInstance()->Update(m_fFrameTime);
}

void WorldManager::UpdateMatch(float fStep)
{
    GameStateManager& kMatch = *GameStateManager::GetInstance();
    kMatch.Update(m_fGameClock);
    // The state is read after the match's own update, so a play that starts in this frame is also
    // played in it, and HasStateChanged marks it as the first.
    if (kMatch.GetState() == MatchState::PlayInProgress)
        UpdatePlay(fStep, kMatch.HasStateChanged());
    else if (ScriptManager::GetInstance()->IsScriptRunning())
        ScriptManager::GetInstance()->Update(m_fGameClock, fStep);
    // Obstacles move on in every state of the match, not just during plays.
    ObstacleManager::GetInstance()->Update(m_fGameClock, fStep);
}

// Goes through the frame in phases, each finished for all groups before the next begins. The ball
// moves after every PreUpdate and before the characters, collisions are tested once everything has
// moved, and each PostUpdate can then react to them. The score comes last, when the frame's
// outcome is settled.
void WorldManager::UpdatePlay(float fStep, bool bFirstFrame)
{
    const std::array<TeamUpdate*, 3> apkGroups{m_spNPCManager, m_spHomeTeam, m_spAwayTeam};

    PlayManager::GetInstance()->Update(m_fGameClock, fStep);
    m_spBarkIcon->Update(m_fGameClock);
    if (bFirstFrame)
    {
        // Clears what the last play left behind before anyone acts in the new one.
        m_spFootball->ClearContacts(Ball::ALL_GROUPS);
        for (TeamUpdate* pkGroup : apkGroups)
            pkGroup->Reset();
    }
    for (TeamUpdate* pkGroup : apkGroups)
        pkGroup->PreUpdate();
    m_spFootball->Update(m_fGameClock, fStep);
    for (TeamUpdate* pkGroup : apkGroups)
        pkGroup->Update(m_fGameClock, fStep);
    m_pkCollisionManager->Update(m_fGameClock, fStep);
    for (TeamUpdate* pkGroup : apkGroups)
        pkGroup->PostUpdate(m_fGameClock, fStep);
    m_spFootball->PostUpdate(m_fGameClock, fStep);
    ScoreManager::GetInstance()->Update(m_fGameClock, fStep);
}

// A countdown of 0 or less means that none is running, so a hold set without one is not released
// here. One of 0.5 seconds ends on the frame that brings it to 0 or below, and lets go of the
// world just once.
void WorldManager::UpdateHoldCountdown(float fFrameSeconds)
{
    if (m_fHoldCountdown <= 0.0f)
        return;
    m_fHoldCountdown -= fFrameSeconds;
    if (m_fHoldCountdown <= 0.0f)
    {
        m_fHoldCountdown = 0.0f;
        GetApp()->SetWorldHold(false);
    }
}

void WorldManager::UpdatePresentation(float fStep, float fFrameSeconds)
{
    CameraManager& kCameras = *CameraManager::GetInstance();
    m_pkFieldManager->Update(m_fGameClock);
    kCameras.Update(fFrameSeconds);
    // Follows the camera update, because the shadows are pulled toward the place of the camera in
    // this same frame.
    m_pkShadowManager->Update(kCameras.GetActiveCamera()->GetWorldTranslate(), m_fGameClock);
    if (HUD* pkHUD = HUD::GetInstance())
        pkHUD->Update(fStep);
    SoundManager::GetInstance().Update(fFrameSeconds);
    CursorManager::GetInstance()->Update(m_fGameClock, fStep);
}

void WorldManager::ResetClock()
{
    GetApp()->ResetFrameTimer();
    m_fFrameTime = 0.0f;
    m_fGameClock = 0.0f;
}

bool WorldManager::SetupPlay()
{
    ObstacleManager::GetInstance()->ResetForPlay();
    m_spHomeTeam->SetupPlay();
    m_spAwayTeam->SetupPlay();
    m_spFootball->Reset();
    m_spFootball->PlaceForPlay();
    // The offense counts as having the ball until SetBallCarrier says otherwise.
    m_eSideWithBall = GameStateManager::GetInstance()->GetOffenseSide();
    CameraManager::GetInstance()->SetArcDelay(0.0f);
    ScoreManager::GetInstance()->ResetForPlay();
    return true;
}

// Also serves to tear down a match that was only partly built, so the touchdown node, the teams
// and the play manager may each be absent. A scorer's model that SetTouchdownCharacter hung on the
// touchdown node goes back into the world first.
bool WorldManager::CleanupPlay()
{
    // A match that found no tuning is taken down before it made its nodes and its teams.
    if (engine::SceneObject* pkScorer = m_spTDCharacterAttach ? m_spTDCharacterAttach->GetChild(0) : nullptr)
        AddObjectToWorld(pkScorer);
    for (TeamManager* pkTeam : {GetHomeTeam(), GetAwayTeam()})
    {
        if (pkTeam)
            pkTeam->ResetPlaySelection();
    }
    // The teardown of a match that was never built finds no play to reset, and makes none.
    if (PlayManager::Exists())
        PlayManager::GetInstance()->Reset();
    // The root's lights and states need no renewing here: a mesh gathers them from above it as it is drawn.
    m_pkBallCarrier = nullptr;
    return true;
}

void WorldManager::SetTouchdownCharacter(TeamManager* pkScoringTeam)
{
    // With no carrier at this moment, the offense's quarterback stands in.
    const Character* pkScorer =
        m_pkBallCarrier ? m_pkBallCarrier : GetCharacterByPosition(PlayerPosition::QB);
    m_spTDCharacterAttach->SetChild(0, pkScorer->GetSceneRoot());
    // Both teams are told, so that the one that did not score has its mark cleared.
    for (TeamManager* pkTeam : {GetHomeTeam(), GetAwayTeam()})
        pkTeam->SetScoredTouchdown(pkTeam == pkScoringTeam);
}

TeamManager* WorldManager::GetOffenseTeam() const
{
    return GetTeam(GameStateManager::GetInstance()->GetOffenseSide());
}

TeamManager* WorldManager::GetDefenseTeam() const
{
    return GameStateManager::GetInstance()->GetOffenseSide() == SIDE_AWAY ? GetHomeTeam() : GetAwayTeam();
}

// Positions below PlayerPosition::S belong to the offense, and S and those above it to the
// defense. The answer for one position therefore changes team when the ball changes sides.
Character* WorldManager::GetCharacterByPosition(int iPosition) const
{
    const TeamManager* pkTeam = iPosition < PlayerPosition::S ? GetOffenseTeam() : GetDefenseTeam();
    return pkTeam->GetPlayerByPosition(iPosition);
}

// Tags lie in three rising ranges: home players, away players, then others. They are tested from
// the top down, since a tag from the last range would pass the away test as well. A tag of
// FIRST_AWAY + 2 is entry 2 of the away roster.
Character* WorldManager::GetCharacterByPlayerTag(int iTag) const
{
    if (iTag >= UniquePlayerTag::FIRST_NPC)
        return m_spNPCManager->FindByUniqueID(iTag);
    if (iTag >= UniquePlayerTag::FIRST_AWAY)
        return m_spAwayTeam->GetRosterCharacter(iTag - UniquePlayerTag::FIRST_AWAY);
    return m_spHomeTeam->GetRosterCharacter(iTag);
}

std::vector<Character*> WorldManager::GetAllPlayers() const
{
    std::vector<Character*> kPlayers;
    m_spHomeTeam->GetActivePlayers(kPlayers);
    m_spAwayTeam->GetActivePlayers(kPlayers, true);
    return kPlayers;
}

void WorldManager::SetFootball(Ball* pkBall)
{
    m_spFootball = pkBall;
}

void WorldManager::SetBallCarrier(Character* pkCarrier)
{
    const GameStateManager& kMatch = *GameStateManager::GetInstance();
    m_pkBallCarrier = pkCarrier;
    // Without a carrier who has a team, a kickoff or a kick other than a conversion try counts for
    // the receiving side: if the home team punts, the away team has the ball. In any other play
    // the side stays as it was, so a loose ball still counts for its last holder.
    if (pkCarrier && pkCarrier->GetTeam())
        m_eSideWithBall = pkCarrier->GetTeam()->GetSide();
    else if (kMatch.IsKickoffPending() || (kMatch.IsKickPlay() && !kMatch.IsConversionTry()))
        m_eSideWithBall = OtherSide(kMatch.GetOffenseSide());
}

void WorldManager::RefreshSelectedTreats()
{
    m_spAwayTeam->WithdrawTreat();
    m_spHomeTeam->WithdrawTreat();
}

void WorldManager::LoadFieldBank() const
{
    SoundManager::GetInstance().LoadBank(SoundManager::SLOT_COMMON,
                                         m_spGameplayConfiguration->GetFieldName() + ".bnk");
}

void WorldManager::LoadFieldSoundEmitters() const
{
    SoundManager::GetInstance().RegisterSceneEmitters(m_pkFieldManager->GetSoundEmitters());
}

void WorldManager::LoadCharacterBank(const std::string& kFolder)
{
    // Loads into the same slot as LoadFieldBank.
    SoundManager::GetInstance().LoadBank(SoundManager::SLOT_COMMON, kFolder + ".bnk");
}

// Goes by who is on offense at the time of the call, so the banks match the teams' roles only
// until the ball changes sides. For a model named X the offense loads X.bnk and the defense
// XDef.bnk.
void WorldManager::LoadTeamBanks()
{
    LoadQuarterbackBank(SoundManager::SLOT_MUSIC, *GetOffenseTeam(), ".bnk");
    LoadQuarterbackBank(SoundManager::SLOT_SPARE, *GetDefenseTeam(), "Def.bnk");
}

// Uses the same two slots as LoadTeamBanks, but fills them by away and home, whichever team is on
// offense.
void WorldManager::LoadEndGameBanks()
{
    LoadQuarterbackBank(SoundManager::SLOT_MUSIC, *m_spAwayTeam, "End.bnk");
    LoadQuarterbackBank(SoundManager::SLOT_SPARE, *m_spHomeTeam, "End.bnk");
}

void WorldManager::LoadQuarterbackBank(int iSlot, const TeamManager& kTeam, const std::string& kEnding)
{
    // The name comes from the roster's quarterback, so the team must have one.
    SoundManager::GetInstance().LoadBank(iSlot, kTeam.GetRosterQuarterback()->GetModelString() + kEnding);
}
