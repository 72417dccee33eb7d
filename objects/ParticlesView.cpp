/*
 * Runs a fixed pool of particles through load, start, refresh and restart, while subclasses supply
 * the random values (draw) and the ageing (step). load makes the sprites once and restart reuses
 * them. start does not clear `finished`, so an emitter that has played out needs restart before it
 * can run again.
 */
#include "ParticlesView.h"

#include "engine/Sprite.h"

#include <algorithm>

// `count` is declared before m_particles, so it is already clamped when it sizes the vector.
ParticlesView::ParticlesView(int requested, int maxCount, float spreadX, float spreadY, const char* image)
    : count(std::clamp(requested, 0, maxCount)), spreadX(spreadX), spreadY(spreadY),
      m_particles(static_cast<size_t>(count)), m_image(image)
{
    setBatchedDrawing(true); // its particles are many small sprites of one image: drawn together
}

ParticlesView::~ParticlesView()
{
    term();
}

void ParticlesView::term() {}

void ParticlesView::start()
{
    setVisible(true);
    running = true;
}

bool ParticlesView::load()
{
    for (int i = 0; i < count; ++i)
    {
        Particle& p = m_particles[static_cast<size_t>(i)];
        if (p.sprite)
        {
            continue; // loaded already
        }
        p.sprite = engine::Sprite::create(m_image);
        if (!p.sprite)
        {
            return false;
        }
        draw(p);
        addChild(p.sprite);
    }
    return true;
}

void ParticlesView::restart()
{
    for (int i = 0; i < count; ++i)
    {
        Particle& p = m_particles[static_cast<size_t>(i)];
        if (p.sprite)
        {
            draw(p);
            // step leaves a dead particle at opacity 0, and draw does not touch the opacity.
            p.sprite->setOpacity(255);
        }
    }
    running = false;
    finished = false;
}

void ParticlesView::refresh(float dt)
{
    if (!running || finished)
    {
        return;
    }
    // Any live particle clears this again, even one that dies in this very step, so `finished`
    // turns true one refresh after the last death.
    finished = true;
    for (Particle& p : m_particles)
    {
        if (!p.live || !p.sprite)
        {
            continue;
        }
        p.sprite->setVisible(true);
        p.sprite->setPosition(p.sprite->getPosition() + engine::Vec2(dt * p.vx, dt * p.vy));
        step(p, dt);
        finished = false;
    }
}

engine::Sprite* ParticlesView::getParticle(int i) const
{
    return i >= 0 && i < count ? m_particles[static_cast<size_t>(i)].sprite : nullptr;
}

bool ParticlesView::isLive(int i) const
{
    return i >= 0 && i < count && m_particles[static_cast<size_t>(i)].live;
}
