// Runs one behaviour at a time and draws each next one by percentages.
#pragma once

#include "behaviors/Behavior.h"

class ProbabilityBehaviorInfo : public BehaviorInfo
{
public:
    struct Transition
    {
        std::string kName;
        float fPercentage = 0.0f;
        QmDebugSystem::Place kWhere; ///< where the name was written
    };

    /// A behaviour and what may follow it.
    struct Entry
    {
        std::string kName;
        std::vector<Transition> kTransitions;
    };

    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    std::vector<Transition> m_kInitialTransitions;
    std::vector<Entry> m_kEntries;

protected:
    std::vector<std::string*> GetBehaviorReferences() override;
};

/// Completes when a draw chooses nothing.
class ProbabilityBehavior : public Behavior
{
public:
    using Behavior::Behavior;
    ProbabilityBehavior(const ProbabilityBehavior& kSource);

    Ref<Behavior> Clone() const override;
    void Initialize() override;
    void ReleaseChildren() override;
    void Stop() override;
    int DumpActiveChain(std::vector<ChainLink>& kChain, int iDepth) override;

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override;
    std::vector<const Behavior*> GetEntries() const override;

private:
    /// A transition whose behaviour is missing ends the node when it is drawn.
    struct Transition
    {
        Ref<Behavior> spNode;
        float fPercentage = 0.0f;
    };
    using Transitions = std::vector<Transition>;

    struct Entry
    {
        Ref<Behavior> spNode;
        Transitions kTransitions;
    };

    Transitions Resolve(const std::vector<ProbabilityBehaviorInfo::Transition>& kNamed) const;
    /// Points transitions copied from the source at this node's own copies.
    void Redirect(Transitions& kTransitions, const ProbabilityBehavior& kSource) const;
    void StartDrawn(const Transitions& kTransitions, float fDraw);

    std::vector<Entry> m_kEntries;
    Transitions m_kInitialTransitions;
    Ref<Behavior> m_spCurrent;
};
