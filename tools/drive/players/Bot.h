// Plays one side as a person would: it looks at the game, and acts with the mouse and the keyboard alone.
#pragma once

#include "drive/harness/GameView.h"
#include "drive/players/Player.h"

#include <random>
#include <span>

class Character;
class TeamManager;

namespace drive
{

class Bot : public Player
{
public:
    explicit Bot(unsigned seed) : m_random(seed) {}

    void Act(Hand& hand) override;

private:
    /// A flick of the mouse with the left button held: a juke, a jump or a tackle.
    struct Gesture
    {
        engine::Point flick{0, 0};
        int frame = 0;
    };

    int Below(int count) { return static_cast<int>(m_random() % count); }
    /// Brings the pointer there over some frames and clicks. True in the frame of the click.
    bool ClickAt(engine::Point pixel);
    void Click();

    // Screens and the time before the snap (Bot.cpp).
    bool AnswerScreens();
    void ClickOneOf(std::span<const ScreenButton> buttons);
    void CallPlay(const TeamManager& team);
    void PlanPlay();
    bool OpenPanel();
    void UsePanel(const TeamManager& team);
    void Kick();

    // The running play (BotPlay.cpp).
    void Play(const TeamManager& team);
    void LookForReceiver(const TeamManager& team, const Character& quarterback);
    void Carry(const Character& runner);
    void Chase(const TeamManager& team, const Character& chaser, const Character& carrier);
    void SteerTo(const engine::Vec3& point);
    void BeginGesture(engine::Point flick);
    void ContinueGesture();

    std::mt19937 m_random;
    Hand* m_hand = nullptr;
    int m_restFrames = 0;     ///< a moment after each click, for the game to answer
    int m_moveCooldown = 0;   ///< frames until the next gesture or change of dog
    unsigned m_choice = 0;    ///< picks among buttons; drawn anew after each click
    std::string m_panel;      ///< the label of the panel to open before this snap, if any
    int m_barksToWaitFor = 1; ///< before a throw, unless somebody is open
    int m_barksHeard = 0;
    const Character* m_lastBarker = nullptr;
    std::optional<float> m_lastMeterValue;
    std::optional<Gesture> m_gesture;
};

} // namespace drive
