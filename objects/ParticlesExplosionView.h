// Red and yellow sparks that fly apart and fade out where an object blew up.
#pragma once

#include "ParticlesView.h"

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

    /// The opacity units particle `i` loses per frame.
    int getFadeStep(int i) const;

    ParticlesExplosionView(int count, float spreadX, float spreadY);

private:
    void draw(Particle& p) override;
    void step(Particle& p, float dt) override;
};
