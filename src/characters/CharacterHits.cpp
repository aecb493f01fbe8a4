// Being hit: who stays up, who goes down and which way, and what that does to the play.
#include "characters/Character.h"

#include "Obstacle/Obstacle.h"
#include "behaviors/BehaviorMath.h"
#include "behaviors/DynamicBehavior.h"
#include "behaviors/dog/KnockBackGetUpDetect.h"
#include "behaviors/flow/ParallelBehavior.h"
#include "characters/CharacterTuning.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/base/Random.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "match/Practice.h"
#include "world/WorldManager.h"
#include "world/collision/CollisionMessageData.h"

namespace
{
// How long ChooseHitReaction makes a character face away after a contact that fails to knock it
// down.
constexpr float TURN_AWAY_SECONDS = 0.4f;
/// A hit whose normal is steeper than this comes from above or below.
constexpr float VERTICAL_HIT_COSINE = 0.9f;

// The order matters: ChooseHitReaction adds these values to a size group's offset in the knockback
// table, so moving one would select another side's fall.
enum HitSide
{
    HIT_BEHIND,
    HIT_FRONT,
    HIT_RIGHT,
    HIT_LEFT,
    NUM_HIT_SIDES
};

HitSide GetHitSide(const Character& kVictim, const CollisionMessageData& kHit)
{
    // The normal points from the victim towards whatever it met, so its flat part tells where the
    // hit came from. For a nearly vertical normal that part is too short to trust, and the side is
    // taken from where the hitter was coming from or, against an obstacle, from where the victim
    // was heading.
    Vec3 kFrom = engine::Flatten(kHit.m_kOwnNormal);
    if (std::abs(kHit.m_kOwnNormal.y) > VERTICAL_HIT_COSINE)
        kFrom = kHit.m_pkMsgChar ? -kHit.m_pkMsgChar->m_kMotion.kPlanarDirection
                                 : kVictim.m_kMotion.kPlanarDirection;

    // Four quarters around the victim's forward direction: 30 degrees is a front hit, 100 is left,
    // -100 is right and 150 either way is behind. Exactly 45 or 135 degrees counts as a side.
    const float fAngle = Util_SignedAngleXZ(kVictim.GetForward(), kFrom);
    if (std::abs(fAngle) < engine::PI / 4.0f)
        return HIT_FRONT;
    if (std::abs(fAngle) > 3.0f * engine::PI / 4.0f)
        return HIT_BEHIND;
    return fAngle > 0.0f ? HIT_LEFT : HIT_RIGHT;
}

bool AreTeammates(const Character& kA, const Character& kB)
{
    // Two characters without a team are not teammates, although their null teams compare equal.
    return kA.GetTeam() && kA.GetTeam() == kB.GetTeam();
}

bool TeamHasBall(const Character& kCharacter)
{
    return kCharacter.GetTeam() && kCharacter.OnTeamWithBall();
}

// Whatever is neither small nor medium gets the large value, so callers must sort out quarterbacks
// and NPCs first.
float ByDogSize(const Character& kCharacter, float fSmall, float fMedium, float fLarge)
{
    return kCharacter.GetSize() == SIZE_SMALL    ? fSmall
           : kCharacter.GetSize() == SIZE_MEDIUM ? fMedium
                                                 : fLarge;
}

// Reads the victim's own table, with the hitter choosing the entry. Being an ally is tested before
// size, so a friendly quarterback counts as an ally.
template <class Chances>
float GetSelfFallChance(const Chances& kChances, const Character& kHitter, const Character& kVictim)
{
    if (AreTeammates(kHitter, kVictim))
        return kChances.fPercFall_VsAlly;
    if (kHitter.IsQuarterbackSize())
        return kChances.fPercFall_VsQB;
    if (kHitter.GetSize() == SIZE_NPC)
        return kChances.fPercFall_VsNPC;
    return ByDogSize(kHitter, kChances.fPercFall_VsSmall, kChances.fPercFall_VsMed,
                     kChances.fPercFall_VsLarge);
}

// The mirror of GetSelfFallChance: the table is the hitter's and the victim chooses the entry.
template <class Chances>
float GetKnockChance(const Chances& kChances, const Character& kHitter, const Character& kVictim)
{
    if (AreTeammates(kHitter, kVictim))
        return kChances.fPercKnock_VsAlly;
    if (kVictim.IsQuarterbackSize())
        return kChances.fPercKnock_VsQB;
    if (kVictim.GetSize() == SIZE_NPC)
        return kChances.fPercKnock_VsNPC;
    return ByDogSize(kVictim, kChances.fPercKnock_VsSmall, kChances.fPercKnock_VsMed,
                     kChances.fPercKnock_VsLarge);
}
} // namespace

