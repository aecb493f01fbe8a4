// The four behaviour roots of a character, and what starts behaviours on them.
#include "characters/Character.h"

#include "Obstacle/ObstacleBehavior.h"
#include "Obstacle/ObstacleMessages.h"
#include "behaviors/movement/TraversalNodes.h"
#include "characters/CharacterDefinitions.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmXml.h"
#include "match/PlayManager.h"

namespace
{
constexpr char UNHANDLED_FAILURE[] = "Unhandled behavior fail.\n";

/// Gives a root its frame and answers the status that it had.
BehaviorStatus Drive(Behavior& kRoot, float fDeltaTime)
{
    // The status is read once, before the callback. A root that finishes inside Update therefore
    // still answers Running here, and gets its OnComplete or OnFail on the next call.
    const BehaviorStatus eStatus = kRoot.GetStatus();
    if (eStatus == BehaviorStatus::Running)
        kRoot.Update(fDeltaTime);
    else if (eStatus == BehaviorStatus::Complete)
        kRoot.OnComplete();
    else
        kRoot.OnFail();
    return eStatus;
}

/// Where there is no footing a character neither reacts to messages nor stands about after the play.
bool HasNoFooting(TerrainType eKind)
{
    return eKind == TERRAIN_SLIDE || IsDeepTerrain(eKind);
}
} // namespace

void Character::AddNamedBehavior(const std::string& kName, Behavior* pkBehavior)
{
    // A name added twice keeps only the later behaviour, since the entry is overwritten.
    m_kNamedBehaviors[kName] = pkBehavior;
}

Behavior* Character::GetNamedBehavior(std::string_view kName) const
{
    // Uses find rather than operator[], so asking for an unknown name answers null and leaves no
    // empty entry behind.
    const auto kEntry = m_kNamedBehaviors.find(kName);
    return kEntry != m_kNamedBehaviors.end() ? kEntry->second : nullptr;
}

Behavior* Character::GetMainBehavior() const
{
    return m_kMainBehaviors.empty() ? nullptr : m_kMainBehaviors.front().Get();
}

void Character::SetActivateFlagsOf(const char* pcBehavior, uint32_t uiFlags)
{
    if (Behavior* pkBehavior = GetNamedBehavior(pcBehavior))
        pkBehavior->SetActivateFlags(uiFlags);
    else
        QM_REPORT("'%s' has no behavior named '%s'.\n", GetModelString(), pcBehavior);
}

void Character::PushBehavior(Ref<Behavior> spBehavior)
{
    if (!spBehavior)
        return;
    // Only a front that is really running is suspended. While the whole list is suspended,
    // SuspendMainBehaviors has already done so.
    if (!m_bMainSuspended && !m_kMainBehaviors.empty())
        m_kMainBehaviors.front()->Suspend();
    m_kMainBehaviors.push_front(spBehavior);
    // During a suspension the new front is left unstarted. UpdateMainBehaviors starts whatever
    // stands in front when it lifts the suspension, so starting it here as well would start it
    // twice.
    if (!m_bMainSuspended)
        spBehavior->Start();
}

// Appends without starting. In the main list the behaviour gets its Start when UpdateMainBehaviors
// reaches it, or from the caller, as OnPlayStateChanged does for the first of its queue.
void Character::QueueBehavior(Ref<Behavior> spBehavior)
{
    if (m_bScriptMode)
        m_spScrStack->AppendBehavior(std::move(spBehavior));
    else
        m_kMainBehaviors.push_back(std::move(spBehavior));
}

void Character::StopMainBehaviors()
{
    // The member is emptied before the first Stop, so a Stop that pushes or queues something
    // changes the new list and not the one being walked. Queued behaviours that have not started
    // yet are stopped too.
    for (const Ref<Behavior>& spBehavior : std::exchange(m_kMainBehaviors, {}))
        spBehavior->Stop();
}

void Character::SuspendMainBehaviors()
{
    // The exchange makes repeated calls harmless to the front, which is suspended only on the
    // first. The flag is set even for an empty list, so that behaviours pushed later also wait.
    if (!std::exchange(m_bMainSuspended, true) && !m_kMainBehaviors.empty())
        m_kMainBehaviors.front()->Suspend();
}

