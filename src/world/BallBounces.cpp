// What the ball does when it meets an obstacle or the ground.
#include "world/Ball.h"

#include "core/framework/QmDebugSystem.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "world/WorldManager.h"
#include "world/WorldMath.h"
#include "world/collision/CollisionManager.h"
#include "world/effects/ParticleManager.h"
#include "world/field/FieldManager.h"

#include <cfloat>

namespace
{
constexpr float STILL_SPEED = 0.1f;
constexpr float SLOW_SPEED = 100.0f;
constexpr float ROLL_SPEED = 200.0f; // also the slowest at which a flat landing bounces
constexpr float FAST_SPEED = 600.0f;
constexpr float NO_NORMAL = 0.00001f;
// For a unit normal these limits allow a lean of about 11 degrees from straight up.
constexpr Vec3 FLAT_TOP_TOLERANCE(0.2f, 0.02f, 0.2f);
constexpr float OBSTACLE_SCATTER_DEGREES = 30.0f;
constexpr float GROUND_SCATTER_DEGREES = 60.0f;
constexpr float LIVELINESS_RANGE = 0.15f;
constexpr float HARD_GROUND_RESTITUTION = 0.2f;
constexpr float WATER_RESTITUTION = 0.05f;
constexpr float SOFT_GROUND_PUSH = 1.2f;
constexpr float SOFT_GROUND_FAST_SCALE = 0.6f;
constexpr float SOFT_GROUND_LEAST_RISE = 120.0f;
// The cosine of about 20 degrees: a ground normal with a smaller y is steeper than that.
constexpr float STEEP_COSINE = 0.94f;
constexpr float ROLL_SECONDS = 8.0f;
// The cosine of 150 degrees, so a roll has to turn by more than that to count as turned back.
constexpr float TURNED_BACK_COSINE = -0.866f;
constexpr int LAST_BOUNCING_NPC = 3998; ///< the ball's range stops one short of the last non-player id

/// The shares of its speed that a bounce keeps away from the surface, and along it.
struct BounceResponse
{
    float fRestitution;
    float fFriction;
};

/// No two bounces are alike.
float Lively(float fRestitution)
{
    // The random share is only added: 0.6 becomes 0.6 to 0.75.
    return fRestitution + LIVELINESS_RANGE * engine::RandomUnit();
}

float RandomAngle(float fMostDegrees)
{
    return engine::ToRadians(fMostDegrees) * (2.0f * engine::RandomUnit() - 1.0f);
}

// The order of the tests matters: a slow ball is deadened even when it is moving away from the
// surface. Above that speed, a ball moving away keeps its whole velocity. At 700 a place kick
// drops dead, while another ball keeps 0.3 to 0.45 of its speed away from the surface.
BounceResponse ChooseResponse(float fSpeed, bool bMovingAway, bool bPlaceKick)
{
    constexpr BounceResponse DEAD{0.2f, 0.8f};

    if (fSpeed < SLOW_SPEED)
        return DEAD;
    if (bMovingAway)
        return {1.0f, 1.0f};
    if (fSpeed < FAST_SPEED)
        return {Lively(0.6f), 0.7f};
    return bPlaceKick ? DEAD : BounceResponse{Lively(0.3f), 0.7f};
}

bool IsBouncingNPC(int iID)
{
    return iID >= UniquePlayerTag::FIRST_NPC && iID <= LAST_BOUNCING_NPC;
}

/// Obstacles and non-player characters stop the ball; players catch it, and it flies through item boxes.
constexpr const char* HANDLE_OBSTACLE_COLLISION = "Ball::HandleObstacleCollision";

// The ball's bit in either mask is enough, but the id must fit as well. An intangible object is
// passed whatever its masks say.
bool StopsBall(const CollisionInfo& kInfo)
{
    return !kInfo.m_bIntangible &&
           ((kInfo.m_uiEffectsMask | kInfo.m_uiPhysBlockMask) & CollisionInfo::BALL_BIT) &&
           (IsBouncingNPC(kInfo.m_iID) || UniquePlayerTag::IsObstacle(kInfo.m_iID));
}
} // namespace

