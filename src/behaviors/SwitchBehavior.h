// The base of the nodes that run one of a fixed number of entries, chosen anew every frame.
#pragma once

#include "behaviors/Behavior.h"

class SwitchBehaviorInfo : public BehaviorInfo
{
public:
    /// What each entry stands for, in entry order.
    virtual std::vector<const char*> GetEntryLabels() const = 0;

    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    std::vector<std::string> m_kEntryNames;
    std::vector<QmDebugSystem::Place> m_kEntryPlaces; ///< where each entry name was written

protected:
    std::vector<std::string*> GetBehaviorReferences() override;
};

/// Completes or fails with its running entry. While the chosen entry is missing, it waits.
class SwitchBehavior : public Behavior
{
public:
    SwitchBehavior(Character* pkOwner, size_t uiEntryCount);
    SwitchBehavior(const SwitchBehaviorInfo& kInfo, Character* pkOwner);
    SwitchBehavior(const SwitchBehavior& kSource);

    /// Fills an entry of a switch built in code.
    void AddSwitchBehavior(size_t uiIndex, Ref<Behavior> spNode);

    void Initialize() override;
    void ReleaseChildren() override;
    void OnComplete() override;
    void OnFail() override;
    int DumpActiveChain(std::vector<ChainLink>& kChain, int iDepth) override;

protected:
    /// The entry to run now.
    virtual size_t GetSwitchIndex() const = 0;

    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override;
    void OnStop() override;
    void OnSuspend() override;
    std::vector<const Behavior*> GetEntries() const override;
    void StopCurrentEntry();

    std::vector<Ref<Behavior>> m_kEntries;

private:
    Ref<Behavior> GetChosenEntry() const;
    void StartEntry(Ref<Behavior> spEntry);

    Ref<Behavior> m_spCurrentEntry;
};
