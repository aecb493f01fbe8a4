/*
 * Counts visits to a spot and, once there are enough, fires its message, effect, sound and points.
 * Contacts arrive as "Collision" messages in the trigger's own inbox; without a collision node,
 * TryEnter posts them itself. Update picks a visitor from the inbox, counts an unbroken contact
 * once by means of a latch, and calls Fire. The character is never given behaviors here.
 */
#include "Obstacle/ObstacleTrigger.h"

#include "Obstacle/ObstacleMessages.h"
#include "Obstacle/ObstacleUtil.h"
#include "characters/Character.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/SceneUtil.h"
#include "core/sound/SoundManager.h"
#include "match/ScoreManager.h"
#include "world/collision/CollisionManager.h"
#include "world/collision/CollisionMessageData.h"
#include "world/effects/ParticleManager.h"

namespace
{
/// Obstacles take turns at being tested, so one unbroken contact is only reported every few frames.
constexpr int CONTACT_GAP_FRAMES = 4;
} // namespace

bool ObstacleTrigger::Initialize(const ObstacleInitList& kInitList)
{
    // The result is kept for the end, so the trigger's own settings are read even when the base
    // class fails.
    const bool bInitialized = Obstacle::Initialize(kInitList);
    if (float fYards = 0.0f; Util_ExtractFloatExtraData(m_pkBasisNode, "TriggerRadius", fYards))
        m_fRadius = fYards * UNITS_PER_YARD;
    Util_ExtractStringExtraData(m_pkBasisNode, "TriggerMessage", m_kTriggerMessage);
    Util_ExtractIntegerExtraData(m_pkBasisNode, "TriggersRequired", m_iTriggersRequired);
    Util_ExtractBooleanExtraData(m_pkBasisNode, "TriggerCharOnly", m_bTriggerCharOnly);
    Util_ExtractBooleanExtraData(m_pkBasisNode, "OneShot", m_bOneShot);
    Util_ExtractStringExtraData(m_pkBasisNode, "EffectToTrigger", m_kEffectToTrigger);
    Util_ExtractStringExtraData(m_pkBasisNode, "SoundToTrigger", m_kSoundToTrigger);
    m_iArfPoints = ObsUtil_ReadArfPoints(*m_pkBasisNode);
    Util_ExtractFloatExtraData(m_pkBasisNode, "ArfCooldown", m_fArfCooldown);

    if (m_pkCollisionNode)
        CollisionManager::MakeIntangible(m_pkCollisionNode);
    if (!m_kSoundToTrigger.empty())
        SoundManager::GetInstance().RegisterObject(m_pkBasisNode);
    return bInitialized;
}

void ObstacleTrigger::Terminate()
{
    // The sound service outlives the field, and must not keep playing at a node that is gone.
    if (!m_kSoundToTrigger.empty())
        SoundManager::GetInstance().UnregisterObject(m_pkBasisNode);
    // This comes last, because unregistering still needs the basis node.
    Obstacle::Terminate();
}

bool ObstacleTrigger::IsDogActionTrigger() const
{
    return m_kTriggerMessage == "TriggerPee" || m_kTriggerMessage == "TriggerDig" ||
           m_kTriggerMessage == "TriggerSniff";
}

bool ObstacleTrigger::TryEnter(Character* pkCharacter)
{
    if (!m_pkCollisionNode && IsCharacterInRange(pkCharacter))
    {
        auto spContact = std::make_unique<CollisionMessageData>();
        spContact->m_pkSender = this;
        spContact->m_pkMsgChar = pkCharacter;
        MessageDispatcher::PostMessage("Collision", this, std::move(spContact));
    }
    // False even on contact: the trigger only notes him and does not take him over as an obstacle.
    return false;
}

