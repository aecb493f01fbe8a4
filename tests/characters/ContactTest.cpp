// Running into things, and being hit.
#include "Soloist.h"

#include "Obstacle/ObstacleBasic.h"
#include "characters/CharacterTuning.h"
#include "input/InputManager.h"
#include "match/PlayerDescription.h"
#include "match/Practice.h"
#include "world/collision/CollisionManager.h"
#include "world/collision/CollisionMessageData.h"

#include <cfloat>

using engine::UNIT_X;
using engine::UNIT_Z;

namespace
{
// Hands contacts and hits, put together by hand, to a dog and checks whether it stops, slides,
// falls, dodges or gets up, and how long it remembers who hit it. StepInto plants a contact
// between the two halves of one update, while HitFrom makes a collision message that a test either
// passes straight to ChooseHitReaction or posts and lets the frames handle. The direct call only
// picks a behavior; the posted message makes the dog go through it. The other party is the
// defender at DB1. Further tests cover fall chances, lunge targeting, the slots for ignored ids
// and the choice of a juke.
class ContactTest : public Soloist
{
protected:
    Dog& Defender() const { return DogAt(PlayerPosition::DB1); }

    /// A hit by the defender, who comes from that direction.
    CollisionMessageData HitFrom(const Vec3& direction, float speed) const
    {
        CollisionMessageData hit;
        hit.m_pkMsgChar = &Defender();
        // The direction points from the dog to the hitter, so the hitter's normal and velocity are
        // its opposite: from +Z at 800, the defender moves along -Z at 800.
        hit.m_kOwnNormal = direction;
        hit.m_kOtherNormal = -direction;
        hit.m_kOtherVelocity = -direction * speed;
        return hit;
    }

