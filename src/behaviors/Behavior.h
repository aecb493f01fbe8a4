// The node of a character's behaviour tree, and the base of every node type. A node runs its children
// one after another, then its own core work, and reports a status to whoever drives it.
#pragma once

#include "behaviors/BehaviorData.h"
#include "behaviors/BehaviorInfo.h"

#include <cstdint>
#include <source_location>
#include <string>
#include <vector>

class Character;

enum class BehaviorStatus
{
    Failed = -1,
    Running = 0,
    Complete = 1
};

/// A driver asks GetStatus once a frame and answers with Update, OnComplete or OnFail. Whoever runs a
/// node holds a reference to it; a node that several trees name is shared between them.
class Behavior : public RefCounted
{
public:
    /// A running node and how deep it lies in the tree.
    struct ChainLink
    {
        const Behavior* pkNode = nullptr;
        int iDepth = 0;
    };

    /// A node built in code.
    explicit Behavior(Character* pkOwner);
    /// A node built from a definition; a named one registers itself with its owner.
    Behavior(const BehaviorInfo& kInfo, Character* pkOwner);
    /// An idle copy that has private copies of all the source's children.
    Behavior(const Behavior& kSource);
    Behavior& operator=(const Behavior&) = delete;
    ~Behavior() override;

    virtual Ref<Behavior> Clone() const;
    /// Creates the inline children and looks up the named ones, once all the owner's nodes exist.
    virtual void Initialize();
    /// Lets go of every other node that this one holds.
    virtual void ReleaseChildren();

    /// Starts the node, also after a suspension.
    virtual void Start();
    virtual void Stop();
    virtual void Suspend();
    virtual void Update(float fDeltaTime);
    /// Some nodes move on as a side effect of being asked: drivers ask once a frame.
    virtual BehaviorStatus GetStatus();
    virtual void OnComplete();
    virtual void OnFail();

    virtual void SetTarget(Character* pkTarget, bool bRecurse);
    virtual void ClearTarget(bool bRecurse);
    Character* GetTarget() const { return m_pkTarget; }
    virtual void SetData(Ref<BehaviorData> spData);

    /// Appends a child; a null one is left out.
    void AddChild(Ref<Behavior> spChild);
    void ClearChildren();
    bool HasChildren() const { return !m_kChildren.empty(); }
    const std::vector<Ref<Behavior>>& GetChildren() const { return m_kChildren; }

    /// The owner's override bits that the node sets, and those that it clears, while it runs.
    void SetActivateFlags(uint32_t uiFlags) { m_uiActivateFlags = uiFlags; }
    void AddActivateFlags(uint32_t uiFlags) { m_uiActivateFlags |= uiFlags; }
    void RemoveActivateFlags(uint32_t uiFlags) { m_uiActivateFlags &= ~uiFlags; }
    void SetDeactivateFlags(uint32_t uiFlags) { m_uiDeactivateFlags = uiFlags; }
    void AddDeactivateFlags(uint32_t uiFlags) { m_uiDeactivateFlags |= uiFlags; }
    void RemoveDeactivateFlags(uint32_t uiFlags) { m_uiDeactivateFlags &= ~uiFlags; }

    /// Adds BehaviorFlag bits.
    void AddFlags(uint32_t uiFlags) { m_uiFlags |= uiFlags; }
    const std::string& GetName() const { return m_kName; }
    /// Names the node for debugging; the owner's named behaviours are not affected.
    void SetName(std::string kName) { m_kName = std::move(kName); }
    Character* GetOwner() const { return m_pkOwner; }

    /// Lists the running chain from this node down, and returns the greatest depth reached.
    virtual int DumpActiveChain(std::vector<ChainLink>& kChain, int iDepth);
    /// Whether an end event that arrives twice without a start between is noted.
    void SetTraceEnabled(bool bEnabled) { m_bTraceEnabled = bEnabled; }

protected:
    /// Applies the masks and the data's start flags, then starts at that child.
    virtual void InternalStart(size_t uiChildIndex);
    /// The last step of every start.
    virtual void OnBehaviorStart();
    /// The children are done and the node's own work begins.
    virtual void OnCoreStart();
    /// One frame of the node's own work.
    virtual void PostChildUpdate(float fDeltaTime);
    virtual BehaviorStatus GetChildStatus();
    /// The status of the node's own work.
    virtual BehaviorStatus GetMyStatusOnly();
    virtual void AdvanceChild();
    virtual void OnStop();
    virtual void OnSuspend();
    /// Undoes what the start did to the owner; runs however the node ends.
    virtual void RestoreOverrideFlags();

    /// The nodes that this one may run, besides its children.
    virtual std::vector<const Behavior*> GetEntries() const { return {}; }
    /// The owner's behaviour of that name for this node to run. Null when there is none, and, with a
    /// report, when it would make this node a part of itself.
    Ref<Behavior> LinkNamedBehavior(const std::string& kName) const;
    /// As LinkNamedBehavior, and reports a missing name too, in the name of the operation that asks: once for
    /// the place where the data wrote it, every time for a name that the code gives.
    Ref<Behavior> RequireNamedBehavior(const std::string& kName, const QmDebugSystem::Place& kWhere = {},
                                       std::source_location kCaller = std::source_location::current()) const;
    /// Creates, appends and initialises a child from its definition.
    Ref<Behavior> AddInlineChild(const BehaviorInfo& kInfo);

    bool HasCurrentChild() const { return m_uiCurrentChild < m_kChildren.size(); }
    static BehaviorStatus CompleteIf(bool bDone)
    {
        return bDone ? BehaviorStatus::Complete : BehaviorStatus::Running;
    }

    /// The definition, as the class that the type table pairs with this node's.
    template <class Info>
    const Info& GetInfo() const
    {
        return static_cast<const Info&>(*m_spInfo);
    }

    /// The data, when there is some and it is of that class.
    template <class Data>
    Data* GetData() const
    {
        return m_spData ? dynamic_cast<Data*>(&*m_spData) : nullptr;
    }

    std::vector<Ref<Behavior>> m_kChildren;
    Ref<const BehaviorInfo> m_spInfo;
    Ref<BehaviorData> m_spData;
    Character* m_pkOwner = nullptr;
    Character* m_pkTarget = nullptr;
    size_t m_uiCurrentChild = 0;
    bool m_bInitialized = false;
    bool m_bCoreStartPending = false;

private:
    enum EndEvent : uint8_t
    {
        END_STOP = 1,
        END_SUSPEND = 2,
        END_COMPLETE = 4,
        END_FAIL = 8,
        END_ALL = 15
    };

    void ApplyOverrideFlags();
    void ApplyStartFlags();
    /// Runs the current child for a frame. True once all the children are done.
    bool UpdateChildren(float fDeltaTime);
    void End(EndEvent eEvent);
    bool Contains(const Behavior* pkNode) const;

    std::string m_kName;
    uint32_t m_uiFlags = 0;
    uint32_t m_uiActivateFlags = 0;
    uint32_t m_uiDeactivateFlags = 0;
    uint32_t m_uiSavedOverrideFlags = 0;
    bool m_bOverrideApplied = false;
    uint8_t m_ucEndEventsSeen = END_ALL;
    bool m_bTraceEnabled = true;
};