void ObstacleTrigger::Update(float fTime, float fStep)
{
    Obstacle::Update(fTime, fStep);
    if (m_kArfTimer && (*m_kArfTimer -= fStep) <= 0.0f)
        m_kArfTimer.reset();

    Character* pkVisitor = FindVisitor();
    // The order of the tests matters: an inactive trigger neither latches nor counts. With three
    // triggers required, the first two contacts only raise the count and the third fires.
    if (pkVisitor && m_bActive && !std::exchange(m_bLatched, true) && ++m_iVisitCount >= m_iTriggersRequired)
        Fire(pkVisitor);

    // A contact in frame 1 sets the hold to 4, and frames 2 to 4 return here with 3, 2 and 1 left.
    // Frame 5 reaches 0 and decides: another contact renews the hold, none releases the latch, and
    // a contact from frame 6 on counts as new.
    if (m_iHoldFrames > 0 && --m_iHoldFrames > 0)
        return;
    if (pkVisitor)
        m_iHoldFrames = CONTACT_GAP_FRAMES;
    else
        m_bLatched = false;
}

Character* ObstacleTrigger::FindVisitor() const
{
    for (const Message& kMessage : GetInbox())
    {
        const auto* pkContact =
            kMessage.m_kName == "Collision" ? kMessage.GetData<CollisionMessageData>() : nullptr;
        // The first eligible character stands for the whole frame, so two who touch the trigger
        // together make one visit.
        if (pkContact && pkContact->m_pkMsgChar && IsEligible(pkContact->m_pkMsgChar))
            return pkContact->m_pkMsgChar;
    }
    return nullptr;
}

void ObstacleTrigger::Fire(Character* pkVisitor)
{
    if (!m_kTriggerMessage.empty() && m_bTriggerCharOnly)
    {
        auto spData = std::make_unique<TargetMsgData>();
        spData->m_pkSender = this;
        MessageDispatcher::PostMessage(m_kTriggerMessage, pkVisitor, std::move(spData));
    }
    else if (!m_kTriggerMessage.empty())
    {
        MessageDispatcher::BroadcastMessage(m_kTriggerMessage, std::make_unique<MessageData>(this));
    }

    if (!m_kEffectToTrigger.empty())
        ParticleManager::PostStart(this, m_kEffectToTrigger, m_kPosition);
    if (!m_kSoundToTrigger.empty())
        SoundManager::GetInstance().PostEvent("Play_" + m_kSoundToTrigger, m_pkBasisNode);
    // The cooldown holds back only the points; message, effect and sound go out each time it
    // fires.
    if (m_iArfPoints > 0 && !m_kArfTimer)
        AwardArfPoints(pkVisitor);
    if (m_bOneShot)
        m_bActive = false;
    m_iVisitCount = 0;
}

void ObstacleTrigger::AwardArfPoints(Character* pkVisitor)
{
    // To the score it looks like an obstacle that was entered and left at once.
    auto spEntry = std::make_unique<ObsEntryMsgData>();
    auto spExit = std::make_unique<ObsExitMsgData>();
    spEntry->m_pkSender = spExit->m_pkSender = pkVisitor;
    spEntry->m_pkObstacle = spExit->m_pkObstacle = this;
    // Nothing builds up between entry and exit, so the exit bonus carries all the points.
    spEntry->m_fRate = 0.0f;
    spExit->m_iBonus = m_iArfPoints;
    MessageDispatcher::PostMessage(MSG_OBSTACLE_ENTERED, ScoreManager::GetInstance(), std::move(spEntry));
    MessageDispatcher::PostMessage(MSG_OBSTACLE_LEFT, ScoreManager::GetInstance(), std::move(spExit));
    m_kArfTimer = m_fArfCooldown;
}

bool ObstacleTrigger::GetEntryCandidate(Character* pkCharacter, ObstacleCandidate& kCandidate)
{
    if (m_iArfPoints <= 0)
        return false;
    float fBestScore = 0.0f;
    bool bOffered = false;
    // Each marker is tested even after one has succeeded, with the same best score handed from one
    // to the next.
    for (const Vec3& kMarker : m_kMarkerPoints)
        bOffered |= TestApproach(pkCharacter, kCandidate, kMarker, m_kPosition, fBestScore);
    if (bOffered)
        kCandidate.iArfPoints = m_iArfPoints;
    return bOffered;
}