    /// One running step in which the dog meets the defender, whose surface faces that way.
    Vec3 StepInto(const Vec3& normal)
    {
        // Position and forced facing are put back first, so that one call does not carry the
        // bounce of the previous one into the next.
        Place(*m_dog, m_start, UNIT_Z);
        m_dog->m_kForcedFacing = {};
        m_dog->PreUpdate(m_clock += STEP, STEP);
        // The contact goes in after PreUpdate and before Update, into the list of the current
        // collision group and stamped with this frame's clock, as if the collision test had just
        // found it.
        m_dog->m_akContactLists[CollisionManager::GetCurrentGroup()] = {
            {.m_fTestTime = m_clock,
             .m_pkOther = Defender().GetPivotNode(),
             .m_kOtherNormal = engine::Normalize(normal)}};
        m_dog->Update(m_clock, STEP);
        // Emptied at once, or the planted contact could still be there for a later step.
        m_dog->ClearContactList(Character::ALL_CONTACT_LISTS);
        return m_dog->GetPosition() - m_start;
    }
};

TEST_F(ContactTest, ARunnerStopsBouncesOrSlidesByTheAngle)
{
    CollisionManager::GetCollisionInfo(Defender().GetPivotNode())->m_uiPhysBlockMask =
        CollisionInfo::EVERYONE;
    SetRunning(m_dog->m_fBaseSpeed);

    // Head on: the normal points straight back at the runner, who ends up behind his starting
    // point.
    EXPECT_LT(StepInto(-UNIT_Z).z, 0.0f);
    EXPECT_TRUE(m_dog->m_kHit.bStopped);

    // About 31 degrees off head on, he is thrown aside in the direction of the normal and made to
    // face that way.
    EXPECT_GT(StepInto({0.6f, 0.0f, -1.0f}).x, 0.0f);
    EXPECT_GT(m_dog->m_kForcedFacing.kDirection.x, 0.0f);

    // At about 79 degrees the contact only grazes him: he keeps gaining ground, and his facing
    // stays his own.
    EXPECT_GT(StepInto({1.0f, 0.0f, -0.2f}).z, 0.0f);
    EXPECT_FALSE(m_dog->IsFacingForced());

    // With the defender's id ignored, the same head-on contact costs nothing, and he covers the
    // full distance of one step.
    m_dog->m_kCollisionIgnoreIDs.AddID(Defender().GetUniqueID());
    EXPECT_NEAR(StepInto(-UNIT_Z).z, m_dog->m_fBaseSpeed * STEP, 0.5f);
}

TEST_F(ContactTest, ALungeKnocksDownAwayFromWhereItComes)
{
    EXPECT_EQ(m_dog->ChooseHitReaction(HitFrom(UNIT_Z, 10.0f), false), nullptr) << "a nudge is no hit";

    // The speed stays at 10, which was too little a moment ago; the lunge alone makes the
    // difference.
    Defender().BeginLunge();
    // The names tell the side the hit comes from. The dog faces +Z, so +X is its left.
    for (const auto& [direction, name] : {std::pair(UNIT_Z, "KnockbackFront"),
                                          {-UNIT_Z, "KnockbackBack"},
                                          {UNIT_X, "KnockbackLeft"},
                                          {-UNIT_X, "KnockbackRight"}})
        EXPECT_EQ(m_dog->ChooseHitReaction(HitFrom(direction, 10.0f), false), m_dog->GetNamedBehavior(name));
}

TEST_F(ContactTest, AJukeDodgesOnlyALungeThatBeganBeforeIt)
{
    Defender().BeginLunge();
    // Taking 0.3 off the cooldown makes the lunge 0.3 s old.
    Defender().m_fMoveCooldown -= 0.3f;
    // Cooldowns run down, so the higher value stands for the more recent juke. With 0.6 left it
    // began after the lunge and dodges it; with 0.2 left it is older than the lunge and does not
    // help.
    m_dog->m_fJukeCooldown = 0.6f;
    EXPECT_EQ(m_dog->ChooseHitReaction(HitFrom(UNIT_Z, 800.0f), false), nullptr);
    EXPECT_TRUE(m_dog->IsFacingForced());

    m_dog->m_fJukeCooldown = 0.2f;
    EXPECT_NE(m_dog->ChooseHitReaction(HitFrom(UNIT_Z, 800.0f), false), nullptr);
}

TEST_F(ContactTest, TheSameHitterCannotBumpAWalkingCarrierDownAgainTillFiveSecondsAfterHeIsUp)
{
    World().SetBallCarrier(m_dog);
    const auto walk = [&] { m_dog->SetSpeed(m_dog->m_fBaseSpeed * m_dog->m_kRatings.fWalkRatio); };
    // Walking speed is set again before each try, because the frames in between can change the
    // speed, and the rule under test concerns a walking carrier.
    const auto isKnockedDown = [&]
    {
        walk();
        return m_dog->ChooseHitReaction(HitFrom(UNIT_Z, 800.0f), false) != nullptr;
    };
    EXPECT_TRUE(isKnockedDown());
    // The behavior was only chosen, not run, so the dog never got up and the time since the
    // knockback has not started to count. Six seconds are therefore not enough to forget the
    // hitter.
    RunFor(6.0f);
    EXPECT_FALSE(isKnockedDown()) << "however long he lies there, he knows who put him down";
    EXPECT_EQ(m_dog->m_kHit.iTurnAways, 1) << "he turned that one aside";

    m_dog->ResetToStart(false);
    EXPECT_EQ(m_dog->m_kHit.fSinceKnockback, FLT_MAX) << "a new play starts with nobody to remember";
    walk();
    // This time the message is posted, so the dog really goes down and gets up, which is what
    // starts the timer.
    MessageDispatcher::PostMessage("Collision", m_dog, HitFrom(UNIT_Z, 800.0f).Clone());
    // FLT_MAX means that the timer is not running. The limit of 10 s ends the loop if the dog
    // never gets up, and the assertion after it then has its say.
    for (float down = 0.0f; m_dog->m_kHit.fSinceKnockback == FLT_MAX && down < 10.0f; down += STEP)
        StepAlone(*m_dog);
    ASSERT_EQ(m_dog->m_kHit.pkLastHitter, &Defender()) << "he went down and got up";
    // At 4.5 s after getting up the hitter is still remembered and turned aside; one second more
    // makes 5.5 s, past the limit of five.
    RunFor(4.5f);
    EXPECT_FALSE(isKnockedDown());
    RunFor(1.0f);
    EXPECT_EQ(m_dog->m_kHit.iTurnAways, 0) << "forgotten with the hitter";
    EXPECT_TRUE(isKnockedDown());

    m_dog->SetupPlay({});
    EXPECT_EQ(m_dog->m_kHit.fSinceKnockback, FLT_MAX);
    EXPECT_TRUE(isKnockedDown()) << "and so does the set-up of a play";
}

TEST_F(ContactTest, ADogStandingOnAnObstacleGoesDownToAnyBump)
{
    // The chance is set to zero in each row of the defender's tuning, so that on plain ground a
    // bump cannot win by luck. The tuning is changed in place, behind its const.
    for (CauseFallTuning& knocks :
         const_cast<CharacterTuning&>(Defender().GetActiveCharacterTuning()).kCollision_CauseFall)
        knocks.kIfDefense.fPercKnock_VsMed = 0.0f;
    SetRunning(m_dog->m_fBaseSpeed);
    EXPECT_EQ(m_dog->ChooseHitReaction(HitFrom(UNIT_Z, 800.0f), false), nullptr)
        << "on the grass he stays up";

    const Ref<Obstacle> bench = MakeRef<ObstacleBasic>(Obstacle::FIRST_ID + 1);
    // Only the raw pointer is stored here. The local reference keeps the bench alive, so the
    // pointer is cleared again before the bench goes at the end of the test.
    m_dog->m_kTraversal.pkObstacle = bench.Get();
    EXPECT_NE(m_dog->ChooseHitReaction(HitFrom(UNIT_Z, 800.0f), false), nullptr);
    m_dog->m_kTraversal.pkObstacle = nullptr;
}

TEST_F(ContactTest, FallChancesComeFromTheRightRows)
{
    World().SetBallCarrier(m_dog);
    const CauseFallTuning& knocks = Defender().GetActiveCharacterTuning().kCollision_CauseFall[0];
    // With false, the chance comes from the hitter's table, by whom he hits: a medium carrier or
    // the quarterback. With true, it comes from the second character's own table for falling over
    // someone, here the carrier.
    EXPECT_EQ(Character::ComputeFallChance(Defender(), *m_dog, false), knocks.kIfDefense.fPercKnock_VsMedBC);
    EXPECT_EQ(Character::ComputeFallChance(Defender(), Quarterback(), false),
              knocks.kIfDefense.fPercKnock_VsQB);
    EXPECT_EQ(Character::ComputeFallChance(*m_dog, Defender(), true),
              Defender().GetActiveCharacterTuning().kCollision_SelfFall.kIfOpponentBC.fPercFall_VsBC);

    // Just after the catch the computer cannot bump a user's runner down.
    m_dog->m_bAutoTackle = true;
    EXPECT_EQ(Character::ComputeFallChance(Defender(), *m_dog, false), 0.0f);
}

TEST_F(ContactTest, ATackledCarrierEndsThePlayFallsAndGetsUp)
{
    World().SetBallCarrier(m_dog);
    Defender().BeginLunge();
    CollisionMessageData hit = HitFrom(UNIT_Z, 800.0f);
    // An intangible hitter passes through: the message is handled, yet the play goes on. The same
    // hit is then sent as a solid one, and a clone is posted each time so that the local can be
    // changed and reused.
    hit.m_bOtherIntangible = true;
    MessageDispatcher::PostMessage("Collision", m_dog, hit.Clone());
    RunFor(0.2f);
    EXPECT_EQ(Play().GetEndOfPlayFlags(), 0u);

    hit.m_bOtherIntangible = false;
    MessageDispatcher::PostMessage("Collision", m_dog, hit.Clone());
    RunFor(0.3f);
    EXPECT_TRUE(Play().GetEndOfPlayFlags() & EOP_TACKLE);
    EXPECT_EQ(m_dog->GetAnimMachine()->GetCurrentStateName(), "DogKnockbackFront");

    // He starts to forget his hitter as he gets up, and that frame counts.
    for (float down = 0.0f; m_dog->m_kHit.fSinceKnockback == FLT_MAX && down < 10.0f; down += STEP)
        StepAlone(*m_dog);
    EXPECT_FLOAT_EQ(m_dog->m_kHit.fSinceKnockback, STEP);
    // Long enough for the knockdown to finish, after which no interrupting behavior may be left on
    // the stack.
    RunFor(6.0f);
    EXPECT_FALSE(m_dog->GetInterruptStack().HasChildren());
}

TEST_F(ContactTest, ALungeLeadsTheCarrierWithinItsRangeAndTurn)
{
    Vec3 direction;
    float turnRate = 0.0f;
    // The defender stands 150 behind the carrier's spot and faces it, so a later failure to find a
    // target has to come from distance or from the missing carrier, not from his facing.
    Place(Defender(), m_start - UNIT_Z * 150.0f, UNIT_Z);
    EXPECT_EQ(Defender().FindLockOnTarget(direction, turnRate, false), LockOnResult::None) << "no carrier";

    World().SetBallCarrier(m_dog);
    // Running across at 500, the carrier needs a bigger lead than the lunge may turn, so the
    // direction is held at the largest turn and its x is the sine of that angle.
    m_dog->m_kMotion.kPlanarDirection = UNIT_X;
    m_dog->m_kMotion.fPlanarSpeed = 500.0f;
    ASSERT_EQ(Defender().FindLockOnTarget(direction, turnRate, false), LockOnResult::Found);
    EXPECT_NEAR(direction.x, std::sin(Defender().GetActiveCharacterTuning().kLungeTargeting.fMaxTurn),
                0.001f);

    // Four times the distance is out of range, so nothing is found even though the carrier is
    // straight ahead.
    Place(Defender(), m_start - UNIT_Z * 600.0f, UNIT_Z);
    EXPECT_EQ(Defender().FindLockOnTarget(direction, turnRate, false), LockOnResult::None);

    // With no bound on the lead, a rusher standing still aims where the carrier is.
    const_cast<CharacterTuning&>(Defender().GetActiveCharacterTuning()).kLungeTargeting.fMaxTargetTime =
        TUNING_UNSET;
    Place(Defender(), m_start - UNIT_Z * 150.0f, UNIT_Z);
    Defender().SetSpeed(0.0f);
    ASSERT_EQ(Defender().FindLockOnTarget(direction, turnRate, false), LockOnResult::Found);
    EXPECT_NEAR(direction.x, 0.0f, 0.001f);
}

TEST(IDSlotArray, AThirteenthIdIsReportedAndDropped)
{
    const ReportCapture reports;
    IDSlotArray ids;
    // The twelve ids from 0 to 11 fill the slots. The second 11 takes no slot and is not reported,
    // while 0 counts as an id like the others.
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11})
        ids.AddID(id);
    EXPECT_EQ(reports.Count(), 0);
    ids.AddID(5000);
    EXPECT_EQ(reports.Count("Overflowed Slot array"), 1);
    EXPECT_FALSE(ids.Contains(5000));

    // Removing one id frees its slot, and the id that was turned away now fits.
    ids.RemoveID(3);
    ids.AddID(5000);
    EXPECT_TRUE(ids.Contains(5000));
}
} // namespace

