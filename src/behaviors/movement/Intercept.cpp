#include "behaviors/movement/Intercept.h"

#include "behaviors/BehaviorMessages.h"
#include "behaviors/BehaviorUtil.h"
#include "behaviors/BehaviorXml.h"
#include "core/framework/MessageDispatcher.h"

using namespace BehaviorUtil;
using namespace BehaviorXml;

namespace
{
constexpr float LONGEST_CHASE = 10.0f;    // seconds
constexpr float SLOWEST_CLOSING = 0.001f; // units a second; any slower and the two never meet on that axis

/// Seconds until the gap along one axis closes; 0 when the two hardly close on it.
float TimeToClose(float fGap, float fChaserSpeed, float fTargetSpeed)
{
    const float fClosing = fChaserSpeed - fTargetSpeed;
    return std::abs(fClosing) > SLOWEST_CLOSING ? fGap / fClosing : 0.0f;
}
} // namespace

/// The chaser's heading keeps the gap between them on its line. Of the two headings that do, the first
/// that meets the target ahead in time is taken; none of them, or a meeting beyond ten seconds, sends the
/// chaser toward where the target will be in ten seconds.
std::optional<Interception> SolveIntercept(const Mover& kTarget, const Mover& kChaser)
{
    const Vec3 kGap = Flatten(kTarget.kPosition - kChaser.kPosition);
    const Vec3 kCourse = Flatten(kTarget.kDirection);
    const float fTargetSpeed = kTarget.fSpeed;
    const float fChaserSpeed = kChaser.fSpeed;
    if (fChaserSpeed == 0.0f || (kGap.x == 0.0f && kGap.z == 0.0f))
        return std::nullopt;

    // The heading's x follows from its z; on a gap straight across the field the two swap roles.
    const bool bAcross = !std::isfinite(kGap.x / kGap.z * kGap.x / kGap.z);
    const int iFrom = bAcross ? 0 : 2;
    const int iOther = bAcross ? 2 : 0;
    const float fSlope = kGap[iOther] / kGap[iFrom];
    const float fShift = fTargetSpeed / fChaserSpeed * (kCourse[iFrom] * fSlope - kCourse[iOther]);
    const float a = fSlope * fSlope + 1.0f;
    const float b = -2.0f * fShift * fSlope;
    const float c = fShift * fShift - 1.0f;
    const float fDiscriminant = b * b - 4.0f * a * c;
    if (fDiscriminant < 0.0f)
        return std::nullopt;

    Vec3 kHeading(0.0f);
    float fTime = 0.0f;
    for (const float fRoot :
         {(-b + std::sqrt(fDiscriminant)) / (2.0f * a), (-b - std::sqrt(fDiscriminant)) / (2.0f * a)})
    {
        kHeading[iFrom] = fRoot;
        kHeading[iOther] = fSlope * fRoot - fShift;
        fTime = TimeToClose(kGap[iOther], fChaserSpeed * kHeading[iOther], fTargetSpeed * kCourse[iOther]);
        if (fTime <= 0.0f)
            fTime = TimeToClose(kGap[iFrom], fChaserSpeed * kHeading[iFrom], fTargetSpeed * kCourse[iFrom]);
        if (fTime > 0.0f)
            break;
    }
    if (!(fTime > 0.0f) || fTime > LONGEST_CHASE)
    {
        fTime = LONGEST_CHASE;
        kHeading = Util_DirectionXZ(kChaser.kPosition, kTarget.kPosition + kCourse * fTargetSpeed * fTime);
    }
    return Interception{fTime, Flatten(kChaser.kPosition) + kHeading * fChaserSpeed * fTime};
}

bool IsInterceptImminent(const Character& kTarget, const Character& kChaser, float fWithinTime)
{
    const auto CourseOf = [](const Character& kCharacter)
    {
        return Mover{kCharacter.GetPosition(), kCharacter.m_kMotion.kPlanarDirection,
                     kCharacter.m_kMotion.fPlanarSpeed};
    };
    const std::optional<Interception> kMeeting = SolveIntercept(CourseOf(kTarget), CourseOf(kChaser));
    return kMeeting && kMeeting->fTime > 0.0f && kMeeting->fTime < fWithinTime;
}

void StartLunge(Character& kCharacter, const Vec3& kDirection, float fTurnRate,
                std::unique_ptr<BehaviorTriggerMsgData> spTrigger)
{
    kCharacter.m_kRequest.kSteering = kDirection;
    kCharacter.m_kTurn.fRate = fTurnRate;
    spTrigger->m_pkSender = &kCharacter;
    MessageDispatcher::PostMessage("TriggerLunge", &kCharacter, std::move(spTrigger));
    kCharacter.BeginLunge();
}

void InterceptTargetInfo::LoadIndividual(const TiXmlElement& kElement)
{
    GoToTargetInfo::LoadIndividual(kElement);
    ReadAttribute(Child(&kElement, "InterceptTarget"), "CompleteTime", m_fCompleteTime);
}

TiXmlElement& InterceptTargetInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = GoToTargetInfo::SaveIndividual(kParent);
    WriteAttribute(AddElement(kElement, "InterceptTarget"), "CompleteTime", m_fCompleteTime);
    return kElement;
}

void InterceptTarget::OnCoreStart()
{
    m_bReached = false;
    GoToTarget::OnCoreStart();
}

void InterceptTarget::PostChildUpdate(float fDeltaTime)
{
    if (m_pkTarget)
    {
        m_kGoal.kPoint = m_pkTarget->GetPosition();
        m_bReached =
            IsInterceptImminent(*m_pkTarget, *m_pkOwner, GetInfo<InterceptTargetInfo>().m_fCompleteTime);
        if (TryToLunge())
            return;
    }
    GoToPoint::PostChildUpdate(fDeltaTime);
}

bool InterceptTarget::TryToLunge()
{
    const float fReach = m_pkOwner->GetActiveCharacterTuning().kLungeTargeting.fMaxRadius;
    if (!m_pkTarget->IsBallCarrier() || m_pkOwner->IsAirborne() ||
        Util_DistanceXZ(m_kGoal.kPoint, m_pkOwner->GetPosition()) > fReach)
        return false;

    Vec3 kDirection{0.0f};
    float fTurnRate = 0.0f;
    if (m_pkOwner->FindLockOnTarget(kDirection, fTurnRate, false) == LockOnResult::None)
        return false;
    StartLunge(*m_pkOwner, kDirection, fTurnRate, std::make_unique<BehaviorTriggerMsgData>(true));
    return true;
}
