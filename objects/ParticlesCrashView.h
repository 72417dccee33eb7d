// Grey smoke and debris that drift apart and shrink away where an object was destroyed.
#pragma once

#include "ParticlesView.h"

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

    ParticlesCrashView(int count, float spreadX, float spreadY);

private:
    void draw(Particle& p) override;
    void step(Particle& p, float dt) override;
};
