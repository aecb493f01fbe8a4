/*
 * Carries each call from a driver down the chain of current children and gathers every kind of
 * ending in one place. m_uiCurrentChild decides who works: while it points at a child, Update and
 * the status questions go there, and once it is past the end they concern the node's own core.
 * Start applies changes to the owner's flags, and End, reached from stop, suspend, completion and
 * failure alike, takes the override bits back. Initialize must run once, after the owner's named
 * nodes exist, and before the node is started or cloned.
 */
#include "behaviors/Behavior.h"

#include "Obstacle/Obstacle.h"
#include "characters/Character.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmXml.h"

#include <algorithm>
#include <typeinfo>

namespace
{
/// A chatter channel that only somebody hunting a fault in a tree turns on.
constexpr int SEVERITY_BEHAVIOR_TRACE = 9;
} // namespace

// Without a definition Initialize creates no children; the code that builds the node adds them
// with AddChild.
Behavior::Behavior(Character* pkOwner) : m_pkOwner(pkOwner) {}

Behavior::Behavior(const BehaviorInfo& kInfo, Character* pkOwner)
    : m_spInfo(&kInfo), m_pkOwner(pkOwner), m_kName(kInfo.GetName()), m_uiFlags(kInfo.GetFlags()),
      m_uiActivateFlags(kInfo.GetActivateFlags()), m_uiDeactivateFlags(kInfo.GetDeactivateFlags())
{
    // At this point the object is still a plain Behavior, so a virtual call made on it during
    // registration would not reach a derived type.
    if (!m_kName.empty())
        m_pkOwner->AddNamedBehavior(m_kName, this);
}

// The data object is shared with the source, while children are cloned. Position, saved flags and
// end events keep their defaults, which makes the copy idle. "Run" becomes "Clone_Run", and the
// copy is not registered with the owner.
Behavior::Behavior(const Behavior& kSource)
    : RefCounted(), m_spInfo(kSource.m_spInfo), m_spData(kSource.m_spData), m_pkOwner(kSource.m_pkOwner),
      m_pkTarget(kSource.m_pkTarget), m_bInitialized(kSource.m_bInitialized),
      m_kName(kSource.m_kName.empty() ? "" : "Clone_" + kSource.m_kName), m_uiFlags(kSource.m_uiFlags),
      m_uiActivateFlags(kSource.m_uiActivateFlags), m_uiDeactivateFlags(kSource.m_uiDeactivateFlags)
{
    for (const Ref<Behavior>& spChild : kSource.m_kChildren)
        AddChild(spChild->Clone());
    // A source that was not initialised would lack the children of its definition, and so would
    // the copy.
    QM_ASSERT_AS(kSource.m_bInitialized, "pkBehavior->m_bInitialized");
}

Behavior::~Behavior() = default;

// A derived type has to override this, or its clone is a plain Behavior without the derived part.
Ref<Behavior> Behavior::Clone() const
{
    return MakeRef<Behavior>(*this);
}

void Behavior::Initialize()
{
    QM_ASSERT(!m_bInitialized);
    m_bInitialized = true;
    if (!m_spInfo)
        return;

    for (const BehaviorInfo::StringInfoSwitch& kEntry : m_spInfo->GetChildren())
    {
        if (kEntry.spInline)
        {
            Ref<Behavior> spChild = kEntry.spInline->CreateBehavior(m_pkOwner);
            // The child must be in the list before it initialises. If node A has an inline child B
            // that names A, LinkNamedBehavior asks whether A contains B, and refuses the link only
            // because B is already listed.
            AddChild(spChild);
            if (!spChild->GetName().empty())
                QM_REPORT("Beh '%s' has utility with name '%s'\n", m_kName.c_str(),
                          spChild->GetName().c_str());
            spChild->Initialize();
        }
        else if (Ref<Behavior> spNamed = LinkNamedBehavior(kEntry.kName))
            AddChild(spNamed);
        else if (QmXml::NoteFirstComplaint(kEntry.kWhere))
        {
            QM_REPORT("UID %d '%s' - Error initializing children of behavior '%s'-check log\n",
                      m_pkOwner->GetUniqueID(), m_pkOwner->GetModelString(), m_kName.c_str());
        }
    }
}

