// The physics world a scene may own; it holds settings only (no bodies are simulated).
#pragma once

#include "engine/Types.h"

namespace engine
{

/// Physics settings of a scene. The game creates one with its main scene but simulates no bodies, so only the
/// settings are kept.
class PhysicsWorld
{
public:
    /// Steps per second of the fixed update.
    void setFixedUpdateRate(int rate) { _fixedUpdateRate = rate; }
    int getFixedUpdateRate() const { return _fixedUpdateRate; }
    void setGravity(const Vec2& gravity) { _gravity = gravity; }
    Vec2 getGravity() const { return _gravity; }
    void setSpeed(float speed) { _speed = speed; }
    float getSpeed() const { return _speed; }

private:
    int _fixedUpdateRate = 0;
    Vec2 _gravity{0.0f, -98.0f};
    float _speed = 1.0f;
};

} // namespace engine
