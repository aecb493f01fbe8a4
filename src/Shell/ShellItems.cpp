/*
 * Looks up what quarterbacks and their dogs can wear in constant tables, by quarterback, slot and
 * place within the slot. A quarterback's item name is read straight from one table. A dog's takes
 * two steps: GetDogItemID turns the place into a number that counts across the whole game, and
 * GetDogItemName uses that number as the index into the slot's list of names. Indices are checked
 * before a table is read, and a failed check yields an empty name or the number 0. The tables do
 * not change at run time, so the calls need no order.
 */
#include "Shell/ShellItems.h"

#include "Shell/ShellSaveData.h"

#include <span>

namespace
{
/// Outfits, hair, hair colours, heads, faces and feet. Nobody is shown an empty name or "Error".
constexpr const char* QB_ITEM_NAMES[NUM_QBS][QBCustomizationSlot::NUM_SLOTS][ShellItems::QB_ITEMS_PER_SLOT] =
    {
        {{"Scottish Casual", "Highland Garb", "", ""},
         {"Error", "Chops", "Rugged", "Slicked Back"},
         {"Error", "Red", "Brown", "Black"},
         {"None", "Tam O'Shanter", "Pith Helmet", "Brixton"},
         {"None", "Scottish Flag", "Irish Flag", "Sunburn"},
         {"Error", "Golf Shoes", "Brogues", "Cork Sandals"}},
        {{"Afternoon Dress", "Evening Gown", "", ""},
         {"Error", "Short Bob", "Wavy", "Pulled Up"},
         {"Error", "Blonde", "Amber", "Black"},
         {"None", "Sun Hat", "Tiara", "The Tiffany"},
         {"None", "Celebrity Shades", "Hot Shades", "Bistro Shades"},
         {"Error", "High Heels", "Valley Boots", "Stylish Sandals"}},
        {{"The Jacket Look", "The Skirt Look", "", ""},
         {"Error", "Long Hair", "Curly", "Bangs"},
         {"Error", "Blonde", "Strawberry", "Brunette"},
         {"None", "Sunglasses", "Mesh Cap", "Trendy Hat"},
         {"None", "Sparkle Paint", "Flutter-By Paint", "Faerie Paint"},
         {"Error", "Popular Boots", "Platforms", "Mall Sneakers"}},
        {{"Board Shorts", "Wetsuit", "", ""},
         {"Error", "Tied Back", "Wavy", "Sporty"},
         {"Error", "Blonde", "Brown", "Black"},
         {"None", "Lifeguard Hat", "Baseball Cap", "Straw Hat"},
         {"None", "Beach Shades", "Tropical Shades", "UV Shades"},
         {"Error", "Flip-Flops", "Bead Anklet", "Surf Shoes"}},
        {{"Rockin' Vest", "Popstar Coat", "", ""},
         {"Error", "Spikes", "Mohawk", "Curly"},
         {"Error", "Black", "Blonde", "Silver"},
         {"None", "Top Hat", "Cowboy Hat", "Beehive"},
         {"None", "Black Specs", "Blue Specs", "Pink Specs"},
         {"Error", "Sneakers", "Tour Boots", "Glam Boots"}},
        {{"Ringleader", "Jester", "", ""},
         {"Error", "Clown Wings", "Long in the Back", "Big-n-Full"},
         {"Error", "Green", "Red+Yellow", "Rainbow"},
         {"None", "Flower Hat", "Pointy Hat", "Jester Hat"},
         {"None", "Goofy Glasses", "Colorful Glasses", "Striped Glasses"},
         {"Error", "Funny Shoes", "Spats", "Jester Treads"}},
        {{"Sweatshirt", "Short Sleeves", "", ""},
         {"Error", "Dreads", "Buzz", "Spikes"},
         {"Error", "Brown", "Green", "Blue"},
         {"None", "Beanie", "Helmet", "Skater Cap"},
         {"None", "White Shades", "Tinted Shades", "Alpha Shades"},
         {"Error", "High-Tops", "Boots", "Low-Tops"}},
        {{"Grass Skirt", "Island Princess", "", ""},
         {"Error", "Razor Bob", "Ponytail", "Long Waves"},
         {"Error", "Auburn", "Dark Blonde", "Brown"},
         {"None", "Crown", "Leaves", "Headdress"},
         {"None", "Tribal Mask", "Tiki Mask", "Maori Mask"},
         {"Error", "Flower Band", "Slip-On Shoes", "Sandals"}},
        {{"Anorak", "Hooded Coat", "", ""},
         {"Error", "Loose Braid", "Curls", "Long Hair"},
         {"Error", "Black", "Brown", "Blonde"},
         {"None", "Hair Bow", "Ski Cap", "Wilderness Hat"},
         {"None", "Purple Goggles", "Blue Goggles", "Red Goggles"},
         {"Error", "Snow Boots", "Kiddie Boots", "Ski Boots"}},
        {{"Yoga Outfit", "The Executive", "", ""},
         {"Error", "Ponytail", "Modest", "Sassy"},
         {"Error", "Brown", "Auburn", "Black"},
         {"None", "Headband", "Hair Clip", "Felt Hat"},
         {"None", "Glasses", "Fancy Glasses", "Sunday Shades"},
         {"Error", "Barefoot", "Yoga Socks", "Office Shoes"}},
        {{"Explorer", "Tourist", "", ""},
         {"Error", "No Markings", "Moon Markings", "Star Markings"},
         {"Error", "Jade", "Fluorite", "Bronze"},
         {"None", "Visor", "Antennae", "Wings"},
         {"Alien", "Sunburst", "Nova", "Galaxy"},
         {"Error", "Space Boots", "Nano Boots", "Super Boots"}},
        {{"Shortsleeves", "Overalls", "", ""},
         {"Error", "Bald", "Ponytail", "Crew Cut"},
         {"Error", "White", "Brown", "Black"},
         {"None", "Biker Helmet", "Bandana", "Viking Helm"},
         {"None", "Black Shades", "White Shades", "Desert Shades"},
         {"Error", "Work Shoes", "Biker Boots", "Spurs"}},
        {{"Tea Time", "Party Time", "", ""},
         {"Error", "Snooty", "Bald", "Retro"},
         {"Error", "Black", "Orange", "Grey"},
         {"None", "Bowler", "Trilby", "Disco Hat"},
         {"None", "Monocle", "Sunglass", "Groovy Lens"},
         {"Error", "Formal", "Italian", "Dancin' Shoes"}},
        {{"Casual", "Tux", "", ""},
         {"Error", "Shaven", "Goatee", "Full"},
         {"Error", "Black", "Brown", "Grey"},
         {"None", "Cap", "Classy", "Headgear"},
         {"None", "Black Shades", "Yellow Shades", "Purple Shades"},
         {"Error", "Putters", "Runners", "Loafers"}},
};

/// Hats, jerseys, collars and feet.
constexpr int DOG_ITEM_IDS[NUM_QBS][DogCustomizationSlot::NUM_SLOTS][ShellItems::DOG_ITEMS_PER_SLOT] = {
    {{0, 7, 8, 2, 5, 10, 6}, {0, 1, 15, 14}, {0, 1, 7, 3, 8, 6, 11}, {0, 1, 2, 3}},
    {{0, 1, 7, 8, 4, 2, 9}, {0, 1, 12, 21}, {0, 1, 5, 9, 3, 6, 11}, {0, 1, 2, 3}},
    {{0, 4, 9, 1, 5, 10, 2}, {0, 1, 5, 21}, {0, 4, 7, 6, 10, 5, 11}, {0, 1, 2, 3}},
    {{0, 8, 9, 7, 2, 10, 4}, {0, 1, 18, 19}, {0, 1, 7, 3, 9, 10, 11}, {0, 1, 2, 3}},
    {{0, 2, 4, 8, 3, 9, 7}, {0, 1, 17, 6}, {0, 4, 5, 2, 8, 3, 11}, {0, 1, 2, 3}},
    {{0, 2, 4, 7, 1, 5, 10}, {0, 1, 8, 7}, {0, 4, 7, 10, 9, 6, 11}, {0, 1, 2, 3}},
    {{0, 9, 4, 3, 10, 6, 8}, {0, 1, 8, 13}, {0, 1, 4, 3, 8, 2, 11}, {0, 1, 2, 3}},
    {{0, 3, 1, 6, 9, 7, 8}, {0, 1, 20, 19}, {0, 1, 9, 6, 4, 10, 11}, {0, 1, 2, 3}},
    {{0, 3, 5, 10, 1, 7, 6}, {0, 1, 10, 16}, {0, 4, 3, 7, 6, 2, 11}, {0, 1, 2, 3}},
    {{0, 9, 4, 2, 5, 10, 3}, {0, 1, 9, 11}, {0, 1, 3, 9, 10, 6, 11}, {0, 1, 2, 3}},
    {{0, 10, 9, 6, 8, 5, 2}, {0, 1, 3, 2}, {0, 5, 3, 7, 6, 2, 11}, {0, 1, 2, 3}},
    {{0, 5, 9, 3, 8, 1, 6}, {0, 1, 4, 6}, {0, 1, 8, 3, 2, 9, 11}, {0, 1, 2, 3}},
    {{0, 2, 7, 5, 4, 1, 9}, {0, 1, 12, 11}, {0, 5, 3, 9, 6, 2, 11}, {0, 1, 2, 3}},
    {{0, 7, 8, 4, 5, 3, 2}, {0, 1, 13, 14}, {0, 5, 3, 7, 10, 2, 11}, {0, 1, 2, 3}},
};

// Indexed by the numbers in the first column of DOG_ITEM_IDS, which run from 0 to 10. Quarterback
// 0 has 7 at place 1, so that hat is "Golf Hat". Moving a name renames the item for each
// quarterback who has its number, so new names belong at the end.
constexpr const char* HAT_NAMES[] = {"None",        "Tiara",         "Top Hat",    "Spike Hat",
                                     "Brimmed Hat", "Motorbike Hat", "Viking Hat", "Golf Hat",
                                     "Pirate Rag",  "Baseball Cap",  "Wizard Hat"};
// Number 0 is a real jersey here, where the other three lists begin with "None". The numbers in
// DOG_ITEM_IDS go up to 21, the last name in this list.
constexpr const char* JERSEY_NAMES[] = {
    "Team Jersey", "Streamlined",  "Stars",     "Saturn",  "Heart",   "Butterfly", "Flames", "Polka Dots",
    "Stripes",     "Peace Sign",   "Moon",      "Zebra",   "Diamond", "Checkered", "Plaid",  "Clover",
    "Snowflake",   "Eighth-Notes", "Palm Tree", "Flowers", "Totem",   "Paisley"};
// The last collar of each quarterback's row is number 11, "Funny Cone"; the places between the
// first and the last differ from row to row.
constexpr const char* COLLAR_NAMES[] = {"None",          "Dog Tag",      "Spiked Collar", "Studded Collar",
                                        "Bone Collar",   "Money Collar", "Ribbon Collar", "Green Bandana",
                                        "Black Bandana", "Pink Bandana", "Floral Collar", "Funny Cone"};
// Each quarterback's feet row is 0, 1, 2, 3, so here the number equals the place.
constexpr const char* FEET_NAMES[] = {"None", "Rompers", "Loaf-Furs", "Pooch Boots"};
// The order must follow the slot numbers of DogCustomizationSlot, as the slot is the index. Spans
// let lists of 11, 22, 12 and 4 names share one array. Indexing a span is not guaranteed to be
// checked, so each number in DOG_ITEM_IDS has to lie within its slot's list.
constexpr std::span<const char* const> DOG_ITEM_NAMES[] = {HAT_NAMES, JERSEY_NAMES, COLLAR_NAMES, FEET_NAMES};

// The count itself is already out of range: with a count of 4, the indices 0 to 3 pass, while 4
// and -1 fail.
constexpr bool IsIndex(int iIndex, int iCount)
{
    return iIndex >= 0 && iIndex < iCount;
}
} // namespace

