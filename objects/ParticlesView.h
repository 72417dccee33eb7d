// The base of the small particle emitters that destroyed map objects show.
#pragma once

#include "engine/Node.h"

#include <vector>

namespace engine
{
class Sprite;
}

/// A node holding a fixed number of particle sprites. It is built hidden when its object loads (`load`), started
/// when the object crashes (`start`), advanced every frame by its object (`refresh`) and put back to its loaded,
/// stopped state when the object restarts (`restart`). Every value of a particle is random within fixed ranges;
/// the owner chooses only the number of particles and the spread of their starting points.
class ParticlesView : public engine::Node
{
public:
    ~ParticlesView() override;

    /// Does nothing; the destructor calls it.
    virtual void term();
    /// Builds the particles, hidden. False when a particle's picture cannot be made.
    virtual bool load();
    /// Redraws every particle's values, hides them and stops the emitter (not running, not finished).
    virtual void restart();
    /// Advances the live particles by `dt` seconds; nothing unless running and not finished.
    virtual void refresh(float dt);

    /// The sprite of particle `i` (null before `load` or outside 0..count-1), for the tests and the owners.
    engine::Sprite* getParticle(int i) const;
    /// Whether particle `i` is still live.
    bool isLive(int i) const;

    /// Shows the emitter and sets `running`: what an object does to it when it crashes.
    void start();

    /// The emitter has been started.
    bool running = false;
    /// Number of particles, clamped by the subclass constructor.
    int count = 0;
    /// The last refresh found no live particle; the emitter does nothing more until `restart`.
    bool finished = false;
    /// Particles start at a random offset of up to +/- spreadX, +/- spreadY from the emitter's origin.
    float spreadX = 0.0f;
    float spreadY = 0.0f;

protected:
    struct Particle
    {
        engine::Sprite* sprite = nullptr; ///< child of the emitter
        float vx = 0.0f;
        float vy = 0.0f;
        bool live = false;
        float scaleSpeed = 0.0f; ///< negative, scale units per second
        int fadeStep = 0;        ///< opacity units per frame
    };

    /// `image` names every particle's picture.
    ParticlesView(int count, int maxCount, float spreadX, float spreadY, const char* image);
    /// Draws a particle's random values and places it, hidden and live.
    virtual void draw(Particle& p) = 0;
    /// Moves a shown live particle on by `dt` seconds; it may end its life.
    virtual void step(Particle& p, float dt) = 0;

    std::vector<Particle> m_particles; ///< `count` of them

private:
    const char* m_image;
};
