// The clothes of each quarterback and of his or her dogs. An item is named by its customisation slot and its
// number in that slot, which is also its bit in the team record's mask of the slot.
#pragma once

namespace ShellItems
{
constexpr int QB_ITEMS_PER_SLOT = 4;
constexpr int DOG_ITEMS_PER_SLOT = 7;

/// Jerseys and feet fill only this many places of their slots.
constexpr int NUM_DOG_JERSEYS = 4;
constexpr int NUM_DOG_FEET = 4;

/// Empty for an item that does not exist.
const char* GetQBItemName(int iQB, int iSlot, int iItem);
const char* GetDogItemName(int iQB, int iSlot, int iItem);

/// Which of all the hats, jerseys, collars or boots in the game the item is.
int GetDogItemID(int iQB, int iSlot, int iItem);
} // namespace ShellItems
