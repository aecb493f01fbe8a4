/*
 * Turns the number of a practice text, together with a controller number, into a message holding a
 * prompt kind and wrapped lines. The wording sits in one constant table in which a row's position
 * is the text's number, so the lookup is plain indexing. The row's text is copied, its placeholder
 * colour word is replaced by the colour of that controller, and the result is then broken into
 * lines. Colouring has to come before wrapping, because the colour names differ in length. Nothing
 * is remembered between calls: the tables are constant, and a call builds a new message.
 */
#include "match/practice/PracticeText.h"

#include "match/Practice.h"
#include "match/TextWrap.h"

#include <algorithm>
#include <string_view>

namespace
{
using enum PracticePrompt;

// One entry of the table below. It carries no number of its own: its place in the table is its
// number. Inserting, removing or swapping a row therefore gives the rows behind it to other texts,
// unless the PracticeText enumerators are moved in the same way.
struct TextRow
{
    // Goes into the message unchanged. It belongs to the row and is not derived from the wording:
    // a text that asks for a click can be an Instruction, such as "- Click to GET READY!", or a
    // Popup that ends in "- Click to continue."
    PracticePrompt ePrompt;
    // A view is enough because the rows point at string literals, which live as long as the
    // program; a view of a temporary string would dangle. Long texts are written as adjacent
    // literals that the compiler joins without adding anything, so the blank between two words
    // must be part of one of the pieces, as in "Just move " followed by "the Mouse".
    std::string_view kText;
};

/// "/" starts a new line, and "mauve" stands for the colour of the user's controller.
constexpr std::array<TextRow, NUM_PRACTICE_TEXTS> TEXTS = {{
    {Note, " "},
    {Popup, "Great to see you!  Are you ready to lead your doggy around the field?  It's easy!  Just move "
            "the Mouse, and you'll see a MAUVE Bone./Practice moving the Bone gently around the screen!"},
    {Popup, "Great job!  When your dog is ready, he'll follow your Mauve Bone wherever it goes!  Let's give "
            "it a try!/- Click to continue."},
    {Note, " Practice moving the Mauve Bone gently around the screen."},
    {Popup, "Notice the Mauve Circle under one of your doggies.  This doggy is ready to receive the Ball.  "
            "Click to start the play!/- Click to continue."},
    {Popup, "Your doggy has the Ball!  Move the Mouse to control your Bone. Your doggy will follow the "
            "Bone!/- Click to continue."},
    {Popup,
     "Keep your Bone near the top of the screen to guide your dog to the End Zone!/- Click  to continue."},
    {Popup, "If you'd like a little help, hold Left-Click, and your dog will automatically find the best "
            "path to the End Zone.  Try it!/- Press and hold Left-Click to continue."},
    {Popup, "Let's try some TRICKY MOVES with your dog when he gets the Ball!/ - Click to continue."},
    {Popup, "Remember that while holding Left-Click, your dog will stop following the Bone, and will lock "
            "straight ahead to prepare for a TRICKY MOVE!  You can use this time to make YOUR OWN precision "
            "moves.  Hold / Left-Click to give it a try!/- Press and hold Left-Click to continue."},
    {Popup,
     "You got it!  Note that while holding Left-Click, your Dog remains ready to throw whatever tricky moves "
     "you want!  Ready to try some?  This time, while holding Left-Click, move the Mouse left or right to "
     "dodge, or up or down to jump.  Go for it!/- Press and hold Left-Click to continue."},
    {Instruction, "While still holding Left-Click, move the Mouse left or right to dodge.  Give it a try!"},
    {Instruction, "While still holding Left-Click, move the Mouse up or down to jump.  Give it a try!"},
    {Instruction, "Looking good!  Now try releasing Left-Click, and hold Right-Click to make your dog walk!  "
                  "Give it a try!"},
    {Popup, "Nice moves!  You can use these moves to help catch the Ball, dodge other doggies, and explore "
            "the field!  You can practice these moves all you like, or press ESC to exit at any time./- "
            "Click to continue."},
    {Popup, " Click to start the play!  Try exploring the field on the way to the End Zone to rack up some "
            "valuable A.R.F. points!/- Click to continue."},
    {Popup, "You guided your dog to the End Zone!  6 POINTS!   Next time, try finding things to jump on, "
            "tunnels to run through, and other fun field features on your way to the End Zone!  That's where "
            "you'll find special A.R.F. Points to build up your Agility Reward Factor!/- Click to continue."},
    {Popup, "For now, let's teach your dog some TRICKY MOVES!/- Click to continue."},
    {Popup, "You guided your dog to the End Zone!  That's 6 points!   You also found places for your doggy "
            "to jump, or tunnels to run through, or other creative ways to get to the End Zone which gets "
            "you special A.R.F points!/- Click to continue"},
    {Popup, "To add your A.R.F. Points to your score, you will need to learn how to TOSS THE BALL!  For "
            "this, press ESC to select BALL TOSS at any time.  You can also continue playing to learn "
            "ADVANCED CONTROLS for your doggy!/- Click to continue."},
    {Popup, "OOPS!  Your doggy went out of bounds!  Try to keep your doggy away from the edge of the field!  "
            "It's always best to keep your doggy headed toward the top of the screen to reach the End Zone "
            "for a TOUCHDOWN!/- Click to continue."},
    {Popup, "OOPS!  Your Pass was incomplete.  Let's try that again./- Click to continue."},
    {Popup, "Be careful out there! Let's try again!/- Click to continue"},
    {Instruction, "- Click to GET READY!"},
    {Instruction, " - Click again to get the Ball!"},
    {Popup, "When your team is tossing the Ball, you are on the OFFENSIVE team!  Let's learn some basics "
            "about Offense!/- Click to continue."},
    {Popup, "The first thing you will need to do before each Ball Toss is to SELECT A PLAY!  Tossing the "
            "Ball to a dog further down the field is called a PASS PLAY.  Try selecting a Pass Play from the "
            "PLAY SELECTION MENU./- Click to continue."},
    {Popup, "Select a PASS Play!/- Click to select a pass play."},
    {Note, "Notice the colored lines for each play.  These lines show your receiving doggies' travel paths.  "
           "Select a play, or use the arrow buttons on the sides to scroll to MORE plays!"},
    {Popup, "Notice that your receiving dogs will travel on paths according to the selected play and line "
            "color!   Right-Click for a demonstration/- Click to continue."},
    {Popup, "Notice that the first receiver barks when he is ready to catch the Ball at the A catch point./- "
            "Click to continue."},
    {Popup,
     "The second receiver will bark when he is at the B catch point.  The last receiver will bark when he is "
     "at the C catch point. Try passing to the second or third receiver./- Click to continue."},
    {Popup, "Now let's take a look at RUN PLAYS!/- Click to continue."},
    {Popup, "Watch for your dogs to bark, signaling that they are open for a pass./ Left-Click to continue."},
    {Popup, "You missed all your throw opportunities!  Time to run for it!  Use the Bone to direct your QB "
            "to the end zone!/- Click to continue."},
    {Popup,
     "Run Plays let your doggies get the ball early, so they can get some quick yards or head out to the "
     "sidelines to use props!  Try selecting a Run Play from the PLAY SELECTION MENU./- Click to continue."},
    {Popup, "Select a RUN play!/- Click to select a run play!"},
    {Note, "Notice the colored lines for each play.  These lines show your receiving doggies' travel paths.  "
           "Select a play, or use the arrow buttons on the sides to scroll to MORE plays!"},
    {Popup, "Try throwing the Ball to one of your doggie receivers just as you would a Pass Play.  Notice "
            "how the doggies are much closer to you during the play!  Give it a shot!/- Click to continue."},
    {Popup, "There are many Pass and Run Plays to explore!  You can practice these plays all you like, or "
            "press ESC to exit at any time./- Click to continue."},
    {Instruction, "- Click to throw the Ball. - Give it a try!"},
    {Popup, "Watch for your dogs to bark, signaling that they are open for a pass/- Click to continue"},
    {Popup, "Watch for your dogs to bark, signaling that they are open for a pass/- Click to continue."},
    {Note, "There are 3 doggy receivers on your team, so you have 3 CHANCES to complete a toss!"},
    {Popup, "At different times during a play, each of your 3 doggy receivers bark when ready for the Ball.  "
            "Throw when a dog is ready, and he should make the catch!/- Click to continue."},
    {Popup, "A visual 'BARK' SIGNAL will appear in front of a dog that is ready to catch the Ball. When you "
            "see the bark indicator, THROW THAT Ball!/- Click to continue."},
    {Popup, "NICE TOSS!  Now that your doggy has the Ball, move the Mouse to control your Bone!  Keep the "
            "Bone toward the top of the screen to direct your dog to the End Zone./- Click to continue."},
    {Note,
     "Move the Mouse to control your Bone.  Aim the Bone toward the top of the screen to direct your dog to "
     "the End Zone, or hold Left-Click to let your dog take over and do what he thinks is best!"},
    {Popup, "Remember, while holding Left-Click, your dog will stop chasing the Dog Bone.  This allows you "
            "to move your Mouse to make your doggy dodge and jump./- Click to continue."},
    {Note, "Try exploring the field for A.R.F. Points, or keep your doggy headed toward the top of the "
           "screen to score a TOUCHDOWN!"},
    {Popup, "Now let's try playing when there is a team on Defense!  Select your Offensive play./- Click to "
            "continue."},
    {Popup, "Before you throw the Ball, notice the YELLOW LINE on the field, just behind the Defensive "
            "team./- Click to continue."},
    {Popup, "Each play on Offense is called a 'DOWN', starting with 'First Down'./- Click to continue."},
    {Popup, "You have 4 chances to get the Ball PAST THE YELLOW LINE for the next First Down. The Defense "
            "will try to stop you from getting there!/- Click to continue."},
    {Popup, "Let's see if you can get the Ball past the yellow First Down Line.  Give it your best shot!/- "
            "Click to continue."},
    {Popup,
     "Click to start the Ball Marker moving on the meter.  Try it now!/- Click to start the Ball Marker."},
    {Popup, "Click again to STOP the Ball Marker.  Try and stop the Ball Marker AT THE RED LINE for a "
            "well-aimed kick!  Give it a shot!/- Click to stop the Ball Marker."},
    {Popup,
     "Move the Mouse UP QUICKLY to kick the Ball.  Go for it!/- Move the Mouse UP QUICKLY to continue."},
    {Popup, "Now it's time for the other team to play Offense, and for YOU to play DEFENSE! First, you need "
            "to kick the Ball to the other team./- Click to continue."},
    {Popup, "Select a KICKOFF play!/- Click to select a kick play!"},
    {Popup, " Click to START the Ball Marker moving.  Try it now!/- Click to start the Ball Marker."},
    {Popup, "Try and stop the Ball Marker AT THE RED LINE for a well-aimed kick!  Try it now!/- Click to "
            "stop the Ball Marker."},
    {Popup,
     "Move the Mouse UP QUICKLY to kick the Ball.  Go for it!/- Move the Mouse UP QUICKLY to continue."},
    {Popup,
     "Now it's your turn to stop the other team from moving the Ball down the field!/- Click to continue."},
    {Popup, "Now it's your turn to choose a Defensive play.  See if you can guess which play will be the "
            "best one to stop the other team!/- Select a Play!"},
    {Popup,
     "When your opponent completes a pass, try to tackle the dog who has the Ball!  When close to him, HOLD "
     "Left-Click to lock on to him, then move the Mouse any direction to tackle!/- Click to continue."},
    {Note, "BLAH"},
    {Popup, "You have 3 more chances!  Let's do it!/- Click to continue."},
    {Popup, "You have 2 more chances!  You can make it!/- Click to continue."},
    {Popup, "Last chance!  If you don't make it, the other team gets the Ball... AND your A.R.F. Points!/- "
            "Click to continue."},
    {Popup, "You did it!  Every time you get past the First Down Line, you get 4 MORE CHANCES to get the "
            "NEXT First Down!  Let's see how far you can go!/- Click to continue."},
    {Note, "Great Job!  Now let's learn how to KICK FOR A.R.F. POINTS!  Select 'Just For Kicks!'."},
    {Note, "Now select 'Nail That Kick!'."},
    {Popup, "The other team needs to get the Ball past the First Down Line!  Try to stop them!/- Click to "
            "continue."},
    {Popup,
     "Holding Left-Click can be very handy on defense, too.  Holding Left-Click at the start of a play will "
     "make your dog automatically go into the best defensive behavior.  Try it!/- Click to continue."},
    {Popup, "Holding Left-Click will also make your defensive dog automatically pursue the Ballcarrier. Give "
            "it a try./- Click to continue."},
    {Popup, "Doing great!  The other team has 3 more chances!  You can stop them!/- Click to continue."},
    {Popup, "They have 2 more chances!  Hold them back!/- Click to continue."},
    {Popup, "It's their LAST CHANCE!  Stop them here, and YOU GET THE Ball!/- Click to continue."},
    {Popup,
     "Couldn't stop them this time, huh?  Every time they pass the First Down Line they get 4 more chances "
     "to move the Ball!  Let's see if you can stop them from scoring a Touchdown!/- Click to continue."},
    {Popup, "You may find it helpful to hold down Right-Click to walk your dog until you know which dog is "
            "going to catch the Ball!  And if you are not close to the Ball carrier, you can press the Space "
            "Bar to get close to the action!/- Click to continue."},
    {Popup, "GREAT JOB!  You stopped them from reaching the First Down Line!  You're getting pretty good at "
            "playing Defense!  You can continue practicing against the other team all you like, or press ESC "
            "to exit./- Click to continue."},
    {Popup, "A good defense takes practice! You can continue practicing against the other team all you like, "
            "or press ESC to exit./- Click to continue."},
    {Popup, "Now let's learn how to CONTROL THE DOGS' HANDLER, the Quarterback!/- Click to continue."},
    {Popup, "When your Handler has the Ball, keep the Mouse still to keep your Handler standing still. Give "
            "it a try!/- Click to continue."},
    {Popup, "That's it! Now try moving the Mouse down to make your Handler move backward!/- Move the Mouse "
            "Down to continue."},
    {Popup, "Looking Good! Now try moving the Mouse left or right to make your Handler move side to side!/- "
            "Move the Mouse Left or Right to continue."},
    {Popup, "Move the Mouse up to make your Handler move forward!/- Move the Mouse Up to continue."},
    {Popup, "Finally, your Handler will RUN with the Ball if you keep moving forward or if you have no open "
            "doggy receivers!/- Click to continue."},
    {Popup, "You got it! Now that you know how to control the Handler, you know it all! The tricky part of "
            "controlling the Handler is watching out for your own dogs!/- Click to continue."},
    {Popup, "Try practicing on your own with as many plays as you like./- Click to continue."},
    {Popup, "Let's try again./- Click to continue."},
    {Popup, "Let's practice sit movement./- Click to continue."},
    {Popup, "That's it! You're ready to play! If you'd like to get in some practice against another team, "
            "Click. Otherwise, press ESC to return to the Practice Menu./- Click to continue."},
    {Popup, "Let's sit full practice./- Click to continue."},
}};
// A text's number is also used as the situation of the practice: the lesson script compares
// GetSituation() directly with a text. Both ranges must therefore have the same length, and a text
// added to only one of them stops the build here. Only the two counts are compared. Rows in the
// wrong order pass, and so does a table with too few rows, since the compiler fills the end of the
// array with empty texts.
static_assert(NUM_PRACTICE_TEXTS == Practice::NUM_SITUATIONS);

// The limit that WrapText gets for a line. It is the same for each text, whatever its prompt kind,
// and it applies to the wording after the colour has been put in, not to the wording as it stands
// in the table.
constexpr float LINE_WIDTH = 56.0f;

// One spelling of the placeholder with its substitutes. They are written in the same letter case
// as the placeholder, so that the new word suits its surroundings: for controller 1, "MAUVE Bone"
// becomes "RED Bone" and "Mauve Circle" becomes "Red Circle".
struct ColorWord
{
    // Found wherever these letters stand, even inside a longer word. It must be neither empty nor
    // part of one of its own substitutes: the search would then succeed again after every
    // replacement, and the loop in NameColor would never end.
    std::string_view kPlaceholder;
    // Indexed by the controller number, so 0 to 3 are valid. The lookup uses at(), which throws
    // std::out_of_range for anything else; a negative number turns into a huge unsigned index and
    // is refused as well. A fifth controller needs a larger array and a fifth colour in all three
    // rows, since a forgotten entry would be an empty word.
    std::array<std::string_view, 4> akByController;
};

// The search tells upper from lower case, so each spelling needs its own row: "mauve" is not found
// in "Mauve". The order of the rows is free, because no spelling or colour contains another row's
// placeholder. The columns have to agree, however: controller 2 is yellow in all three rows, and a
// change in one row alone would give the same user two colours.
constexpr ColorWord COLOR_WORDS[] = {
    {"mauve", {"blue", "red", "yellow", "purple"}},
    {"Mauve", {"Blue", "Red", "Yellow", "Purple"}},
    {"MAUVE", {"BLUE", "RED", "YELLOW", "PURPLE"}},
};

// Takes the string by value, so it edits a copy of its own and hands that back. A text without the
// placeholder returns unchanged, and the controller number is then never looked at. A wrong number
// thus shows up only with a text that names the colour: controller 7 passes with "Let's try
// again." but throws with "Mauve Bone".
std::string NameColor(std::string kText, int iController)
{
    for (const ColorWord& kWord : COLOR_WORDS)
    {
        // The condition both searches and tests: uiAt receives the position found, or npos, which
        // ends the loop. The search starts from the front each time, because a replacement may
        // change the length of the string and move what follows. With controller 2, "a MAUVE Bone"
        // matches at position 2, the five letters become the six of "YELLOW", and the next search
        // over "a YELLOW Bone" finds nothing.
        for (size_t uiAt; (uiAt = kText.find(kWord.kPlaceholder)) != std::string::npos;)
            kText.replace(uiAt, kWord.kPlaceholder.size(), kWord.akByController.at(iController));
    }
    return kText;
}
} // namespace

// Expects a text number below NUM_PRACTICE_TEXTS and, for texts that name the colour, a controller
// from 0 to 3. Both lookups are checked, so a number outside these ranges ends in an exception and
// no message is returned, rather than in a read beyond a table.
PracticeMessage ComposePracticeText(PracticeText eText, int iController)
{
    PracticeMessage kMessage;
    // Refers to the constant row without copying it. The count NUM_PRACTICE_TEXTS is itself no
    // valid text: at() refuses it like any larger number.
    const TextRow& kRow = TEXTS.at(eText);
    kMessage.ePrompt = kRow.ePrompt;
    // The colour goes in first. "Mauve" has five letters, "Red" three and "Yellow" six, so line
    // breaks chosen for the placeholder could be wrong for the word that is shown. The explicit
    // std::string makes the copy that NameColor may edit, as the literal in the table cannot be
    // changed. The "/" marks are still in the string at this point, because NameColor leaves them
    // alone.
    WrapText(NameColor(std::string(kRow.kText), iController), LINE_WIDTH, kMessage.akLines,
             TextOverflow::LoseTail);
    return kMessage;
}
