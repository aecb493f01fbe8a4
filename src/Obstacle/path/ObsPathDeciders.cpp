/*
 * Works out in advance, for each chain that arrives at a decision point, which chains may follow
 * it and which steering choice leads to which. BuildDeciderSets measures the turns and drops those
 * that are too sharp, then BuildDeciderSet orders the rest and stores a decider for one, two or
 * three ways. At a branch, Decide looks up the point first and the arriving chain second. Both
 * maps are keyed by address, so points and chains must not move once the sets are built.
 */
#include "Obstacle/path/ObsPathDeciders.h"

#include "Obstacle/path/ObsPathNDS.h"
#include "behaviors/BehaviorMath.h"
#include "core/framework/QmDebugSystem.h"

#include <algorithm>

namespace
{
using Turn = ObsDPPathDeciderSet::Turn;

constexpr size_t MAX_WAYS = 3;

class ObsDPPathDeciderOnlyOne : public ObsDPPathDecider
{
public:
    explicit ObsDPPathDeciderOnlyOne(const ObsPathNDS* pkOnlyNDS) : m_pkOnlyNDS(pkOnlyNDS) {}
    const ObsPathNDS* Decide(PathChoice) const override { return m_pkOnlyNDS; }

private:
    const ObsPathNDS* m_pkOnlyNDS;
};

/// At a fork, whoever does not steer left goes right.
class ObsDPPathDeciderLR : public ObsDPPathDecider
{
public:
    ObsDPPathDeciderLR(const ObsPathNDS* pkLeftNDS, const ObsPathNDS* pkRightNDS)
        : m_pkLeftNDS(pkLeftNDS), m_pkRightNDS(pkRightNDS)
    {
    }
    const ObsPathNDS* Decide(PathChoice eChoice) const override
    {
        return eChoice == PathChoice::Left ? m_pkLeftNDS : m_pkRightNDS;
    }

private:
    const ObsPathNDS* m_pkLeftNDS;
    const ObsPathNDS* m_pkRightNDS;
};

class ObsDPPathDeciderSLR : public ObsDPPathDeciderLR
{
public:
    ObsDPPathDeciderSLR(const ObsPathNDS* pkStraightNDS, const ObsPathNDS* pkLeftNDS,
                        const ObsPathNDS* pkRightNDS)
        : ObsDPPathDeciderLR(pkLeftNDS, pkRightNDS), m_pkStraightNDS(pkStraightNDS)
    {
    }
    // Any choice other than Left or Right, None included, takes the middle way.
    const ObsPathNDS* Decide(PathChoice eChoice) const override
    {
        const bool bTurns = eChoice == PathChoice::Left || eChoice == PathChoice::Right;
        return bTurns ? ObsDPPathDeciderLR::Decide(eChoice) : m_pkStraightNDS;
    }

private:
    const ObsPathNDS* m_pkStraightNDS;
};

/// Beyond the third, a turn takes the place of the first that is sharper.
void KeepThreeWays(std::vector<Turn>& kTurns)
{
    // Turns of 80, 10, -60 and 20 degrees become 20, 10 and -60: the 80 is the first that is
    // sharper than the fourth. A turn that is milder than none of the three is cut off by the
    // resize.
    for (size_t i = MAX_WAYS; i < kTurns.size(); ++i)
    {
        const std::span kKept = std::span(kTurns).first(MAX_WAYS);
        const auto kSharper = std::ranges::find_if(
            kKept, [&](const Turn& kTurn) { return std::abs(kTurn.fAngle) > std::abs(kTurns[i].fAngle); });
        if (kSharper != kKept.end())
            *kSharper = kTurns[i];
    }
    kTurns.resize(std::min(kTurns.size(), MAX_WAYS));
}
} // namespace

void ObsDPPathDeciderSet::BuildDeciderSet(std::vector<Turn> kTurns, const ObsPathNDS* pkArriving)
{
    KeepThreeWays(kTurns);
    // Positive angles lie to the left, so ascending order puts the rightmost turn first and the
    // leftmost last. Straight is merely the middle one of three: turns of 10, 40 and 80 degrees
    // become right, straight and left.
    std::ranges::stable_sort(kTurns, {}, &Turn::fAngle);
    if (kTurns.size() == 1)
        m_kDeciders.emplace(pkArriving, std::make_unique<ObsDPPathDeciderOnlyOne>(kTurns[0].pkChain));
    else if (kTurns.size() == 2)
        m_kDeciders.emplace(pkArriving,
                            std::make_unique<ObsDPPathDeciderLR>(kTurns[1].pkChain, kTurns[0].pkChain));
    else if (kTurns.size() == MAX_WAYS)
        m_kDeciders.emplace(pkArriving, std::make_unique<ObsDPPathDeciderSLR>(
                                            kTurns[1].pkChain, kTurns[2].pkChain, kTurns[0].pkChain));
}

const ObsPathNDS* ObsDPPathDeciderSet::Decide(const ObsPathNDS* pkArriving, PathChoice eChoice) const
{
    if (const auto kIt = m_kDeciders.find(pkArriving); kIt != m_kDeciders.end())
        return kIt->second->Decide(eChoice);
    QM_REPORT("Invalid Leaving NDS.\n");
    return nullptr;
}

void ObsDPDecisionDataSet::BuildDeciderSets(const ObsPathPoint& kPoint,
                                            std::span<const ObsPathNDS* const> kChains, float fMaxTurn)
{
    // This only warns; with two chains each can still become the single way on from the other.
    if (kChains.size() < MAX_WAYS)
        QM_REPORT("Only %d NDS's for decision point %d\n", static_cast<int>(kChains.size()), kPoint.iID);

    for (const ObsPathNDS* pkArriving : kChains)
    {
        // The end segment points from the decision point into the chain, so its reverse is the
        // heading of somebody who arrives by it.
        const Vec3 kHeading = -pkArriving->GetEndSegment(kPoint).GetDirection();
        std::vector<Turn> kTurns;
        for (const ObsPathNDS* pkLeaving : kChains)
        {
            const float fAngle =
                Util_SignedAngleXZ(kHeading, pkLeaving->GetEndSegment(kPoint).GetDirection());
            // Leaving out the arriving chain keeps a character from being sent straight back. A
            // turn of exactly fMaxTurn still counts.
            if (pkLeaving != pkArriving && std::abs(fAngle) <= fMaxTurn)
                kTurns.push_back({pkLeaving, fAngle});
        }

        // Nothing is stored for such a chain, so a later Decide for it reports and returns null.
        if (kTurns.empty())
            QM_REPORT(
                "No valid 'to' NDS's from NDS %d at point %d--all \nturn angles are too large (> %f deg.)\n",
                pkArriving->GetID(), kPoint.iID, engine::ToDegrees(fMaxTurn));
        else
            m_kSets[&kPoint].BuildDeciderSet(std::move(kTurns), pkArriving);
    }
}

const ObsPathNDS* ObsDPDecisionDataSet::Decide(const ObsPathPoint& kPoint, const ObsPathNDS* pkArriving,
                                               PathChoice eChoice) const
{
    if (const auto kIt = m_kSets.find(&kPoint); kIt != m_kSets.end())
        return kIt->second.Decide(pkArriving, eChoice);
    QM_REPORT("Invalid Decision Point.\n");
    return nullptr;
}