// Applies the order of precedence that UpdateBehaviors drives by: interrupts, then the obstacle,
// then the script, then the main list. Whatever stands below an active root is suspended once and
// flagged for resuming.
void Character::SuspendForInterrupt()
{
    const bool bInterrupted = m_spIntStack->HasChildren();
    const bool bScriptPreempted = bInterrupted || m_bObsBehActive;
    if (bScriptPreempted || m_bScriptMode)
        SuspendMainBehaviors();
    // The short circuit matters: the flag may be set only when something really pre-empts the
    // script, because UpdateScriptStack takes it as the order to start the stack again.
    if (bScriptPreempted && !std::exchange(m_bScriptSuspended, true))
        m_spScrStack->Suspend();
    if (!bInterrupted || !m_bObsBehActive)
        return;

    // An interrupt ends the obstacle behaviour instead of pausing it, as there is no flag from
    // which it could resume. Listeners are told that the obstacle was left, and that it was by
    // interruption.
    auto pkExit = std::make_unique<ObsExitMsgData>();
    pkExit->m_pkSender = this;
    pkExit->m_pkObstacle = m_kTraversal.pkObstacle;
    pkExit->m_bInterrupted = true;
    MessageDispatcher::BroadcastMessage(MSG_OBSTACLE_LEFT, std::move(pkExit));
    m_spObsBeh->Stop();
    // Left set, this flag would make UpdateObstacleBehavior go on driving the root that was just
    // stopped.
    m_bObsBehActive = false;
}

void Character::UpdateBehaviors(float fDeltaTime)
{
    if (m_spIntStack->HasChildren())
    {
        const BehaviorStatus eStatus = Drive(*m_spIntStack, fDeltaTime);
        // A running interrupt takes the whole frame. Once it has completed or failed, control
        // falls through and the lower roots get their turn in this same frame.
        if (eStatus == BehaviorStatus::Running)
            return;
        if (eStatus == BehaviorStatus::Failed)
            QM_REPORT(UNHANDLED_FAILURE);
    }
    // The short circuit keeps the script stack from getting a frame while the obstacle has it, and
    // outside script mode the stack is not touched at all.
    if (UpdateObstacleBehavior(fDeltaTime) || (m_bScriptMode && UpdateScriptStack(fDeltaTime)))
        return;
    UpdateMainBehaviors(fDeltaTime);
}

// True means that the frame is used up, either by a running obstacle behaviour or by a forced
// entry that is still pending.
bool Character::UpdateObstacleBehavior(float fDeltaTime)
{
    if (m_bObsBehActive)
    {
        const BehaviorStatus eStatus = Drive(*m_spObsBeh, fDeltaTime);
        if (eStatus == BehaviorStatus::Running)
            return true;
        if (eStatus == BehaviorStatus::Failed)
            QM_REPORT(UNHANDLED_FAILURE);
        m_bObsBehActive = false;
    }

    // On the way from one obstacle to the next the main list must not get a frame.
    return m_kTraversal.kForcedEntry.pkObstacle != nullptr;
}

bool Character::UpdateScriptStack(float fDeltaTime)
{
    // Takes back the suspension from SuspendForInterrupt. Start also serves as the resume call,
    // just as for the main list.
    if (std::exchange(m_bScriptSuspended, false))
        m_spScrStack->Start();
    const BehaviorStatus eStatus = Drive(*m_spScrStack, fDeltaTime);
    if (eStatus == BehaviorStatus::Failed)
        QM_REPORT("Script failed for character.\n  - Unique ID: %i\n  - Model %s.\n", m_iUniqueID,
                  GetModelString());
    else if (eStatus == BehaviorStatus::Complete)
        QM_REPORT("Script completed on own for character.\n  - Unique ID: %i\n  - Model %s.\n", m_iUniqueID,
                  GetModelString());
    // A stack that completed or failed answers false, which lets the main list run in this frame.
    return eStatus == BehaviorStatus::Running;
}

void Character::UpdateMainBehaviors(float fDeltaTime)
{
    // Cleared before the test for an empty list, so that a behaviour pushed afterwards starts at
    // once.
    const bool bResume = std::exchange(m_bMainSuspended, false);
    if (m_kMainBehaviors.empty())
        return;

    // Held here, since a running behaviour may change the list.
    const Ref<Behavior> spFront = m_kMainBehaviors.front();
    if (bResume)
        spFront->Start();

    switch (spFront->GetStatus())
    {
    case BehaviorStatus::Running:
        spFront->Update(fDeltaTime);
        break;
    case BehaviorStatus::Failed:
        spFront->OnFail();
        QM_REPORT(UNHANDLED_FAILURE);
        break;
    case BehaviorStatus::Complete:
        // Popped before OnComplete runs. If OnComplete pushes a behaviour, a later pop would
        // remove that one and keep the finished one.
        m_kMainBehaviors.pop_front();
        spFront->OnComplete();
        // The default only fills an empty list, and is started by the lines below like any other
        // successor.
        if (m_kMainBehaviors.empty() && m_kRegistered.pkDefault)
            m_kMainBehaviors.emplace_back(m_kRegistered.pkDefault);
        if (const Ref<Behavior> spNext = GetMainBehavior())
            spNext->Start();
        break;
    }
}

