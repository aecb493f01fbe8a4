/*
 * Looks up the grip for a ball in a table of exceptions, each row naming one ball kind, one
 * sequence and the holders it applies to. A pair that no row names falls back on the plain mouth
 * or hand grip, chosen by whether the holder's id lies in the dog range.
 */
#include "world/BallHolds.h"

#include "core/config/Identifiers.h"

#include <algorithm>

namespace
{
/// The holders for whom a special ball departs from the usual grip.
struct SpecialHold
{
    int iBallKind;
    Ball::SequenceID eSequence;
    std::vector<int> kHolders;
};

// One kind may have several rows, one for each special sequence. No holder stands in two rows of
// the same kind, so the order of the rows does not matter; if one did, the earlier row would win.
const SpecialHold SPECIAL_HOLDS[] = {
    {1, Ball::SEQ_IN_MOUTH_FITTED, {29}},
    {2, Ball::SEQ_IN_MOUTH_FITTED, {24}},
    {4, Ball::SEQ_IN_MOUTH_FITTED, {24, 27, 29}},
    {6, Ball::SEQ_IN_MOUTH_FITTED, {14, 15, 17, 19, 30, 31, 33}},
    {8, Ball::SEQ_IN_MOUTH_FITTED, {22, 23, 24, 28}},
    {9, Ball::SEQ_IN_MOUTH_FITTED, {14, 15, 17, 18, 30, 31, 33}},
    {10, Ball::SEQ_IN_MOUTH_FITTED, {22, 23, 24, 27, 29}},
    {15, Ball::SEQ_IN_MOUTH_FITTED, {22, 23, 24, 32}},
    {16, Ball::SEQ_IN_MOUTH_FITTED, {22, 23, 24, 27, 29}},
    {17, Ball::SEQ_IN_MOUTH_FITTED, {24}},
    {19, Ball::SEQ_IN_MOUTH_FITTED, {22, 23, 24, 28}},
    {20, Ball::SEQ_IN_MOUTH_FITTED, {24}},
    {21, Ball::SEQ_IN_MOUTH_FITTED, {22, 23, 24, 28}},
    {22, Ball::SEQ_IN_MOUTH_FITTED, {20, 22, 23, 24, 27, 28}},
    {23, Ball::SEQ_IN_MOUTH_FITTED, {20, 22, 23, 24, 27, 28}},
    {24, Ball::SEQ_IN_MOUTH_FITTED, {22, 23, 24, 28}},
    {31, Ball::SEQ_IN_MOUTH_FITTED, {14, 15, 16, 17, 18, 19, 30, 31, 32}},
    {36, Ball::SEQ_IN_MOUTH_FITTED, {24}},
    {37, Ball::SEQ_IN_MOUTH_FITTED, {24, 27, 28, 29}},

    {16, Ball::SEQ_IN_MOUTH_FITTED_ALTERNATE, {25}},
    {22, Ball::SEQ_IN_MOUTH_FITTED_ALTERNATE, {29, 33}},
    {23, Ball::SEQ_IN_MOUTH_FITTED_ALTERNATE, {29, 33}},

    {2, Ball::SEQ_IN_OWNERS_HAND, {9}},
    {3, Ball::SEQ_IN_OWNERS_HAND, {6}},
    {8, Ball::SEQ_IN_OWNERS_HAND, {7}},
    {11, Ball::SEQ_IN_OWNERS_HAND, {11}},
    {14, Ball::SEQ_IN_OWNERS_HAND, {13}},
    {21, Ball::SEQ_IN_OWNERS_HAND, {9}},
    {22, Ball::SEQ_IN_OWNERS_HAND, {8}},
    {24, Ball::SEQ_IN_OWNERS_HAND, {1}},

    {3, Ball::SEQ_IN_HAND_ALTERNATE, {7}},
};
} // namespace

Ball::SequenceID GetHoldSequence(int iBallKind, int iHolderID)
{
    for (const SpecialHold& kHold : SPECIAL_HOLDS)
    {
        // Both parts must match, or the search goes on: kind 22 with holder 29 passes the fitted
        // row, which lacks 29, and returns SEQ_IN_MOUTH_FITTED_ALTERNATE from a later one.
        if (kHold.iBallKind == iBallKind && std::ranges::count(kHold.kHolders, iHolderID) > 0)
            return kHold.eSequence;
    }
    // DogIDEnd itself is no longer a dog.
    const bool bDog = iHolderID >= CharacterIDs::DogIDStart && iHolderID < CharacterIDs::DogIDEnd;
    return bDog ? Ball::SEQ_IN_MOUTH : Ball::SEQ_IN_HAND;
}
