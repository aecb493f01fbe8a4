// Who a character is, where it stands, and its part in scripted scenes.
#include "characters/Character.h"

#include "Obstacle/ObstacleBehavior.h"
#include "behaviors/BehaviorMath.h"
#include "core/app/PCVarnelApp.h"
#include "core/config/CharacterConfiguration.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/scene/Node.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "match/TeamManager.h"
#include "world/Ball.h"
#include "world/Shadow.h"
#include "world/WorldManager.h"
#include "world/collision/CollisionManager.h"
#include "world/effects/EffectManager.h"
#include "world/effects/EffectMessageData.h"
#include "world/field/FieldManager.h"

#include <algorithm>

namespace
{
// How long HoldMatch sets the countdown for.
constexpr float MATCH_HOLD_SECONDS = 3.75f;
/// How far above the reference a water surface may lie and still be where the ball comes down.
constexpr float MAX_WATER_ABOVE_REFERENCE = 100.0f;

template <class Root>
Ref<Root> CreateRoot(Character* pkOwner, const char* pcName)
{
    Ref<Root> spRoot = MakeRef<Root>(pkOwner);
    spRoot->SetName(pcName);
    spRoot->SetTraceEnabled(false);
    return spRoot;
}
} // namespace

// Direction and distance are worked out once, in the ground plane, and do not follow the character
// afterwards.
ProximityEntry MakeProximityEntry(Character* pkCharacter, const Vec3& kFrom)
{
    const Vec3& kPosition = pkCharacter->GetPosition();
    return {pkCharacter, kPosition, Util_DirectionXZ(kFrom, kPosition), Util_DistanceXZ(kFrom, kPosition)};
}

// The nearest comes first. Entries at equal distance keep their order, so a tie does not change
// who is in front.
void SortByDistance(ProximityList& kList)
{
    std::ranges::stable_sort(kList, {}, &ProximityEntry::fDistance);
}

// The roots receive this while the initialiser list is still running, so their constructors may
// keep the pointer but must not rely on members that are initialised later.
Character::Character(TeamManager* pkTeam)
    : m_pkTeam(pkTeam), m_pkWorkingTuning(std::make_unique<CharacterTuning>()),
      m_pkBallCarrierTuning(std::make_unique<CharacterTuning>()),
      m_spScrStack(CreateRoot<InterruptDynamicBehavior>(this, "ScrStack")),
      m_spObsBeh(CreateRoot<ObstacleBehavior>(this, "ObsBeh")),
      m_spIntStack(CreateRoot<InterruptDynamicBehavior>(this, "IntStack"))
{
    m_spObsBeh->SetActivateFlags(OVERRIDE_ACTIVE | OVERRIDE_NO_FORCED_FACING);
}

// Defined here, where CharacterTuning is a complete type, as destroying a unique_ptr to it
// requires.
Character::~Character() = default;

// Offset of the team's first player among the unique ids: 0 for the home side, ROSTER_SIZE for the
// away side. A character without a team also gets 0.
int Character::GetRosterBase() const
{
    return m_pkTeam && m_pkTeam->GetSide() == SIDE_AWAY ? ROSTER_SIZE : 0;
}

PlayDirection Character::GetPlayDirection() const
{
    return m_pkTeam ? m_pkTeam->GetPlayDirection() : DIRECTION_NONE;
}

bool Character::DidMyTeamScore() const
{
    // The report does not end the call; a character without a team goes on to get false. OnOffense
    // and OnTeamWithBall do the same.
    if (!m_pkTeam)
        QM_REPORT("CAN'T CALL THIS ON CHARACTER DIRECTLY!!!\n");
    return m_pkTeam && m_pkTeam->HasScoredTouchdown();
}

bool Character::OnOffense() const
{
    if (!m_pkTeam)
        QM_REPORT("CAN'T CALL THIS FOR GENERIC CHARACTER!!!\n");
    return m_pkTeam && m_pkTeam->GetSide() == GameStateManager::GetInstance()->GetOffenseSide();
}

