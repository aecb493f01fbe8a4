// Takes the practice lessons as a person does: reads each text once it is typed out, at a person's pace, and
// then does what it says, holding and moving for as long as a person would. Where a text leaves the user to
// play, the bot plays.
#pragma once

#include "drive/players/Bot.h"
#include "match/practice/PracticeText.h"

namespace drive
{

bool IsPracticeTextTyping();

class Pupil : public Player
{
public:
    explicit Pupil(unsigned seed) : m_bot(seed) {}

    void Act(Hand& hand) override;

private:
    /// What a text asks for. It still holds once the text has gone.
    enum class Task
    {
        Play,
        MoveBone,
        HoldButton,
        Dodge,
        Jump,
        Walk,
        StandStill,
        LeanBack,
        LeanSideways,
        LeanForward
    };

    static Task GetTask(PracticeText text);
    /// The play-select button that a text names, if it names one.
    static const char* GetNamedButton(PracticeText text);
    /// False for a text that goes away by itself, or when its task is done.
    static bool WantsClick(PracticeText text);
    /// How long a person takes to read a text, and to begin to do what it says.
    static int GetReadingFrames(PracticeText text);
    void Dismiss(Hand& hand);
    /// Clicks the button that the text named, while it is on the screen. False when it is not.
    bool PressNamedButton(Hand& hand) const;
    void DoTask(Hand& hand);
    void Flick(Hand& hand, engine::Point flick) const;
    void Lean(Hand& hand, engine::Point lean);

    Bot m_bot;
    PracticeText m_text = SAY_NOTHING;
    Task m_task = Task::Play;
    const char* m_namedButton = nullptr;
    int m_frame = 0;            ///< since the text was read, or went away
    int m_readingFrames = 0;    ///< still to read, once the text is typed out
    engine::Point m_lean{0, 0}; ///< how far the mouse is from where the quarterback stands still
};

} // namespace drive
