#include "behaviors/movement/Intercept.h"

#include "behaviors/BehaviorMessages.h"
#include "behaviors/BehaviorUtil.h"
#include "behaviors/BehaviorXml.h"
#include "core/framework/MessageDispatcher.h"

using namespace BehaviorUtil;
using namespace BehaviorXml;

/// The chaser matches the target's motion across the line between them, and closes with what speed is left.
std::optional<Interception> SolveIntercept(const Mover& kTarget, const Mover& kChaser)
{
    constexpr float LONGEST_CHASE = 10.0f;

    Vec3 kLine = Flatten(kTarget.kPosition - kChaser.kPosition);
    const float fDistance = engine::Unitize(kLine);
    const Vec3 kVelocity = Flatten(kTarget.kDirection) * kTarget.fSpeed;
    const float fFleeing = Dot(kVelocity, kLine);
    const float fSpeedLeftSq =
        kChaser.fSpeed * kChaser.fSpeed - engine::LengthSquared(kVelocity - kLine * fFleeing);
    if (kChaser.fSpeed <= 0.0f || fSpeedLeftSq < 0.0f)
        return std::nullopt;

    const float fClosing = std::sqrt(fSpeedLeftSq) - fFleeing;
    const float fTime = fClosing * LONGEST_CHASE > fDistance ? fDistance / fClosing : LONGEST_CHASE;
    const Vec3 kHeading = Util_DirectionXZ(kChaser.kPosition, kTarget.kPosition + kVelocity * fTime);
    return Interception{fTime, Flatten(kChaser.kPosition) + kHeading * kChaser.fSpeed * fTime};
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
