// The body of a match. It owns the teams, the field and the nodes under which everything that moves hangs,
// and decides in which order the match's services run and its scene is drawn.
#pragma once

#include "core/framework/Types.h"
#include "match/TeamSide.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Node;
class SceneObject;
} // namespace engine

class Ball;
class BarkIcon;
class Character;
class CollisionManager;
class FieldManager;
class GameplayConfiguration;
class NPCManager;
class ShadowManager;
class TeamManager;

class WorldManager
{
public:
    /// Creates an empty world on first use.
    static WorldManager* GetInstance();

    /// Builds the match; false when the field, the camera or the obstacles fail. Call Terminate either way.
    bool Initialize();
    void UpdateInput(float fTime);
    void Update(float fTime, float fFrameSeconds);
    void RenderWorld();
    /// Hands everything that the match may draw to the renderer once, hidden or not, while the loading screen
    /// still stands: the first play then does not wait for the graphics driver to get ready for it.
    void PrepareToDraw();
    /// Tears the match down and deletes the world, if there is one.
    static void Terminate();

    /// Lines the teams up and spots the ball, once both sides hold a play.
    bool SetupPlay();
    bool CleanupPlay();

    /// Characters, the ball and props.
    void AddObjectToWorld(engine::SceneObject* pkObject, bool bHidden = false);
    void RemoveObjectFromWorld(engine::SceneObject* pkObject);
    /// Hades is drawn before the field's surface, Heaven after its scenery.
    void MoveObjectToHades(engine::SceneObject* pkObject);
    void MoveObjectFromHades(engine::SceneObject* pkObject);
    void MoveObjectToHeaven(engine::SceneObject* pkObject);
    void MoveObjectFromHeaven(engine::SceneObject* pkObject);
    /// What lies on the ground, under the characters.
    void AttachFieldOverlayObject(engine::SceneObject* pkObject);
    void RemoveFieldOverlayObject(engine::SceneObject* pkObject);
    void AttachEffectToRenderGroup(engine::SceneObject* pkEffect);
    void RemoveEffectFromRenderGroup(engine::SceneObject* pkObject);
    void AttachCursorToWorld(engine::SceneObject* pkCursor);
    /// Draws the scorer over everything else until the play is cleaned up.
    void SetTouchdownCharacter(TeamManager* pkScoringTeam);

    TeamManager* GetHomeTeam() const { return m_spHomeTeam.Get(); }
    TeamManager* GetAwayTeam() const { return m_spAwayTeam.Get(); }
    /// The home team for side 0, else the away team.
    TeamManager* GetTeam(int iSide) const { return iSide == 0 ? GetHomeTeam() : GetAwayTeam(); }
    TeamManager* GetOffenseTeam() const;
    TeamManager* GetDefenseTeam() const;
    /// Positions 0 to 6 are the offense's, 7 to 13 the defense's.
    Character* GetCharacterByPosition(int iPosition) const;
    Character* GetCharacterByPlayerTag(int iTag) const;
    /// The players on the field, the home team's first.
    std::vector<Character*> GetAllPlayers() const;

    Ball* GetFootball() const { return m_spFootball.Get(); }
    void SetFootball(Ball* pkBall);
    Character* GetBallCarrier() const { return m_pkBallCarrier; }
    /// Also settles which side has the ball.
    void SetBallCarrier(Character* pkCarrier);
    TeamSide GetSideWithBall() const { return m_eSideWithBall; }
    void SetSideWithBall(TeamSide eSide) { m_eSideWithBall = eSide; }
    /// Takes any selected treat out of the quarterbacks' hands.
    void RefreshSelectedTreats();

    NPCManager* GetNPCManager() const { return m_spNPCManager.Get(); }
    CollisionManager* GetCollisionManager() const { return m_pkCollisionManager.get(); }
    FieldManager* GetFieldManager() const { return m_pkFieldManager.get(); }
    ShadowManager* GetShadowManager() const { return m_pkShadowManager.get(); }
    BarkIcon* GetBarkIcon() const { return m_spBarkIcon.Get(); }
    GameplayConfiguration* GetGameplayConfiguration() const { return m_spGameplayConfiguration.Get(); }
    engine::Node* GetRoot() const { return m_spRoot.Get(); }
    engine::Node* GetDynamicObjectAttach() const { return m_spDynamicObjectAttach.Get(); }
    engine::Node* GetFieldOverlayAttach() const { return m_spFieldOverlayAttach.Get(); }
    engine::Node* GetCursorObjectAttach() const { return m_spCursorObjectAttach.Get(); }

