/*
 * Maps item kinds to model names and quarterbacks to the kinds they bring. A kind is a position in
 * the first table, and the second table stores such positions, so reordering the names would
 * silently change the quarterbacks' balls. The lookups check their ranges and answer with an empty
 * name or the plain football instead of reading outside a table.
 */
#include "core/config/ItemModelTable.h"

#include "core/config/Identifiers.h"

namespace ItemModelTable
{
namespace
{
// Positions 19 to 24 must remain the launchers and 38 the football, because IsLauncher and
// FOOTBALL rely on those numbers.
constexpr const char* MODEL_NAMES[NUM_ITEMS] = {
    "Ball_RawHide\\Ball.kfm",
    "Ball_BunnySlipper\\Ball.kfm",
    "Ball_RawHideBone\\Ball.kfm",
    "Ball_HamBone\\Ball.kfm",
    "Ball_RubberDuck\\Ball.kfm",
    "Ball_BumbleBuzzer\\Ball.kfm",
    "Ball_RubberChicken\\Ball.kfm",
    "Ball_LuckyStick\\Ball.kfm",
    "Ball_Coconut\\Ball.kfm",
    "Ball_DartBall\\Ball.kfm",
    "Ball_Rope\\Ball.kfm",
    "Ball_Hedgehog\\Ball.kfm",
    "Ball_FireTorch\\Ball.kfm",
    "Ball_OldBoot\\Ball.kfm",
    "Ball_Frisbee\\Ball.kfm",
    "Ball_Pizza\\Ball.kfm",
    "Ball_Pie\\Ball.kfm",
    "Ball_Saturn\\Ball.kfm",
    "Ball_JewelFrisbee\\Ball.kfm",
    "Launcher_ChuckIt",
    "Launcher_Guitar",
    "Launcher_TennisRacket",
    "Launcher_WiffleBat",
    "Launcher_JumboBat",
    "Launcher_JewelChuckIt",
    "Ball_GemFootball\\Ball.kfm",
    "Ball_DiscoBall\\Ball.kfm",
    "Ball_BeachBall\\Ball.kfm",
    "Ball_BedazzledBall\\Ball.kfm",
    "Ball_SnowBall\\Ball.kfm",
    "Ball_SkaterBall\\Ball.kfm",
    "Ball_BowlingPin\\Ball.kfm",
    "Ball_FlamingBall\\Ball.kfm",
    "Ball_FlowerBall\\Ball.kfm",
    "Ball_YinYang\\Ball.kfm",
    "Ball_TronBall\\Ball.kfm",
    "Ball_Sausage\\Ball.kfm",
    "Ball_Platter\\Ball.kfm",
    "Ball_Football\\Ball.kfm",
};

// Rows are quarterback IDs and columns are ball slots. Launcher kinds occur only in the last
// column: Vivian's 24 is "Launcher_JewelChuckIt".
constexpr int QUARTERBACK_BALLS[CharacterIDs::QBIDEnd][NUM_BALL_SLOTS] = {
    {0, 1, 7, 14},   // Milo
    {25, 5, 18, 24}, // Vivian
    {28, 4, 9, 19},  // Tiffy
    {27, 8, 10, 14}, // Kai
    {26, 6, 10, 20}, // Roxy
    {31, 6, 16, 23}, // Bobo
    {30, 3, 9, 15},  // Dash
    {33, 8, 3, 12},  // Leilani
    {29, 7, 2, 22},  // Bjorn
    {34, 11, 2, 21}, // Hana
    {35, 4, 10, 17}, // Zorp
    {32, 3, 11, 13}, // Axel
    {36, 5, 37, 21}, // Alfonse
    {38, 9, 10, 14}, // Corwin
};
} // namespace

const char* GetModelName(int iKind)
{
    return iKind >= 0 && iKind < NUM_ITEMS ? MODEL_NAMES[iKind] : "";
}

std::string GetStem(int iKind)
{
    const std::string kName = GetModelName(iKind);
    // Cuts at the last separator, so "Ball_Rope\Ball.kfm" gives "Ball_Rope". A launcher's name has
    // no separator; the search then returns npos and the whole name is kept.
    return kName.substr(0, kName.find_last_of("\\/"));
}

int GetQuarterbackBall(int iQuarterbackID, int iSlot)
{
    // Both indexes are checked before the table is touched. A dog's ID, such as 14, or a slot of 4
    // therefore yields FOOTBALL.
    const bool bInTable = iQuarterbackID >= CharacterIDs::QBIDStart &&
                          iQuarterbackID < CharacterIDs::QBIDEnd && iSlot >= 0 && iSlot < NUM_BALL_SLOTS;
    return bInTable ? QUARTERBACK_BALLS[iQuarterbackID][iSlot] : FOOTBALL;
}
} // namespace ItemModelTable
