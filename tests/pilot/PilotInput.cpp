/*
 * Turns the test's steering and taps into an input device's vector, press and release.
 */
#include "PilotInput.h"

#include <algorithm>

PilotInput* PilotInput::create(const engine::Rect& screenRect)
{
    auto* input = new PilotInput(screenRect);
    if (!input->init())
    {
        delete input;
        return nullptr;
    }
    input->autorelease();
    return input;
}

void PilotInput::steer(const engine::Vec2& v)
{
    m_velocity = engine::Vec2(std::clamp(v.x, -1.0f, 1.0f), std::clamp(v.y, -1.0f, 1.0f));
    // Stays set for a zero vector too: a centred stick still steers.
    m_active = true;
}

void PilotInput::tap()
{
    ++m_taps;
    press();
    release();
}