Ref<Behavior> Behavior::AddInlineChild(const BehaviorInfo& kInfo)
{
    // Appended first, so that a cycle of names that runs through the child is seen.
    Ref<Behavior> spChild = kInfo.CreateBehavior(m_pkOwner);
    AddChild(spChild);
    spChild->Initialize();
    return spChild;
}

Ref<Behavior> Behavior::LinkNamedBehavior(const std::string& kName) const
{
    Behavior* pkNamed = m_pkOwner->GetNamedBehavior(kName);
    // A tree that holds itself would be cloned, run and stopped without end.
    if (pkNamed && pkNamed->Contains(this))
    {
        QM_REPORT("Behavior %s would contain itself.\n", kName.c_str());
        return nullptr;
    }
    return pkNamed;
}

Ref<Behavior> Behavior::RequireNamedBehavior(const std::string& kName, const QmDebugSystem::Place& kWhere,
                                             std::source_location kCaller) const
{
    // This lookup serves only the report, since LinkNamedBehavior says nothing about a missing
    // name.
    if (!m_pkOwner->GetNamedBehavior(kName) && QmXml::NoteFirstComplaint(kWhere))
        QM_REPORT_FOR(kCaller, "No Behavior with name %s.\n", kName.c_str());
    return LinkNamedBehavior(kName);
}

// Searches depth first through children and entries. It ends only while the tree has no cycle,
// which is why a link is tested before it is added.
bool Behavior::Contains(const Behavior* pkNode) const
{
    const auto Holds = [pkNode](const Behavior* pkPart) { return pkPart && pkPart->Contains(pkNode); };
    return pkNode == this || std::ranges::any_of(m_kChildren, Holds) ||
           std::ranges::any_of(GetEntries(), Holds);
}

// A type that runs nodes through GetEntries must override this to drop those too; the base knows
// only its children.
void Behavior::ReleaseChildren()
{
    ClearChildren();
}

void Behavior::AddChild(Ref<Behavior> spChild)
{
    // A name in the data that names nothing gives no child, and must leave no empty place to be run.
    if (spChild)
        m_kChildren.push_back(std::move(spChild));
}

void Behavior::ClearChildren()
{
    // The index goes back with the list, so HasCurrentChild is false and the next Update turns to
    // the core, calling OnCoreStart first if it is still pending.
    m_uiCurrentChild = 0;
    m_kChildren.clear();
}

void Behavior::Start()
{
    InternalStart(0);
}

// The node's own flags are set before its child starts, so the child saves a word that already
// holds them. An index past the last child starts the core directly.
void Behavior::InternalStart(size_t uiChildIndex)
{
    ApplyOverrideFlags();
    ApplyStartFlags();

    m_uiCurrentChild = uiChildIndex;
    m_ucEndEventsSeen = 0;
    // With a child to run, OnCoreStart waits for the Update that sees the last child complete;
    // with none it runs within this call.
    m_bCoreStartPending = HasCurrentChild();
    if (m_bCoreStartPending)
        Ref(m_kChildren[m_uiCurrentChild])->Start();
    else
        OnCoreStart();
    OnBehaviorStart();
}

void Behavior::ApplyOverrideFlags()
{
    if (m_uiActivateFlags == 0 && m_uiDeactivateFlags == 0)
        return;
    if (m_uiActivateFlags & m_uiDeactivateFlags)
        QM_REPORT_IN("Behavior::InternalStart", "Can't Activate and Deactivate same character flag(s).\n");

    // A node that restarts without having ended must not take its own bits for the owner's.
    uint32_t& uiFlags = m_pkOwner->m_uiOverrideFlags;
    if (!m_bOverrideApplied)
        m_uiSavedOverrideFlags = uiFlags;
    // Clearing comes last, so a bit in both masks ends up clear: activate 6 and deactivate 2 on
    // flags 0 give 4.
    uiFlags = (uiFlags | m_uiActivateFlags) & ~m_uiDeactivateFlags;
    m_bOverrideApplied = true;
}

