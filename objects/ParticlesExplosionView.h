// Red and yellow sparks that fly apart and fade out where an object blew up.
#pragma once

#include "ParticlesView.h"

#include <array>

namespace engine
{
class Sprite;
}

/// Up to 25 red or yellow particles of "gfx/particles/particle_explosion.png" that fly apart at 60 to 90 points
/// per second and fade by 10 to 14 opacity units every frame (gone after 19 to 26 frames).
class ParticlesExplosionView : public ParticlesView
{
public:
    static constexpr int kMaxCount = 25;
    static constexpr const char* kImage = "gfx/particles/particle_explosion.png";

    /// Two-phase creation; `count` is clamped to 0..25. Not loaded: the owner calls `load`. Null on failure.
    static ParticlesExplosionView* create(int count, float spreadX, float spreadY);
    bool init() override;

    bool load() override;
    void restart() override;
    void refresh(float dt) override;

    /// The sprite of particle `i` (null before `load` or outside 0..count-1).
    engine::Sprite* getParticle(int i) const;
    /// Whether particle `i` is still live.
    bool isLive(int i) const;
    /// The opacity units particle `i` loses per frame.
    int getFadeStep(int i) const;

    ParticlesExplosionView(int count, float spreadX, float spreadY);

private:
    struct Particle
    {
        engine::Sprite* sprite = nullptr; ///< child of the emitter
        float vx = 0.0f;
        float vy = 0.0f;
        bool live = false;
        float scaleSpeed = 0.0f; ///< negative, scale units per second
        int fadeStep = 0;        ///< opacity units per frame
    };
    void draw(Particle& p);

    std::array<Particle, kMaxCount> m_particles{};
};