const char* ShellItems::GetQBItemName(int iQB, int iSlot, int iItem)
{
    // All three indices have to pass, since a single bad one would read outside the table or from
    // a neighbouring row.
    const bool bValid =
        IsQB(iQB) && IsIndex(iSlot, QBCustomizationSlot::NUM_SLOTS) && IsIndex(iItem, QB_ITEMS_PER_SLOT);
    // A valid place can still hold "Error" or an empty string, and it is returned as it stands:
    // quarterback 0, slot 1, item 0 gives "Error", while item 2 gives "Rugged". A caller that
    // lists items has to leave such places out itself.
    return bValid ? QB_ITEM_NAMES[iQB][iSlot][iItem] : "";
}

// Quarterback 1, slot 1, place 3 gives 21, which GetDogItemName turns into "Paisley".
int ShellItems::GetDogItemID(int iQB, int iSlot, int iItem)
{
    const bool bValid =
        IsQB(iQB) && IsIndex(iSlot, DogCustomizationSlot::NUM_SLOTS) && IsIndex(iItem, DOG_ITEMS_PER_SLOT);
    // Jersey and feet rows list four numbers for seven places, and the language fills the rest
    // with 0. A result of 0 can therefore mean the slot's first item, an unfilled place or a bad
    // index.
    return bValid ? DOG_ITEM_IDS[iQB][iSlot][iItem] : 0;
}

// The slot is checked here as well as in GetDogItemID, because it also picks the list of names.
// The number needs no check of its own: a failed lookup gives 0, which is an index every list has.
const char* ShellItems::GetDogItemName(int iQB, int iSlot, int iItem)
{
    return IsIndex(iSlot, DogCustomizationSlot::NUM_SLOTS)
               ? DOG_ITEM_NAMES[iSlot][GetDogItemID(iQB, iSlot, iItem)]
               : "";
}