TEST_F(ContactTest, AJukeGoesAwayFromTheFarthestOpponentInReachAndPracticeHearsOfEachSide)
{
    // The events and the triggers belong to singletons, so they are emptied before use and again
    // when the test is done.
    Practice::GetInstance()->GetEvents() = {};
    m_dog->SetControllingUser(0, false);
    m_dog->m_kControl.fEvasionTimer = FLT_MAX;
    InputManager::GetInstance().GetTriggers(0)[PLAYER_IMPULSE_UP].m_bRaised = true;

    // The dog faces +Z, so its right is -X. The nearer opponent is on its left, the farther on its right.
    const float reach = m_dog->GetActiveCharacterTuning().kLockOnTargeting.kBC_is_Opp.fMaxRoll;
    // An opponent exactly at reach still counts; one at twice that distance does not, or the
    // farthest would be a different one. So two opponents count, and each raises its own practice
    // event, but only one juke message is sent.
    m_dog->m_kOpponentsEngaged = {
        {.pkCharacter = &Defender(), .kDirection = UNIT_X, .fDistance = reach / 2.0f},
        {.pkCharacter = &Defender(), .kDirection = -UNIT_X, .fDistance = reach},
        {.pkCharacter = &Defender(), .kDirection = UNIT_X, .fDistance = reach * 2.0f}};
    EXPECT_TRUE(m_dog->CheckMoveTriggers());

    // This is a reference to the practice's own events, so it also shows the values after they are
    // emptied and filled again below.
    const PracticeEvents& events = Practice::GetInstance()->GetEvents();
    EXPECT_TRUE(events.bJukeLeft);
    EXPECT_TRUE(events.bJukeRight);
    EXPECT_FALSE(events.bRunningJump);
    // The trigger is a posted message, so the lists have to be swapped and fetched before the dog
    // can find it.
    MessageDispatcher::SwapLists();
    MessageDispatcher::GetMessages(*m_dog);
    EXPECT_NE(m_dog->FindMessage("TriggerJukeRight"), nullptr);
    EXPECT_EQ(m_dog->FindMessage("TriggerJukeLeft"), nullptr);

    // With nobody in reach, impulse up is a running jump.
    Practice::GetInstance()->GetEvents() = {};
    m_dog->m_kOpponentsEngaged.clear();
    EXPECT_TRUE(m_dog->CheckMoveTriggers());
    EXPECT_TRUE(events.bRunningJump);
    EXPECT_FALSE(events.bJukeLeft || events.bJukeRight);
    InputManager::GetInstance().GetTriggers(0) = {};
    m_dog->SetControllingUser(NO_USER, false);
}