// Follows whoever has the ball now, according to WorldManager, whereas OnOffense goes by the
// offence side that GameStateManager keeps.
bool Character::OnTeamWithBall() const
{
    if (!m_pkTeam)
        QM_REPORT("CAN'T CALL THIS FOR NON-TEAM CHARACTER!!!\n");
    return m_pkTeam && m_pkTeam->GetSide() == WorldManager::GetInstance()->GetSideWithBall();
}

CharacterSize Character::GetSize() const
{
    // Needs a configuration; unlike GetModelString, this does not check for one.
    return m_spConfig->m_kModel.m_eSize;
}

bool Character::IsQuarterbackSize() const
{
    return ::IsQuarterbackSize(GetSize());
}

const char* Character::GetModelString() const
{
    if (m_spConfig)
        return m_spConfig->GetFolder().c_str();
    QM_REPORT("No Character Config!\n");
    return "";
}

// The answer depends on the side of the ball the team is on, so one character has two positions.
// Without a team it is the defensive one, along with the report from OnOffense.
PlayerPosition::Enum Character::GetPlayerPosition() const
{
    const CharacterModelConfig& kModel = m_spConfig->m_kModel;
    return OnOffense() ? kModel.m_eOffensePosition : kModel.m_eDefensePosition;
}

bool Character::IsBallCarrier() const
{
    return WorldManager::GetInstance()->GetBallCarrier() == this;
}

std::optional<int> Character::GetReceiverRow() const
{
    const PlayerPosition::Enum ePosition = GetPlayerPosition();
    if (ePosition < PlayerPosition::RB || ePosition > PlayerPosition::WR2)
        return std::nullopt;
    // Rows count from RB as 0, which relies on the enumerators from RB to WR2 being consecutive.
    return ePosition - PlayerPosition::RB;
}

bool Character::IsReceiverAtSnap() const
{
    const PlayState eState = PlayManager::GetInstance()->GetState();
    // The last operand asks whether there is a row, not whether the row is nonzero, so the RB in
    // row 0 counts as a receiver.
    return eState >= PlayState::SnapBall && eState <= PlayState::PossessionToPassed && GetReceiverRow();
}

bool Character::IsSameTeamID(int iFirst, int iSecond)
{
    // Integer division gives the team, since each side's ids fill one block of ROSTER_SIZE. If
    // that were 10, ids 3 and 7 would both give 0, while 12 would give 1. Ids that are not players
    // never match, not even each other.
    return UniquePlayerTag::IsPlayer(iFirst) && UniquePlayerTag::IsPlayer(iSecond) &&
           iFirst / ROSTER_SIZE == iSecond / ROSTER_SIZE;
}

const Vec3& Character::GetPosition() const
{
    return m_spSceneRoot->GetTranslate();
}

const Mat3& Character::GetRotation() const
{
    return m_spSceneRoot->GetRotate();
}

Vec2 Character::GetPlanarPosition() const
{
    return {GetPosition().x, GetPosition().z};
}

Vec3 Character::GetBallAttachPosition() const
{
    const engine::Node* pkNode = GetBallAttachNode();
    return pkNode ? pkNode->GetWorldTranslate() : GetPosition();
}

engine::BoundingVolume Character::GetWorldVolume() const
{
    return m_spPivotNode->GetWorldVolume();
}

// Local +Z is forward and local -X is the side, so with no rotation they are (0, 0, 1) and (-1, 0,
// 0). Call this after every change of rotation, or both axes keep their old direction.
void Character::RefreshAxes(const Mat3& kRotation)
{
    m_kMotion.kForward = kRotation * engine::UNIT_Z;
    m_kMotion.kSide = kRotation * -engine::UNIT_X;
}