void Behavior::RestoreOverrideFlags()
{
    if (!m_bOverrideApplied)
        return;
    uint32_t& uiFlags = m_pkOwner->m_uiOverrideFlags;
    // Only bits in the two masks are put back, so changes others made meanwhile survive. Saved 3,
    // activate 4 and deactivate 2 give 5 at the start; if someone then adds 8, the word is 13 and
    // this yields 11, the old 3 plus the 8. The masks must not change between start and end,
    // because they are read again here.
    uiFlags = ((m_uiSavedOverrideFlags & m_uiDeactivateFlags) | uiFlags) &
              (~m_uiActivateFlags | m_uiSavedOverrideFlags);
    m_bOverrideApplied = false;
}

// Unlike the override bits, these path flags are not taken back when the node ends. Leaving is
// tested after entering, so with both flags set PF_NO_DEVIATION_CHECK ends up clear.
void Behavior::ApplyStartFlags()
{
    const uint32_t uiStartFlags = m_spData ? m_spData->m_uiStartFlags : 0;
    ObstacleTraversalState& kTraversal = m_pkOwner->m_kTraversal;
    if (uiStartFlags & START_ENTER_OBSTACLE)
        kTraversal.uiPathFlags |= PF_NO_DEVIATION_CHECK;
    if (uiStartFlags & START_LEAVE_OBSTACLE)
        kTraversal.uiPathFlags &= ~PF_NO_DEVIATION_CHECK;
    if (uiStartFlags & START_TURNING)
        kTraversal.uiPathFlags |= PF_NO_DEVIATION_JUMP;
    if (uiStartFlags & START_OBSTACLE_TERRAIN)
        kTraversal.uiPathFlags |= PF_SWITCHABLE_TERRAIN;
    if ((uiStartFlags & START_RELEASE_OBSTACLE) && kTraversal.pkObstacle)
        kTraversal.pkObstacle->ClearUser(m_pkOwner);
}

void Behavior::OnBehaviorStart()
{
    if (m_uiFlags & BEHAVIOR_STOP_TURN_ON_START)
        m_pkOwner->m_kTurn.kFacingDirection = engine::ZERO;
}

void Behavior::OnCoreStart()
{
    // Only the old goal's point is kept; every other field returns to its default.
    SteeringGoal kNoGoal;
    kNoGoal.kPoint = m_pkOwner->m_kSteeringGoal.kPoint;
    m_pkOwner->SetSteeringGoal(kNoGoal);
    m_pkOwner->m_kAvoid.bAllowContact = false;
}

void Behavior::Update(float fDeltaTime)
{
    if (HasCurrentChild() && !UpdateChildren(fDeltaTime))
        return;

    // The flag is cleared before the call, so the core starts once per start of the node.
    if (std::exchange(m_bCoreStartPending, false))
        OnCoreStart();

    // GetStatus would report a finished looping node as running, so the restart has to be decided
    // from the core's own status.
    const BehaviorStatus eStatus = GetMyStatusOnly();
    if (eStatus == BehaviorStatus::Running)
        PostChildUpdate(fDeltaTime);
    else if (eStatus == BehaviorStatus::Complete && (m_uiFlags & BEHAVIOR_LOOP_ON_COMPLETE))
    {
        // Ending the run first restores the owner's bits, so that Start saves them afresh.
        OnComplete();
        Start();
    }
}

bool Behavior::UpdateChildren(float fDeltaTime)
{
    // The child may get itself removed while it runs.
    const Ref<Behavior> spChild = m_kChildren[m_uiCurrentChild];
    switch (spChild->GetStatus())
    {
    case BehaviorStatus::Failed:
        spChild->OnFail();
        OnFail();
        return false;
    case BehaviorStatus::Running:
        spChild->Update(fDeltaTime);
        return false;
    case BehaviorStatus::Complete:
        break;
    }

    // A completed child costs a frame: the next one is started now but first updated on the
    // following call. Three children that complete at once take three Updates, and the core starts
    // in the third.
    spChild->OnComplete();
    AdvanceChild();
    if (!HasCurrentChild())
        return true;
    Ref(m_kChildren[m_uiCurrentChild])->Start();
    return false;
}

void Behavior::PostChildUpdate(float) {}

