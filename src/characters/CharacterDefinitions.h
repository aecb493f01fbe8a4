// The parsed files of a character folder, which all the characters of that folder share.
#pragma once

#include "behaviors/BehaviorInfo.h"
#include "characters/Character.h"
#include "characters/animation/AnimationStateMachine.h"

/// A folder's AnimStateMachine.xml, kept while any character uses it.
struct Character::AnimStateMachineCache
{
    int iUseCount = 0;
    Ref<AnimationStateMachineInfo> spInfo;
    std::string kBaseIdle;
};

/// A folder's BehaviorData.xml: its definitions, and the names of those that have fixed jobs.
struct Character::BehaviorInfoData
{
    /// A behaviour's name that a file gives for a job, and where it was written.
    struct NamedBehavior
    {
        std::string kName;
        QmDebugSystem::Place kWhere;
    };
    /// Empty until a file fills it.
    using Registration = std::optional<NamedBehavior>;

    void LoadBehaviorData(const TiXmlElement& kRoot);
    /// Where a file fills a slot twice, its first name stays.
    void LoadRegistrationData(const TiXmlElement& kRoot);
    /// Adds what the layer has and this entry lacks.
    void Merge(const BehaviorInfoData* pkLayer);

    int iUseCount = 0;
    /// What the entry was loaded for, so that its release lets go of the layers that it took.
    CharacterSize eSize = NUM_CHARACTER_SIZES;
    CharacterType eType = CharacterType::CharacterTypeCount;
    std::vector<Ref<BehaviorInfo>> kDefinitions;

    std::array<Registration, NUM_HIT_BEHAVIORS> akHits;
    std::array<Registration, NUM_HIT_BEHAVIORS> akKnockbacks;
    std::array<Registration, NUM_OBSTACLE_BEHAVIOR_TAGS> akObstacleBehaviors;
    std::array<Registration, NUM_PLAY_STATES> akTransitions;
    Registration kPrepare;
    Registration kTraversal;
    Registration kDefault;
    /// By message name.
    std::map<std::string, NamedBehavior, std::less<>> kMsgTriggeredBehs;
};
