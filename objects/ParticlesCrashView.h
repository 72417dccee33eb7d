// Grey smoke and debris that drift apart and shrink away where an object was destroyed.
#pragma once

#include "ParticlesView.h"

#include <array>

namespace engine
{
class Sprite;
}

/// Up to 20 grey particles of "gfx/particles/particle_crash.png" that drift at 10 to 50 points per second and
/// shrink away at full opacity (gone after about 0.35 s to 0.95 s).
class ParticlesCrashView : public ParticlesView
{
public:
    static constexpr int kMaxCount = 20;
    static constexpr const char* kImage = "gfx/particles/particle_crash.png";

    /// Two-phase creation; `count` is clamped to 0..20. Not loaded: the owner calls `load`. Null on failure.
    static ParticlesCrashView* create(int count, float spreadX, float spreadY);
    bool init() override;

    bool load() override;
    void restart() override;
    void refresh(float dt) override;

    /// The sprite of particle `i` (null before `load` or outside 0..count-1), for the tests and the owners.
    engine::Sprite* getParticle(int i) const;
    /// Whether particle `i` is still live.
    bool isLive(int i) const;

    ParticlesCrashView(int count, float spreadX, float spreadY);

private:
    struct Particle
    {
        engine::Sprite* sprite = nullptr; ///< child of the emitter
        float vx = 0.0f;
        float vy = 0.0f;
        bool live = false;
        float scaleSpeed = 0.0f; ///< negative, scale units per second
        int fadeStep = 0;        ///< opacity units per frame (drawn, unused by the crash update)
    };
    void draw(Particle& p);

    std::array<Particle, kMaxCount> m_particles{};
};