void Character::OnPlayStateChanged()
{
    const PlayState eState = PlayManager::GetInstance()->GetState();
    // A ball carrier in deep water at a touchdown is exempt from the terrain rule and goes on to
    // the behaviour for the state.
    const bool bScoredSwimming =
        IsBallCarrier() && m_eTerrainKind == TERRAIN_DEEP_WATER && eState == PlayState::TD;
    // The comparison goes by the order of the enumerators, so a state inserted into PlayState can
    // change who is caught here.
    if (!bScoredSwimming && HasNoFooting(m_eTerrainKind) && eState > PlayState::DefenderPossession)
    {
        if (Behavior* pkEndOfPlay = GetNamedBehavior("EndOfPlayTerrain"))
        {
            StopMainBehaviors();
            PushBehavior(pkEndOfPlay);
        }
        return;
    }

    if (HasOverride(OVERRIDE_SKIP_TRANSITION) || CanActivateTreat())
    {
        // The override is good for one transition only: it is used up here, and the next change of
        // state is handled normally.
        m_uiOverrideFlags &= ~OVERRIDE_SKIP_TRANSITION;
        return;
    }

    // The array is indexed by the number of the state. An empty entry means that this state leaves
    // the current behaviours alone.
    const Ref<Behavior> spBehavior = m_aspPlayStateBehaviors[static_cast<int>(eState)];
    if (!spBehavior)
        return;

    StopMainBehaviors();
    std::vector<Ref<Behavior>> kQueue;
    if (IsAirborne() && !IsOnObstacle())
    {
        // Land first, and at running speed.
        if (Behavior* pkLanding = GetRegisteredBehavior(OBC_TURN_WHILE_MOVING))
            kQueue.emplace_back(pkLanding);
        kQueue.emplace_back(MakeRef<HardSetSpeedMult>(this, 1.0f));
    }
    kQueue.push_back(spBehavior);
    // The whole queue is in place before the first one starts. In the air and off an obstacle it
    // reads landing, speed multiplier 1.0, state behaviour; otherwise it holds the state behaviour
    // alone.
    for (const Ref<Behavior>& spQueued : kQueue)
        QueueBehavior(spQueued);
    if (!m_bMainSuspended)
        kQueue.front()->Start();
}

void Character::CheckMsgTriggeredBehs()
{
    // Tested once, ahead of the loop, so two matching messages in one inbox each start a
    // behaviour.
    if (HasNoFooting(m_eTerrainKind) || IsOnObstacle() || m_bScriptMode ||
        HasOverride(OVERRIDE_MESSAGE_TRIGGERED))
        return;

    for (const Message& kMessage : GetInbox())
    {
        const auto kTrigger = m_pkBehaviorInfo->kMsgTriggeredBehs.find(kMessage.m_kName);
        if (kTrigger == m_pkBehaviorInfo->kMsgTriggeredBehs.end())
            continue;
        const Behavior* pkNamed = GetNamedBehavior(kTrigger->second.kName);
        // A clone is started, so the flags and the target taken from this message do not stick to
        // the named behaviour and show up at its next trigger.
        if (const Ref<Behavior> spClone = pkNamed ? pkNamed->Clone() : nullptr)
            StartTriggeredBehavior(spClone, kMessage.GetData());
        // One report for each place in the data that names the missing behaviour, with its file and line:
        // a message that comes every play would otherwise bury every other report.
        else if (QmXml::NoteFirstComplaint(kTrigger->second.kWhere))
            QM_REPORT("No behavior named %s which was triggered by message %s.\n",
                      kTrigger->second.kName.c_str(), kTrigger->first.c_str());
    }
}

void Character::StartTriggeredBehavior(const Ref<Behavior>& spBehavior, const MessageData* pkData)
{
    spBehavior->AddActivateFlags(OVERRIDE_MESSAGE_TRIGGERED);
    // A dynamic_cast of null gives null, so a message without data simply clears the target and
    // skips the trigger settings below.
    if (const auto* pkTargetData = dynamic_cast<const TargetMsgData*>(pkData))
        spBehavior->SetTarget(pkTargetData->m_pkTarget, true);
    else
        spBehavior->ClearTarget(true);

    const auto* pkTrigger = dynamic_cast<const BehaviorTriggerMsgData*>(pkData);
    if (pkTrigger)
    {
        if (pkTrigger->m_bTurnLock)
        {
            spBehavior->AddActivateFlags(OVERRIDE_TURN_LOCK);
            m_kTurnLock = {.fStart = pkTrigger->m_fTurnLockStart, .fLength = pkTrigger->m_fTurnLockLength};
        }
        spBehavior->AddActivateFlags(pkTrigger->m_uiActivateFlags);
        spBehavior->AddDeactivateFlags(pkTrigger->m_uiDeactivateFlags);
    }

    // Interrupts go to the root that is driven first. Others go to the front of the main list and
    // wait there while an obstacle or a script has the frame.
    if (pkTrigger && pkTrigger->m_bInterrupt)
        m_spIntStack->PushBehavior(spBehavior);
    else
        PushBehavior(spBehavior);
}
