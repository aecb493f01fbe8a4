// Runs several behaviours side by side.
#pragma once

#include "behaviors/Behavior.h"

class ParallelBehaviorInfo : public BehaviorInfo
{
public:
    struct Entry
    {
        std::string kName;
        bool bCompletionNeeded = true;
        QmDebugSystem::Place kWhere; ///< where the name was written
    };

    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    std::vector<Entry> m_kEntries;
    int m_iNumRequiredForCompletion = 0;

protected:
    std::vector<std::string*> GetBehaviorReferences() override;
};

/// Completes once every entry whose completion is needed has completed, and enough entries in all.
class ParallelBehavior : public Behavior
{
public:
    using Behavior::Behavior;
    ParallelBehavior(const ParallelBehavior& kSource);

    /// Appends an entry; a null one is left out.
    void AddParallelBehavior(Ref<Behavior> spNode, bool bCompletionNeeded);
    /// Stops the second entry and starts this node in its place.
    void ReplaceParallelBehavior(Ref<Behavior> spNode);

    Ref<Behavior> Clone() const override;
    void Initialize() override;
    void ReleaseChildren() override;
    void OnComplete() override;
    void OnFail() override;
    void SetTarget(Character* pkTarget, bool bRecurse) override;
    int DumpActiveChain(std::vector<ChainLink>& kChain, int iDepth) override;

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override;
    void OnStop() override;
    void OnSuspend() override;
    std::vector<const Behavior*> GetEntries() const override;

private:
    struct Entry
    {
        Ref<Behavior> spNode;
        bool bCompletionNeeded = true;
        bool bRunning = true;
        BehaviorStatus eLastStatus = BehaviorStatus::Running;
    };

    void StopEntries();

    std::vector<Entry> m_kEntries;
    int m_iNumRequiredForCompletion = 0;
};
