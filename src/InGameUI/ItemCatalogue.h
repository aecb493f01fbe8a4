// The special balls and the dog treats: what they are called, what they do and what they look like.
// The match's screens and the front end's shop both read these tables.
#pragma once

struct BallItem
{
    const char* pcName;
    const char* pcDescription;
    const char* pcIcon;
    const char* pcDamagedIcon; ///< A launcher's is its low-on-ammo icon.
};

struct TreatItem
{
    const char* pcName;
    const char* pcDescription;
    const char* pcIcon;
};

namespace ItemCatalogue
{
/// By the item ids of the ItemModelTable, which also knows whose balls they are.
const BallItem& GetBall(int iItemID);

/// By TreatKind.
const TreatItem& GetTreat(int iTreat);
} // namespace ItemCatalogue
