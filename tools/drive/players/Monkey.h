// Moves, clicks and presses keys at random, in a match or in the menus.
#pragma once

#include "drive/players/Player.h"

#include <random>

namespace drive
{

class Monkey : public Player
{
public:
    explicit Monkey(unsigned seed) : m_random(seed) {}

    void Act(Hand& hand) override;
    bool MayDawdle() const override { return true; }

private:
    int Below(int count) { return static_cast<int>(m_random() % count); }
    bool OnceIn(int frames) { return Below(frames) == 0; }
    void ChooseTarget();

    std::mt19937 m_random;
    engine::Point m_target{0, 0};
    int m_speed = 1;
};

} // namespace drive