// Merges the blocking contacts into one by adding their normals and averaging their times. Normals
// along x and y give the diagonal between them, and times of 0.004 and 0.008 give 0.006.
std::optional<Ball::Impact> Ball::GatherImpact(float fClock, float fStep) const
{
    Impact kSum;
    int iCount = 0;
    for (const int iCollGrp : {0, 1})
    {
        for (const Contact& kContact :
             iCollGrp == 0 ? m_akContacts[CollisionManager::GetCurrentGroup()] : m_kObstacleContacts)
        {
            const CollisionInfo* pkInfo = CollisionManager::GetCollisionInfo(kContact.m_pkOther);
            if (!pkInfo || !StopsBall(*pkInfo))
                continue;
            IsBouncingNPC(pkInfo->m_iID)
                ? QM_ASSERT_IN(HANDLE_OBSTACLE_COLLISION, iCollGrp == 0, "iCollGrp == 0")
                : QM_ASSERT_IN(HANDLE_OBSTACLE_COLLISION, iCollGrp == 1, "iCollGrp == 1");

            // The time of impact counts from the moment of the test, so the test's age is taken
            // off: 0.02 found 0.01 seconds ago leaves 0.01. A negative test time yields FLT_MAX,
            // which the next check throws out.
            const float fTime = kContact.m_fTestTime >= 0.0f
                                    ? kContact.m_fTimeOfImpact - (fClock - kContact.m_fTestTime)
                                    : FLT_MAX;
            if (fTime > fStep)
                continue;
            kSum.kNormal += kContact.m_kOtherNormal;
            kSum.fTime += fTime;
            ++iCount;
        }
    }

    // Caught between two faces, the ball goes back the way it came.
    if (iCount > 1 && Util_IsWithinCube(kSum.kNormal, NO_NORMAL))
        kSum.kNormal = -m_kVelocity;
    // With no contact counted the sum is still zero, so this return also protects the division by
    // iCount below.
    if (Util_IsWithinCube(kSum.kNormal, NO_NORMAL))
        return std::nullopt;
    return Impact{engine::Normalize(kSum.kNormal), kSum.fTime / static_cast<float>(iCount)};
}

void Ball::HandleObstacleCollision(float fClock, float fStep)
{
    // GatherImpact may fall back on the reversed velocity as its normal, which needs a velocity
    // that is not near zero.
    if (Util_IsWithinCube(m_kVelocity, STILL_SPEED))
        return;
    const std::optional<Impact> kImpact = GatherImpact(fClock, fStep);
    if (!kImpact)
        return;

    SoundManager::GetInstance().PostEvent("Stop_Kick_Off");
    SoundManager::GetInstance().PostEvent("Play_Drop_Ball");
    // A slow ball on a nearly level top settles instead of bouncing. If it is already below its
    // rest height over the ground, neither branch runs and the landing test in UpdateFlight
    // decides.
    const bool bSettling = glm::length(m_kVelocity) < SLOW_SPEED &&
                           Util_IsWithinBox(FLAT_TOP_TOLERANCE, engine::UNIT_Y, kImpact->kNormal);
    if (!bSettling)
        BounceOffObstacle(*kImpact, fStep);
    else if (m_kPosition.y >= m_kGround.fHeight + REST_HEIGHT)
        RestOnObstacle(*kImpact);
    m_pkCarrier = nullptr;
    // The contacts are used up, so that the same hit is not answered twice.
    ClearContacts(ALL_GROUPS);
}

void Ball::RestOnObstacle(const Impact& kImpact)
{
    m_kPosition = m_kPreviousPosition + m_kVelocity * kImpact.fTime;
    m_spSceneRoot->SetTranslate(m_kPosition);
    StopMoving();
    m_bTouchedDown = true;
    SetAnimation(SEQ_IDLE);
    JudgeEndOfFlight(true, true);
}