// A type may override this to choose another successor. UpdateChildren starts whichever child the
// index then names, and an index past the end hands over to the core.
void Behavior::AdvanceChild()
{
    ++m_uiCurrentChild;
}

// Failure is never hidden. Of the two flags, BEHAVIOR_LOOP_ON_COMPLETE makes Update restart the
// node, while BEHAVIOR_NEVEREND alone leaves it finished but reported as running.
BehaviorStatus Behavior::GetStatus()
{
    const BehaviorStatus eStatus = GetChildStatus();
    const bool bEndless = m_uiFlags & (BEHAVIOR_LOOP_ON_COMPLETE | BEHAVIOR_NEVEREND);
    return eStatus == BehaviorStatus::Complete && bEndless ? BehaviorStatus::Running : eStatus;
}

BehaviorStatus Behavior::GetChildStatus()
{
    if (!HasCurrentChild())
        return GetMyStatusOnly();
    // A completed child reads as running until Update has moved past it.
    const bool bFailed = m_kChildren[m_uiCurrentChild]->GetStatus() == BehaviorStatus::Failed;
    return bFailed ? BehaviorStatus::Failed : BehaviorStatus::Running;
}

// The base has no work of its own, so a plain node is complete as soon as its children are.
BehaviorStatus Behavior::GetMyStatusOnly()
{
    return BehaviorStatus::Complete;
}

// The child stops before its parent, so override bits are undone from the innermost node outwards.
void Behavior::Stop()
{
    if (HasCurrentChild())
        m_kChildren[m_uiCurrentChild]->Stop();
    OnStop();
}

// The position is not cleared, yet the base Start goes back to child 0, so a suspended sequence
// begins again from its first child.
void Behavior::Suspend()
{
    if (HasCurrentChild())
        m_kChildren[m_uiCurrentChild]->Suspend();
    OnSuspend();
}

void Behavior::OnStop()
{
    End(END_STOP);
}

void Behavior::OnSuspend()
{
    End(END_SUSPEND);
}

void Behavior::OnComplete()
{
    End(END_COMPLETE);
}

void Behavior::OnFail()
{
    End(END_FAIL);
}

// Overrides of the four end handlers must still reach this, or the owner keeps the node's bits.
// The trace notes repeats of one kind only: a stop after completion finds 4 & 1 = 0 and passes
// silently, a second stop is noted. The initial END_ALL makes an end before any start count as a
// repeat.
void Behavior::End(EndEvent eEvent)
{
    RestoreOverrideFlags();
    if (m_bTraceEnabled && (m_ucEndEventsSeen & eEvent))
        QmDebugSystem::Report({SEVERITY_BEHAVIOR_TRACE, __FILE__, __PRETTY_FUNCTION__, __LINE__},
                              "%s '%s' ended again without a start.\n", typeid(*this).name(),
                              m_kName.c_str());
    m_ucEndEventsSeen |= eEvent;
}

void Behavior::SetTarget(Character* pkTarget, bool bRecurse)
{
    m_pkTarget = pkTarget;
    if (!bRecurse)
        return;
    // Every child is told, not just the current one, so those that start later have the target
    // too. Nodes known only through GetEntries are not reached from here.
    for (const Ref<Behavior>& spChild : m_kChildren)
        spChild->SetTarget(pkTarget, true);
}

void Behavior::ClearTarget(bool bRecurse)
{
    m_pkTarget = nullptr;
    if (!bRecurse)
        return;
    for (const Ref<Behavior>& spChild : m_kChildren)
        spChild->ClearTarget(true);
}

// Children are not given the data. Its start flags are read when the node starts, so it has to be
// set before then.
void Behavior::SetData(Ref<BehaviorData> spData)
{
    m_spData = std::move(spData);
}

// Parents are listed before their children. Called with depth 0 on a node whose child runs a
// grandchild, it appends depths 0, 1 and 2 and returns 2.
int Behavior::DumpActiveChain(std::vector<ChainLink>& kChain, int iDepth)
{
    kChain.push_back({this, iDepth});
    return HasCurrentChild() ? m_kChildren[m_uiCurrentChild]->DumpActiveChain(kChain, iDepth + 1) : iDepth;
}
