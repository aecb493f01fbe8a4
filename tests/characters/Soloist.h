// A match that stands still on the line while a test steps one character by hand.
#pragma once

#include "behaviors/DynamicBehavior.h"
#include "characters/animation/AnimationStateMachine.h"
#include "core/framework/MessageDispatcher.h"
#include "support/MatchFixture.h"

class Soloist : public MatchFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LineUp());
        ASSERT_TRUE(RunUntil([] { return !Play().HasStateChanged(); }));
        m_clock = World().GetGameClock();
        m_dog = &DogAt(PlayerPosition::WR1);
        m_dog->ResetToStart(false);
        m_start = m_dog->GetPosition();
        Place(*m_dog, m_start, engine::UNIT_Z);
        MessageDispatcher::ClearAll();
    }

    /// One frame of a character, without a collision test.
    void StepAlone(Character& character)
    {
        m_clock += STEP;
        MessageDispatcher::SwapLists();
        character.PreUpdate(m_clock, STEP);
        character.Update(m_clock, STEP);
    }

    void RunFor(float seconds)
    {
        for (long frame = std::lround(seconds / STEP); frame > 0; --frame)
            StepAlone(*m_dog);
    }

    void SetRunning(float speed)
    {
        m_dog->GetAnimMachine()->ForceState(m_dog->GetAnimMachine()->GetStateByName("DogRunning"));
        m_dog->SetSpeed(speed);
        StepAlone(*m_dog);
    }

    Dog* m_dog = nullptr;
    Vec3 m_start{0.0f};
    float m_clock = 0.0f;
};

/// A fixture whose match is played on the named field, started before the fixture's own set-up lines up.
template <class Base, const char* pszField>
class OnField : public Base
{
protected:
    void SetUp() override
    {
        drive::MatchSetup setup = Base::PlainSetup();
        setup.field = pszField;
        ASSERT_NO_FATAL_FAILURE(Base::StartMatch(setup));
        Base::SetUp();
    }
};
