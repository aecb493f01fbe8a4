// Where a path branches: which chain a character takes next, by the one he arrives on and the way he steers.
#pragma once

#include "characters/ObstacleUse.h"

#include <map>
#include <memory>
#include <span>

class ObsPathNDS;
struct ObsPathPoint;

/// The ways on from one chain at one point.
class ObsDPPathDecider
{
public:
    virtual ~ObsDPPathDecider() = default;
    virtual const ObsPathNDS* Decide(PathChoice eChoice) const = 0;
};

/// The deciders of one decision point.
class ObsDPPathDeciderSet
{
public:
    /// A chain that can be reached, and the turn into it; positive to the left.
    struct Turn
    {
        const ObsPathNDS* pkChain = nullptr;
        float fAngle = 0.0f;
    };

    /// Sorts the turns into left, straight and right for somebody who arrives on that chain.
    void BuildDeciderSet(std::vector<Turn> kTurns, const ObsPathNDS* pkArriving);
    /// None, with a report, when that chain leads nowhere.
    const ObsPathNDS* Decide(const ObsPathNDS* pkArriving, PathChoice eChoice) const;

private:
    std::map<const ObsPathNDS*, std::unique_ptr<ObsDPPathDecider>> m_kDeciders;
};

/// The deciders of a whole path.
class ObsDPDecisionDataSet
{
public:
    /// For each chain that ends at the point, finds the others that need no more than the greatest turn.
    void BuildDeciderSets(const ObsPathPoint& kPoint, std::span<const ObsPathNDS* const> kChains,
                          float fMaxTurn);
    const ObsPathNDS* Decide(const ObsPathPoint& kPoint, const ObsPathNDS* pkArriving,
                             PathChoice eChoice) const;

private:
    std::map<const ObsPathPoint*, ObsDPPathDeciderSet> m_kSets;
};