// Gives the chance that IsKnockedDownBy rolls against. With bSelfFall the victim's tuning decides,
// otherwise the hitter's.
float Character::ComputeFallChance(const Character& kHitter, const Character& kVictim, bool bSelfFall)
{
    // A user's runner gets a moment of grace after the catch. The play manager keeps no clock of its state,
    // so the grace counts from the catch, the play's possession time.
    const CharacterTuning& kVictimTuning = kVictim.GetActiveCharacterTuning();
    const float fGrace = kVictimTuning.kCollision_CauseFall[CharacterTuning::VS_RESISTANT].kWait.fBeforeKnock;
    if (kVictim.m_bAutoTackle && !kHitter.IsUserControlled() &&
        PlayManager::GetInstance()->GetPossessionTime() < fGrace)
        return 0.0f;

    if (bSelfFall)
    {
        const SelfFallTuning& kFalls = kVictimTuning.kCollision_SelfFall;
        if (kVictim.IsBallCarrier())
            return GetSelfFallChance(kFalls.kIfSelfBC, kHitter, kVictim);
        // A victim without the ball has two tables, by whether its own team holds it. One without
        // a team uses the opponent table.
        const SelfFallTuning::AsOther& kChances =
            TeamHasBall(kVictim) ? kFalls.kIfAllyBC : kFalls.kIfOpponentBC;
        // A ball-carrying hitter has its own entry, tested before the ally check inside
        // GetSelfFallChance.
        return kHitter.IsBallCarrier() ? kChances.fPercFall_VsBC
                                       : GetSelfFallChance(kChances, kHitter, kVictim);
    }

    const CauseFallTuning& kKnocks =
        kHitter.GetActiveCharacterTuning()
            .kCollision_CauseFall[kVictim.m_bAutoTackle ? CharacterTuning::VS_RESISTANT
                                                        : CharacterTuning::VS_ORDINARY];
    // The hitter's side has the ball here, so a victim who carries it is the hitter's own ball
    // carrier.
    if (TeamHasBall(kHitter))
        return kVictim.IsBallCarrier() ? kKnocks.kIfOffense.fPercKnock_VsAllyBC
                                       : GetKnockChance(kKnocks.kIfOffense, kHitter, kVictim);

    const CauseFallTuning::OnDefense& kChances = kKnocks.kIfDefense;
    // Only dog sizes have carrier entries. A quarterback running with the ball falls through to
    // the ordinary quarterback entry below.
    if (kVictim.IsBallCarrier() && IsDogSize(kVictim.GetSize()) && !AreTeammates(kHitter, kVictim))
        return ByDogSize(kVictim, kChances.fPercKnock_VsSmallBC, kChances.fPercKnock_VsMedBC,
                         kChances.fPercKnock_VsLargeBC);
    return GetKnockChance(kChances, kHitter, kVictim);
}

// Returns null when the character stays up. It is not a pure query: it may force a turn away,
// count it, or record the last hitter, so call it once per collision.
Behavior* Character::ChooseHitReaction(const CollisionMessageData& kHit, bool bForce)
{
    Character* pkHitter = kHit.m_pkMsgChar;
    // The cooldown runs during a roll as well as a lunge, so either counts as lunging here.
    const bool bLunging = pkHitter && pkHitter->m_fMoveCooldown > 0.0f;
    const CharacterTuning& kTuning = GetActiveCharacterTuning();
    const CollResponseTuning& kResponse = pkHitter ? kTuning.kCharacterResponse : kTuning.kObstacleResponse;
    // Closing speed along the contact normal. Running at 300 into someone coming head-on at 100
    // gives 400; an obstacle counts as standing still.
    const float fImpact = engine::Dot(kHit.m_kOwnVelocity - (pkHitter ? kHit.m_kOtherVelocity : engine::ZERO),
                                      kHit.m_kOwnNormal);
    // The threshold is a share of base speed: with 0.5 and a base speed of 400, the impact must
    // exceed 200. An obstacle must also have blocked the character.
    const bool bHard = fImpact > kResponse.fImpactPerc * m_fBaseSpeed && (pkHitter || m_kHit.bBlocked);
    // A lunge or bForce waives the impact threshold, but practice protection overrides both.
    if (!(bLunging || bForce || bHard) || IsProtectedByPractice(pkHitter))
        return nullptr;

    // Against a lunge only a well-timed juke helps, and no fall chance is rolled. Any other
    // contact, forced or not, has to pass IsKnockedDownBy.
    if (pkHitter && (bLunging ? HasEvaded(*pkHitter) : !IsKnockedDownBy(*pkHitter, kHit)))
    {
        ForceFacing(fImpact < 0.0f ? -GetSide() : GetSide(), TURN_AWAY_SECONDS);
        ++m_kHit.iTurnAways;
        return nullptr;
    }

    // IsKnockedDownBy reads this to refuse a second fall to the same hitter. An obstacle clears
    // it.
    m_kHit.pkLastHitter = pkHitter;
    const int iGroup = pkHitter ? pkHitter->GetSize() : SIZE_LARGE;
    // One row per hitter size and one column per side; obstacles share the large row. Size value 2
    // with a front hit gives 2 * 4 + 1 = 9. A size beyond the table yields null, so no fall.
    const int iKey = iGroup * NUM_HIT_SIDES + GetHitSide(*this, kHit);
    return iKey < NUM_HIT_BEHAVIORS ? m_kRegistered.apkKnockbacks[iKey] : nullptr;
}