int Character::GetLauncherItemInfo(int, bool& bSynchronize) const
{
    // Written on every call, so the caller need not initialise it.
    bSynchronize = false;
    return NO_COMPANION;
}

void Character::DetachHeldObjects()
{
    if (m_pkBallNode)
        m_pkBallNode->DetachAllChildren();
    OnAttachmentsChanged();
}

void Character::OnAttachmentsChanged()
{
    // Brings the transforms below the root up to date after a change of attachments.
    m_spSceneRoot->UpdateTransforms();
}

void Character::HoldBall(bool bInMouth)
{
    const Mat3 kCrosswise = engine::RotationY(engine::HALF_PI);
    engine::Node* pkNode = GetBallAttachNode();
    // Without a ball node the ball hangs on the scene root. The crosswise rotation is a local, so
    // its address is good only during this call.
    WorldManager::GetInstance()->GetFootball()->AttachTo(pkNode ? pkNode : GetSceneRoot(),
                                                         m_spConfig->m_kModel.m_iCharacterID,
                                                         bInMouth ? &kCrosswise : nullptr);
    OnAttachmentsChanged();
}

std::optional<float> Character::FindLandingHeight(const Vec3& kPoint)
{
    const FieldManager& kField = *WorldManager::GetInstance()->GetFieldManager();
    const std::vector<TerrainHit> kHits = kField.PickAllTerrain(kPoint);

    // Our fields lie at height 0, so the point's own height is the whole reference.
    // From the lowest surface up: the highest one under the reference wins, and else the lowest of all.
    std::optional<float> kHeight;
    // Walking backwards goes from the lowest surface up only because the hits are listed from the
    // highest down. For a point at height 5 over surfaces at 0, 4 and 12, the result goes from 0
    // to 4 and 12 is refused; if the one at 12 is deep, its ceiling is 105 and it wins. Surfaces
    // marked blueHigh are skipped, and with no other hit the result is empty.
    for (auto kHit = kHits.rbegin(); kHit != kHits.rend(); ++kHit)
    {
        const bool bDeep = IsDeepTerrain(kField.GetTerrainTranslation(kHit->kInfo.fieldCode));
        const float fCeiling = kPoint.y + (bDeep ? MAX_WATER_ABOVE_REFERENCE : 0.0f);
        if (!kHit->kInfo.blueHigh && (!kHeight || kHit->fHeight <= fCeiling))
            kHeight = kHit->fHeight;
    }
    return kHeight;
}

Vec3 Character::GetDropPoint(bool bSideways, bool bOffset) const
{
    Vec3 kPoint = GetBallAttachPosition();
    // The offset comes before the height is looked up, so that the height is that of the ground
    // under the shifted point. Where no surface is found, the point keeps its own height.
    if (bOffset)
        kPoint += (bSideways ? GetSide() : GetForward()) * GetActiveCharacterTuning().kMisc.fBallDropOffset;
    kPoint.y = FindLandingHeight(kPoint).value_or(kPoint.y);
    return kPoint;
}

void Character::PostToSelf(const char* pcMessage, std::unique_ptr<MessageData> pkData)
{
    // The sender travels inside the data, so a message without data does not carry one.
    if (pkData)
        pkData->m_pkSender = this;
    MessageDispatcher::PostMessage(pcMessage, this, std::move(pkData));
}

void Character::StartEffect(const char* pcEffect, const char* pcInstance)
{
    auto pkData = std::make_unique<EffectMessageData>();
    pkData->m_kEffectType = pcEffect;
    // Needs a team: the pointer is used without a check.
    pkData->m_iMap = m_pkTeam->GetSide();
    pkData->m_kInstanceName = pcInstance;
    MessageDispatcher::PostMessage("Start Effect", EffectManager::GetInstance(), std::move(pkData));
}

void Character::HoldMatch()
{
    PCVarnelApp::GetInstance()->SetWorldHold(true);
    WorldManager::GetInstance()->SetHoldCountdown(MATCH_HOLD_SECONDS);
}