// Splits the velocity into a part along the normal, negative when heading into the face, and a
// part along the face. For (300, 0, -400) against a normal of +z these are -400 and (300, 0, 0).
// At that speed of 500 the ball leaves with 240 to 300 outward and 210 along the face, the latter
// turned at random about the normal unless this is a place kick.
void Ball::BounceOffObstacle(const Impact& kImpact, float fStep)
{
    const Vec3& kNormal = kImpact.kNormal;
    const float fOutward = glm::dot(m_kVelocity, kNormal);
    const bool bPlaceKick = m_eFlightKind == FLIGHT_PLACE_KICK;
    const BounceResponse kResponse = ChooseResponse(glm::length(m_kVelocity), fOutward > 0.0f, bPlaceKick);

    Vec3 kAlong = m_kVelocity - kNormal * fOutward;
    if (fOutward < 0.0f && !bPlaceKick)
        kAlong = engine::RotationAbout(kNormal, RandomAngle(OBSTACLE_SCATTER_DEGREES)) * kAlong;

    m_bTouchedDown = true;
    // Moved to the point of impact first, because AvoidNoLandArea predicts the landing from
    // m_kPosition. The rest of the frame is then flown at the new velocity.
    m_kPosition = m_kPreviousPosition + m_kVelocity * kImpact.fTime;
    Rebound(AvoidNoLandArea(kResponse.fRestitution * std::abs(fOutward) * kNormal +
                            kResponse.fFriction * kAlong));
    m_kPosition += m_kVelocity * (fStep - kImpact.fTime);
    m_spSceneRoot->SetTranslate(m_kPosition);
}

// Both velocities start out equal because gravity starts afresh. The flight flag has to be set
// again, since Land clears it before a bounce or roll.
void Ball::Rebound(const Vec3& kVelocity)
{
    m_kLaunchVelocity = m_kVelocity = kVelocity;
    m_kGravity.Reset(true);
    m_bInFlight = true;
}

Vec3 Ball::AvoidNoLandArea(const Vec3& kVelocity) const
{
    constexpr int FIRST_TURN_DEGREES = 10;
    constexpr int TURN_STEP_DEGREES = 30;
    constexpr float JITTER_DEGREES = 5.0f;

    const FieldManager& kField = *WorldManager::GetInstance()->GetFieldManager();
    // The time until the ball is back at its present height: rising at 200 under a gravity of 400,
    // it is 1 second.
    const float fAirTime = 2.0f * kVelocity.y / GetGravity();
    const auto LandsClear = [&](const Vec3& kTry)
    { return !kField.IsOverNoLandArea(m_kPosition + kTry * fAirTime); };
    if (LandsClear(kVelocity))
        return kVelocity;

    // Tries turns of about 10, 40, 70, 100, 130 and 160 degrees, each to both sides with the same
    // jitter. If none lands clear, the ball goes back horizontally with its rise unchanged, and
    // that way is not tested.
    for (int iDegrees = FIRST_TURN_DEGREES; iDegrees < 180; iDegrees += TURN_STEP_DEGREES)
    {
        const float fTurn = engine::ToRadians(static_cast<float>(iDegrees)) + RandomAngle(JITTER_DEGREES);
        for (const float fSigned : {fTurn, -fTurn})
        {
            if (const Vec3 kTurned = engine::RotationY(fSigned) * kVelocity; LandsClear(kTurned))
                return kTurned;
        }
    }
    return WithHeight(-kVelocity, kVelocity.y);
}

void Ball::Land(float fStep)
{
    // Out of bounds a ball falls on through the ground, unless it has only been dropped.
    if (m_iSequence == SEQ_TUMBLE || !m_kGround.IsOutOfBounds())
    {
        // This has to precede TouchDown, where a bounce or a roll puts the ball back in flight
        // through Rebound.
        m_bInFlight = m_bLaunched = false;
        m_kPosition.y = m_kGround.fHeight + REST_HEIGHT;
    }
    if (m_kGround.IsOutOfBounds())
        JudgeEndOfFlight(false, false);
    else
        TouchDown(fStep);
    m_spSceneRoot->SetTranslate(m_kPosition);
    m_spSceneRoot->SetRotate(engine::IDENTITY);
}