    /// The application's time at the latest update.
    float GetFrameTime() const { return m_fFrameTime; }
    /// Runs only during plays and scripted scenes.
    float GetGameClock() const { return m_fGameClock; }
    void ResetClock();
    /// Releases the application's world hold after this many seconds of real time.
    void SetHoldCountdown(float fSeconds) { m_fHoldCountdown = fSeconds; }
    /// Set by whoever resumes the match, so that the same key press does not pause it again.
    void SetJustResumed() { m_bJustResumed = true; }
    bool IsJustResumed() const { return m_bJustResumed; }
    /// Set when a practice lesson starts: from then on special balls take no damage.
    void SetPracticeStarted() { m_bPracticeStarted = true; }
    bool IsPracticeStarted() const { return m_bPracticeStarted; }

    void LoadCharacterBank(const std::string& kFolder);
    /// The quarterbacks' voices, for the side in possession.
    void LoadTeamBanks();
    void LoadEndGameBanks();

private:
    friend struct std::default_delete<WorldManager>;

    WorldManager();
    ~WorldManager();

    void CreateAttachNodes();
    void CreateManagers();
    bool BuildField();
    void AssembleScene();
    bool Populate();
    void ReleaseAttachNodes();
    void TearDown();

    void UpdateMatch(float fStep);
    void UpdatePlay(float fStep, bool bFirstFrame);
    void UpdateHoldCountdown(float fFrameSeconds);
    void UpdatePresentation(float fStep, float fFrameSeconds);

    void LoadFieldBank() const;
    void LoadFieldSoundEmitters() const;
    static void LoadQuarterbackBank(int iSlot, const TeamManager& kTeam, const std::string& kEnding);

    /// What the passes do with their scenes.
    enum class PassAction
    {
        Draw,
        Prepare
    };
    /// The match's passes, in the order in which they are drawn.
    void RunPasses(PassAction eAction);
    void RunPass(PassAction eAction, engine::SceneObject* pkScene);
    void RenderWholeField(PassAction eAction);
    void RenderDynamicObjects(PassAction eAction);
    void RenderFieldGroups(PassAction eAction);
    /// Prepares an object that is in no scene as if it hung under that node, and takes it out again.
    void PrepareDetached(engine::SceneObject* pkObject, engine::Node& kPlace);

    Ref<TeamManager> m_spHomeTeam;
    Ref<TeamManager> m_spAwayTeam;
    Ref<NPCManager> m_spNPCManager;
    std::unique_ptr<CollisionManager> m_pkCollisionManager;
    std::unique_ptr<FieldManager> m_pkFieldManager;
    std::unique_ptr<ShadowManager> m_pkShadowManager;
    Ref<BarkIcon> m_spBarkIcon;
    Ref<GameplayConfiguration> m_spGameplayConfiguration;

    Ref<engine::Node> m_spRoot;
    Ref<engine::Node> m_spDynamicObjectAttach;
    Ref<engine::Node> m_spFieldOverlayAttach;
    Ref<engine::Node> m_spHadesAttach;
    Ref<engine::Node> m_spHeavenAttach;
    Ref<engine::Node> m_spEffectObjectAttach;
    Ref<engine::Node> m_spTDCharacterAttach;
    Ref<engine::Node> m_spCursorObjectAttach;

    Ref<Ball> m_spFootball;
    Character* m_pkBallCarrier = nullptr;
    TeamSide m_eSideWithBall = SIDE_NONE;

    float m_fFrameTime = 0.0f;
    float m_fGameClock = 0.0f;
    float m_fHoldCountdown = 0.0f;
    bool m_bJustResumed = false;
    bool m_bPracticeStarted = false;
};
