/*
 * Holds two constant tables, one of balls and one of treats, and hands out references to their
 * rows. A row's place in its table is its id, so a caller goes straight from an id to the name,
 * description and icons without a search. The rows hold only pointers to string literals: nothing
 * is loaded or freed here, and a reference or pointer taken from a row stays good for the whole
 * run. The descriptions are text for display, and no effect is worked out from them.
 */
#include "InGameUI/ItemCatalogue.h"

#include "core/config/Identifiers.h"
#include "core/config/ItemModelTable.h"

#include <array>

// Joins string literals at compile time, so the name must be a literal itself and not a variable.
// ICON("rope") becomes HUD\TreatandSpecialBall\rope.NIF, each doubled backslash standing for one.
#define ICON(name) "HUD\\TreatandSpecialBall\\" name ".NIF"

namespace
{
// The order is the item id, so a row inserted or moved in the middle changes what every later id
// means. One row too many fails to compile, but one too few compiles and leaves null pointers in
// the last row. A ball that cannot be damaged repeats its icon as the damaged one, so a reader can
// take either field without a special case.
constexpr std::array<BallItem, ItemModelTable::NUM_ITEMS> BALLS = {{
    {"Football", "Cannot be damaged.", ICON("default_ball_icon"), ICON("default_ball_icon")},
    {"Bunny Slipper", "Easy to catch over short distance.", ICON("bunny_slippers_icon"),
     ICON("damaged_bunny_slippers_icon")},
    {"Rawhide Bone", "Makes interceptions less likely.", ICON("rawhide_bone_icon"),
     ICON("damaged_rawhide_bone_icon")},
    {"Hambone", "Increases catch chance.", ICON("ham_bone"), ICON("damaged_ham_bone")},
    {"Rubber Ducky", "Gives speed boost.", ICON("rubber_duck_ball_icon"),
     ICON("damaged_rubber_duck_ball_icon")},
    {"Bumble Buzzer", "Gives speed boost.", ICON("bumble_buzzer_icon"), ICON("damaged_bumble_buzzer_icon")},
    {"Rubber Chicken", "Increases throw distance.", ICON("rubber_chicken_ball_icon"),
     ICON("damaged_rubber_chicken_ball_icon")},
    {"Lucky Stick", "Gives speed boost. Breaks easily.", ICON("lucky_stick_icon"),
     ICON("damaged_lucky_stick_icon")},
    {"Coconut", "Increases duration of dog treats.", ICON("coconut_icon"), ICON("damaged_coconut_icon")},
    {"Dart Ball", "Far and accurate. Breaks easily.", ICON("dartball_icon"), ICON("damaged_dartball_icon")},
    {"Rope Toy", "Less chance of falling down.", ICON("rope"), ICON("damaged_rope")},
    {"Hedgehog", "Increases duration of dog treats.", ICON("hedgehog_icon"), ICON("damaged_hedgehog_icon")},
    {"Fire Torch", "Great distance and accuracy.", ICON("torch_icon"), ICON("damaged_torch_icon")},
    {"Old Boot", "Easy to catch over short distance.", ICON("old_boot"), ICON("damaged_old_boot")},
    {"Doggy Disc", "Great accuracy.", ICON("frisbee"), ICON("damaged_frisbee")},
    {"Pizza", "Great accuracy. Boosts speed.", ICON("Pizza_logo"), ICON("damaged_Pizza_logo")},
    {"Pie", "Increases duration of dog treats.", ICON("pie"), ICON("damaged_pie")},
    {"Saturn Disc", "Superior throw distance.", ICON("saturn_icon"), ICON("damaged_saturn_icon")},
    {"Jewel Disc", "Increases throw distance.", ICON("jewel_frisbee"), ICON("damaged_jewel_frisbee")},
    {"Huck-it", "Excellent distance and accuracy.", ICON("chuck_it"), ICON("lowammo_chuck_it")},
    {"Guitar", "Excellent distance.", ICON("guitar_icon"), ICON("lowammo_guitar_icon")},
    {"Tennis Racket", "Excellent distance and accuracy.", ICON("tennis_racket"),
     ICON("lowammo_tennis_racket")},
    {"Power Bat", "Excellent distance. Lots of ammo.", ICON("wiffle_bat"), ICON("lowammo_wiffle_bat")},
    {"Jumbo Bat", "Excellent distance.", ICON("jumbobat_icon"), ICON("lowammo_jumbobat_icon")},
    {"Diamond Huck-it", "Excellent distance and accuracy.", ICON("jewel_chuck_it"),
     ICON("lowammo_jewel_chuck_it")},
    {"Gem Ball", "Cannot be damaged.", ICON("jewel_ball_icon"), ICON("jewel_ball_icon")},
    {"Disco Ball", "Cannot be damaged.", ICON("disco_ball_icon"), ICON("disco_ball_icon")},
    {"Beach Ball", "Cannot be damaged.", ICON("beach_ball_icon"), ICON("beach_ball_icon")},
    {"Bedazzled Ball", "Cannot be damaged.", ICON("bedazzled_ball_icon"), ICON("bedazzled_ball_icon")},
    {"Snow Ball", "Cannot be damaged.", ICON("snow_ball_icon"), ICON("snow_ball_icon")},
    {"Skater Ball", "Cannot be damaged.", ICON("skater_ball_icon"), ICON("skater_ball_icon")},
    {"Bowling Pin", "Cannot be damaged.", ICON("bowling_pin_icon"), ICON("bowling_pin_icon")},
    {"Flame Ball", "Cannot be damaged.", ICON("flame_ball_icon"), ICON("flame_ball_icon")},
    {"Flower Ball", "Cannot be damaged.", ICON("flower_ball_icon"), ICON("flower_ball_icon")},
    {"Serenity Disc", "Cannot be damaged.", ICON("ying_yang_frisbee"), ICON("ying_yang_frisbee")},
    {"Grav Ball", "Cannot be damaged.", ICON("grav_ball_icon"), ICON("grav_ball_icon")},
    {"Sausage Ball", "Cannot be damaged.", ICON("sausage_ball_icon"), ICON("sausage_ball_icon")},
    {"Silver Platter", "Increases throw distance.", ICON("silver_platter"), ICON("damaged_silver_platter")},
    {"Game Ball", "Cannot be damaged.", ICON("game_ball"), ICON("game_ball")},
}};

// The order must follow TreatKind, whose values index this table. As with the balls, a missing row
// would go unnoticed by the compiler and leave null pointers at the end.
constexpr std::array<TreatItem, NUM_TREAT_KINDS> TREATS = {{
    {"Focus Treat", "Increases catch chance.", ICON("biscuit_blue_icon")},
    {"Boost Treat", "Makes your dog sprint.", ICON("biscuit_violet_icon")},
    {"Agility Treat", "Doubles A.R.F. points.", ICON("biscuit_yellow_icon")},
    {"Power Treat", "Dog cannot be tackled.", ICON("biscuit_red_icon")},
}};
} // namespace

// Returns the table's own row, not a copy, so the caller must not free anything.
const BallItem& ItemCatalogue::GetBall(int iItemID)
{
    // An id outside the table throws std::out_of_range. So does a negative one, which turns into a
    // huge unsigned index.
    return BALLS.at(iItemID);
}

const TreatItem& ItemCatalogue::GetTreat(int iTreat)
{
    // Checked in the same way as the balls, so a value that is no treat throws instead of reading
    // past the table.
    return TREATS.at(iTreat);
}