void Ball::TouchDown(float fStep)
{
    m_bTouchedDown = true;
    SetAnimation(SEQ_IDLE);
    SoundManager::GetInstance().PostEvent("Stop_Kick_Off");

    // Soft ground bounces the ball at any speed. Elsewhere a fall of 80 at a total speed of 150 is
    // too weak, so the ball rolls on a steep slope outside the field of play or else comes to
    // rest.
    if (m_kVelocity.y < -SLOW_SPEED || glm::length(m_kVelocity) > ROLL_SPEED || m_kGround.IsSoft())
        BounceOffGround();
    else if (!m_kGround.IsInPlay() && m_kGround.kNormal.y < STEEP_COSINE &&
             m_kGround.iTerrainType != TERRAIN_SHALLOW_WATER)
        Roll(fStep);
    else
        ComeToRest();
}

void Ball::BounceOffGround()
{
    const Vec3& kNormal = m_kGround.kNormal;
    const bool bWater = IsWaterTerrain(m_kGround.iTerrainType);
    SoundManager::GetInstance().PostEvent("Play_Drop_Ball");
    if (bWater)
        ParticleManager::PostStart(this, "dust_wr", m_kPosition);

    // Soft ground pushes back more than the ball brought in. On level ground (100, -200, 0)
    // becomes (100, 40, 0), and the least rise then lifts the 40 to 120.
    if (m_kGround.IsSoft())
    {
        const float fScale = glm::length(m_kVelocity) >= FAST_SPEED ? SOFT_GROUND_FAST_SCALE : 1.0f;
        const Vec3 kVelocity =
            (m_kVelocity - SOFT_GROUND_PUSH * glm::dot(m_kVelocity, kNormal) * kNormal) * fScale;
        Rebound(WithHeight(kVelocity, std::max(kVelocity.y, SOFT_GROUND_LEAST_RISE)));
    }
    else
    {
        const Vec3 kScattered =
            engine::RotationAbout(kNormal, RandomAngle(GROUND_SCATTER_DEGREES)) * m_kVelocity;
        // This scales the whole velocity, not just its upward part: from 500 the ball keeps 100 to
        // 175 on hard ground and 25 on water.
        const float fRestitution = bWater ? WATER_RESTITUTION : Lively(HARD_GROUND_RESTITUTION);
        Rebound(AvoidNoLandArea(glm::reflect(kScattered, kNormal) * fRestitution));
    }
    JudgeEndOfFlight(false, false);
}

void Ball::Roll(float fStep)
{
    // The flattened normal points downhill and is as long as the sine of the slope, so 30 degrees
    // give a speed of 100. Only steep ground leads here, which keeps the vector long enough to
    // normalize.
    Rebound(engine::Flatten(m_kGround.kNormal) * ROLL_SPEED);
    const Vec3 kDirection = engine::Normalize(m_kVelocity);
    const bool bTurnedBack =
        glm::dot(kDirection, std::exchange(m_kRollDirection, kDirection)) < TURNED_BACK_COSINE;

    // The play does not wait for ever: the ball counts as landed once, in a dip or when its time is up.
    bool bLanded = false;
    // An empty timer means the roll has just begun, a positive one is running, and 0 means the
    // landing has been reported. At 0 neither branch runs, so later calls judge the ball as not
    // landed. The first call ignores bTurnedBack, as the stored direction may come from an earlier
    // roll.
    if (!m_fRollTimer)
    {
        m_fRollTimer = ROLL_SECONDS;
    }
    else if (*m_fRollTimer > 0.0f)
    {
        bLanded = *m_fRollTimer <= fStep || bTurnedBack;
        m_fRollTimer = bLanded ? 0.0f : *m_fRollTimer - fStep;
    }
    JudgeEndOfFlight(bLanded, false);
}

void Ball::ComeToRest()
{
    StopMoving();
    if (IsWaterTerrain(m_kGround.iTerrainType))
    {
        TakeWaterDamage();
        // Replaces the idle sequence that TouchDown has just set.
        SetAnimation(SEQ_FLOAT);
    }
    JudgeEndOfFlight(true, false);
}
