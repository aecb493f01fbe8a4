// The ball that every team plays with: it falls under gravity, points along its path, and bends a pass a
// little toward the receiver.
#pragma once

#include "world/Ball.h"

class Football : public Ball
{
public:
    static constexpr float GRAVITY = 980.0f;

    using Ball::Ball;

    bool Initialize(const engine::Transform& kPlacement) override;

protected:
    void FlightStep(float fStep) override;
    void Integrate(float fClock, float fStep) override;

private:
    void HomeInOnReceiver(const Character& kReceiver, float fStep);
    float FindCatchHeight(const Character& kReceiver) const;
    void DriftAwayFromQuarterback();
};