bool Character::IsProtectedByPractice(const Character* pkHitter) const
{
    const PracticeRules& kRules = Practice::GetInstance()->GetRules();
    // The first rule shields the carrier from obstacles too; the second needs a hitter.
    return (kRules.bCarrierImmune && IsBallCarrier()) ||
           (kRules.bNoFriendlyHits && pkHitter && AreTeammates(*this, *pkHitter));
}

bool Character::IsKnockedDownBy(const Character& kHitter, const CollisionMessageData& kHit) const
{
    // This comes before the certain falls below, so even a walking carrier is not felled twice
    // running by one hitter.
    if (&kHitter == m_kHit.pkLastHitter)
        return false;
    if ((IsBallCarrier() && GetSpeedClass(m_fCurrentSpeed) == SPEED_WALKING) || IsOnObstacle())
        return true;

    const Vec3 kHitterDirection = engine::Normalize(kHit.m_kOtherVelocity);
    const float fThreshold =
        kHitter.GetBounceThreshold(kHitter.GetActiveCharacterTuning().kCharacterResponse);
    // A hitter without velocity has no direction and cannot be to blame.
    const bool bHitterToBlame =
        kHitterDirection != engine::ZERO && engine::Dot(kHitterDirection, kHit.m_kOtherNormal) < fThreshold;
    // The victim's own fall table applies only when it was stopped and the hitter is not to blame.
    // These chances are compared with the roll directly, unlike the sack percentages, which are
    // out of 100.
    return ComputeFallChance(kHitter, *this, m_kHit.bStopped && !bHitterToBlame) >= engine::RandomUnit();
}

// A juke dodges a lunge or a roll that began before it.
bool Character::HasEvaded(const Character& kHitter) const
{
    // Both sides are time elapsed since the start. A lunge 0.3 seconds old against a juke 0.1
    // seconds old is dodged; with the ages swapped it connects.
    const float fMoveLength = kHitter.m_eMoveKind == MoveKind::Lunge ? LUNGE_SECONDS : ROLL_SECONDS;
    return m_fJukeCooldown > 0.0f && fMoveLength - kHitter.m_fMoveCooldown > JUKE_SECONDS - m_fJukeCooldown;
}

void Character::CollisionMessageHandling(const MessageData* pkData)
{
    // The cast also gives null for null data, so both cases end in the report.
    const auto* pkHit = dynamic_cast<const CollisionMessageData*>(pkData);
    if (!pkHit)
    {
        QM_REPORT("Collision message w/o CollisionMessageData");
        return;
    }
    const Character* pkOther = pkHit->m_pkMsgChar;
    // The ID lookup below dereferences the obstacle whenever there is no character, so one of them
    // must exist.
    if (!pkOther && !pkHit->m_pkObstacle)
    {
        QM_REPORT(
            "Collision message sent to a character with neither a character nor an obstacle in the data");
        return;
    }

    const int iOtherID = pkOther ? pkOther->GetUniqueID() : pkHit->m_pkObstacle->GetID();
    // These exits come before ChooseHitReaction, so an ignored contact rolls nothing and leaves no
    // trace in the hit state.
    if (HasOverride(OVERRIDE_NO_COLLISION) || pkHit->m_bOtherIntangible ||
        m_kCollisionIgnoreIDs.Contains(iOtherID) || (pkOther && ShrugsOff(*pkOther)))
        return;

    const bool bOverpowered =
        pkOther && !AreTeammates(*this, *pkOther) && pkOther->IsPowerTreatActive() && !IsPowerTreatActive();
    Behavior* pkReaction = ChooseHitReaction(*pkHit, bOverpowered);
    if (!pkReaction)
        return;

    FumbleBeforePossession();
    // On special terrain nobody is knocked back: the carrier ends the play and others carry on.
    if (!IsSpecialTerrainKind(m_eTerrainKind))
        StartKnockback(*pkReaction);
    else if (IsBallCarrier())
        EndPlayInWater();
}

