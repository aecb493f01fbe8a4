/*
 * Moves and turns a character in step with the animation its state plays. Text keys reached by a
 * clip come back as messages in the character's inbox, where Update matches their names to the
 * triggers loaded from XML. A trigger changes the velocity, the facing or both, and the velocity
 * is then requested in every update until another trigger replaces it. The turning kind also
 * changes sequence with the character's turn angle.
 */
#include "characters/animation/MovingStates.h"

#include "characters/Character.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmXml.h"

void MoveTrigger::Load(const TiXmlElement& kElement)
{
    // The element's presence is what counts: a Translate of zero stops the character, while a
    // missing one leaves its velocity alone.
    if (const TiXmlElement* pkTranslate = QmXml::Child(&kElement, "Translate"))
        QmXml::Read(pkTranslate, kTranslation.emplace(0.0f));
    if (const TiXmlElement* pkRotate = QmXml::Child(&kElement, "Rotate"))
    {
        kTurn = Turn{};
        QmXml::ReadAttribute(pkRotate, "Rate", kTurn->fRate);
        QmXml::ReadAttribute(pkRotate, "Angle", kTurn->fAngle);
    }
    if (!kTranslation && !kTurn)
        QM_REPORT("Move Trigger requires some sort of move data.\n");
}

Ref<SMState> TriggerMoveAnimStateInfo::CreateState() const
{
    return MakeRef<TriggerMoveAnimState>(*this);
}

void TriggerMoveAnimStateInfo::LoadIndividual(const TiXmlElement& kElement)
{
    const TiXmlElement* pkMoves = QmXml::Child(&kElement, "TriggerMoveAnim");
    QmXml::ReadChild(pkMoves, "StartingVelocity", m_kStartingVelocity);
    for (const TiXmlElement* pkTrigger : QmXml::Children(pkMoves, "Trigger"))
    {
        MoveTrigger kTrigger;
        kTrigger.Load(*pkTrigger);
        m_kTriggers.emplace(QmXml::Attribute(pkTrigger, "TextKey"), kTrigger);
    }
}

void TriggerMoveAnimState::Enter()
{
    AnimationState::Enter();
    // Reset on each entry, or the velocity of the last trigger from an earlier visit would carry
    // over.
    m_kVelocity = m_kMoves.m_kStartingVelocity;
}

void TriggerMoveAnimState::Update(float fDeltaTime)
{
    AnimationState::Update(fDeltaTime);

    Character& kCharacter = GetCharacter();
    for (const Message& kMessage : kCharacter.GetInbox())
    {
        if (const auto kTrigger = m_kMoves.m_kTriggers.find(kMessage.m_kName);
            kTrigger != m_kMoves.m_kTriggers.end())
            Apply(kTrigger->second);
    }
    // Added to the request, so movement asked for elsewhere is kept. The sign is applied here and
    // not stored, so a change of direction takes effect at once.
    kCharacter.m_kRequest.kMove += kCharacter.m_bMoveBackwards ? -m_kVelocity : m_kVelocity;
}

void TriggerMoveAnimState::Apply(const MoveTrigger& kTrigger)
{
    m_kVelocity = kTrigger.kTranslation.value_or(m_kVelocity);
    if (!kTrigger.kTurn)
        return;
    Character& kCharacter = GetCharacter();
    // The angle is relative to where the character faces now: its forward axis is taken into the
    // world, then turned about Y.
    kCharacter.m_kRequest.kFacing =
        engine::RotationY(kTrigger.kTurn->fAngle) * kCharacter.GetRotation() * engine::UNIT_Z;
    kCharacter.m_kTurn.fDesiredRate = kTrigger.kTurn->fRate;
}

Ref<SMState> TurnActivatedAnimStateInfo::CreateState() const
{
    return MakeRef<TurnActivatedAnimState>(*this);
}

void TurnActivatedAnimStateInfo::LoadIndividual(const TiXmlElement& kElement)
{
    TriggerMoveAnimStateInfo::LoadIndividual(kElement);
    const TiXmlElement* pkTurn = QmXml::Child(&kElement, "TurnActivatedAnim");
    if (!pkTurn)
        QM_REPORT("TurnActivated requires data.\n");
    if (!QmXml::ProbeAttribute(pkTurn, "AngleTrigger", m_fAngleTrigger))
        QM_REPORT("No AngleTrigger data.\n");
}

void TurnActivatedAnimState::Update(float fDeltaTime)
{
    const float fAngle = GetCharacter().m_kTurn.fAngle;
    // An angle exactly at the threshold is still STRAIGHT. The result doubles as the index of the
    // sequence to play.
    const Lean eLean = fAngle < -m_fThreshold ? LEFT : fAngle > m_fThreshold ? RIGHT : STRAIGHT;
    // Switching only on a change matters, as SwitchSequence starts from the first clip and would
    // otherwise hold it there. It precedes the base update, which then already drives the new
    // clip.
    if (std::exchange(m_eLean, eLean) != eLean)
        SwitchSequence(eLean);
    TriggerMoveAnimState::Update(fDeltaTime);
}