void Character::AddToWorld()
{
    WorldManager& kWorld = *WorldManager::GetInstance();
    kWorld.GetCollisionManager()->AddCollider(this);
    kWorld.AddObjectToWorld(m_spSceneRoot);
    // The shadow is optional and is shown and hidden separately from the scene root.
    if (m_spShadow)
        m_spShadow->SetVisible(true);
}

void Character::RemoveFromWorld()
{
    // He comes back under the dynamic node, so a layer mark kept would draw him there while deep or on high.
    SetInHades(false);
    SetInHeaven(false);
    WorldManager& kWorld = *WorldManager::GetInstance();
    kWorld.GetCollisionManager()->RemoveCollider(this);
    kWorld.RemoveObjectFromWorld(m_spSceneRoot);
    if (m_spShadow)
        m_spShadow->SetVisible(false);
}

// There is a single place for the saved state, so each save replaces the one before.
void Character::SaveScriptState(float)
{
    m_kScriptSave.kRotation = GetRotation();
    m_kScriptSave.kPosition = GetPosition();
    m_kScriptSave.fScale = m_spSceneRoot->GetScale();
    m_kScriptSave.kGroundPick = m_kGroundPick;
    m_kScriptSave.bPathForward = m_bPathForward;
    // Only the shadow stands on the ground point.
    if (m_spShadow)
        m_kScriptSave.kGroundPoint = m_kGroundPoint;
}

void Character::RestoreScriptState(float fTime)
{
    m_spSceneRoot->SetLocalTransform(
        {m_kScriptSave.kRotation, m_kScriptSave.kPosition, std::abs(m_kScriptSave.fScale)});
    m_kGroundPick = m_kScriptSave.kGroundPick;
    m_bPathForward = m_kScriptSave.bPathForward;
    if (m_spShadow)
    {
        // The ground point has to be back before the shadow is updated, because the shadow stands
        // on it.
        m_kGroundPoint = m_kScriptSave.kGroundPoint;
        UpdateShadow(fTime);
    }
    // The last pick was made where the script had put the character, so it is forgotten along with
    // that place.
    m_kLastPickPosition.reset();
}

void Character::StartScript(float fTime, const Mat3& kRotation, const Vec3& kPosition,
                            Ref<Behavior> spBehavior)
{
    m_spIntStack->Stop();
    // The state must be saved before the character is moved, or EndScript would bring it back to
    // the script's starting place and not to where it stood.
    SaveScriptState(fTime);
    m_bScriptMode = true;
    m_bScriptSuspended = false;
    SetWorldTransform(kRotation, kPosition);
    m_spScrStack->AppendBehavior(std::move(spBehavior));
    m_spScrStack->Start();
}

void Character::AddScriptBehavior(float)
{
    if (!m_bScriptMode)
        return;
    // The idle behaviour never ends by itself; it stays on the interrupt stack until that is
    // stopped, as EndScript does.
    const Ref<Behavior> spIdle = MakeRef<Behavior>(this);
    spIdle->AddFlags(BEHAVIOR_NEVEREND);
    m_spIntStack->PushBehavior(spIdle);
}

void Character::EndScript(float fTime)
{
    m_bScriptSuspended = false;
    // Outside a script there is no current saved state, and restoring an old one would throw the
    // character back to a former place.
    if (!m_bScriptMode)
        return;
    m_spIntStack->Stop();
    m_bScriptMode = false;
    // The script stops before the state is restored, so whatever its behaviours do to the pose on
    // stopping is overwritten.
    m_spScrStack->Stop();
    RestoreScriptState(fTime);
    // Restoring sets only the local transform; the world rotation read next for the axes is
    // current only after this update.
    m_spSceneRoot->Update(fTime);
    RefreshAxes(m_spSceneRoot->GetWorldRotate());
}