// With a power treat, only the other side's ball carrier or another power treat can hurt.
bool Character::ShrugsOff(const Character& kOther) const
{
    return IsPowerTreatActive() &&
           (AreTeammates(*this, kOther) || !(kOther.IsBallCarrier() || kOther.IsPowerTreatActive()));
}

void Character::FumbleBeforePossession()
{
    PlayManager& kPlay = *PlayManager::GetInstance();
    // The treat choice is let through by name, wherever it stands in the order of play states.
    const bool bChoosingTreat = kPlay.GetState() == PlayState::TreatAndSpecialBallUI;
    if ((kPlay.GetState() >= PlayState::QBPossession && !bChoosingTreat) ||
        GetPlayerPosition() != PlayerPosition::QB || m_bScriptMode)
        return;

    StartEffect("Oops", "fumble");
    kPlay.SetEndOfPlayFlags(EOP_PRE_POSSESSION_FUMBLE);
    if (bChoosingTreat)
        WorldManager::GetInstance()->RefreshSelectedTreats();
}

void Character::StartKnockback(Behavior& kReaction)
{
    // The reaction is a registered behaviour used for later hits too, so the turn lock goes on a
    // wrapper around it.
    const Ref<Behavior> spFall = MakeRef<Behavior>(this);
    spFall->SetActivateFlags(OVERRIDE_TURN_LOCK);
    spFall->AddChild(&kReaction);
    // Resets every field of the turn lock except the elapsed time.
    m_kTurnLock = {.fElapsed = m_kTurnLock.fElapsed};

    if (IsBallCarrier())
    {
        PlayManager::GetInstance()->SetEndOfPlayFlags(EOP_TACKLE);
        spFall->AddActivateFlags(OVERRIDE_SKIP_TRANSITION);
    }
    else if (IsQuarterbackSize() && GameStateManager::GetInstance()->IsConversionKickPlay() &&
             !m_bThrowStarted)
    {
        // With the kicker down, the holder has to run for it.
        if (Character* pkHolder = WorldManager::GetInstance()->GetBallCarrier())
            pkHolder->StartRunEffect();
    }

    const Ref<Behavior> spGetUp = MakeRef<KnockBackGetUpDetect>(this);
    // While this runs, CollisionMessageHandling ignores further contacts, so a fallen character is
    // not hit again.
    spGetUp->SetActivateFlags(OVERRIDE_NO_COLLISION | OVERRIDE_KNOCKED_BACK);
    const Ref<ParallelBehavior> spKnockback = MakeRef<ParallelBehavior>(this);
    spKnockback->AddParallelBehavior(spFall, true);
    spKnockback->AddParallelBehavior(spGetUp, true);

    // A throw already under way is not interrupted; the knockback is kept aside instead of being
    // pushed.
    if (m_bThrowStarted)
        m_spHeldBackBehavior = spKnockback;
    else
        m_spIntStack->PushBehavior(spKnockback);
}

void Character::EndPlayInWater()
{
    PlayManager::GetInstance()->SetEndOfPlayFlags(EOP_TACKLE);
    SetDesiredSpeed(0.0f, false);

    // Stays null for a size that is neither dog nor quarterback, or a quarterback without
    // "SwimEnd". The play has ended by then, but nothing is pushed and the ball is not pitched.
    Ref<Behavior> spTreadWater;
    if (IsDogSize(GetSize()))
    {
        spTreadWater = MakeRef<Behavior>(this);
    }
    else if (const Behavior* pkSwimEnd = GetNamedBehavior("SwimEnd"); pkSwimEnd && IsQuarterbackSize())
    {
        // Cloned because the flags added below would otherwise stick to the shared named
        // behaviour.
        spTreadWater = pkSwimEnd->Clone();
        spTreadWater->AddActivateFlags(OVERRIDE_TURN_LOCK);
    }
    if (!spTreadWater)
        return;

    spTreadWater->AddActivateFlags(OVERRIDE_NO_COLLISION);
    spTreadWater->AddFlags(BEHAVIOR_NEVEREND);
    m_spIntStack->PushBehavior(spTreadWater);
    PitchBall(true, 0.0f);
}
