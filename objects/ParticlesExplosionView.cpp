/*
 * Supplies the sparks of an explosion to the shared emitter loop: draw rolls colour, place and
 * speed when the base loads or restarts a particle, and step, called by the base once the particle
 * has moved, takes a fixed amount of opacity per call until it dies.
 */
#include "ParticlesExplosionView.h"

#include "Misc.h"
#include "ObjectCreate.h"

#include "engine/Sprite.h"

ParticlesExplosionView::ParticlesExplosionView(int count, float spreadX, float spreadY)
    : ParticlesView(count, kMaxCount, spreadX, spreadY, kImage)
{
}

ParticlesExplosionView* ParticlesExplosionView::create(int count, float spreadX, float spreadY)
{
    return createWithArgs<ParticlesExplosionView>(count, spreadX, spreadY);
}

bool ParticlesExplosionView::init()
{
    return Node::init();
}

void ParticlesExplosionView::draw(Particle& p)
{
    p.sprite->setScale(Misc::getNextFloat(0.5f, 0.8f));
    const auto bright = static_cast<uint8_t>(Misc::getNextInt(100, 255));
    const int tone = Misc::getNextInt(1, 5);
    // Tones 1 to 3 give red, higher ones yellow, which is red and green at equal strength.
    p.sprite->setColor(tone <= 3 ? engine::Color3B(bright, 0, 0) : engine::Color3B(bright, bright, 0));
    p.live = true;
    p.scaleSpeed = -Misc::getNextFloat(1.0f, 1.5f);
    p.fadeStep = Misc::getNextInt(10, 15);
    const float x = Misc::getNextFloatSign() * Misc::getNextFloat(0.0f, spreadX);
    const float y = Misc::getNextFloatSign() * Misc::getNextFloat(0.0f, spreadY);
    p.sprite->setPosition(x, y);
    p.vx = Misc::getNextFloatSign() * Misc::getNextFloat(60.0f, 90.0f);
    p.vy = Misc::getNextFloatSign() * Misc::getNextFloat(60.0f, 90.0f);
    p.sprite->setVisible(false);
}

void ParticlesExplosionView::step(Particle& p, float dt)
{
    // Worked out as an int, since the result can go below zero: with a step of 10 the 26th call
    // gives 5 - 10 = -5, which a uint8_t would wrap to 251.
    int opacity = static_cast<int>(p.sprite->getOpacity()) - p.fadeStep;
    if (opacity <= 0)
    {
        p.live = false;
        opacity = 0;
    }
    p.sprite->setOpacity(static_cast<uint8_t>(opacity));
    if (p.sprite->getScale() + dt * p.scaleSpeed <= 0.01f)
    {
        p.live = false;
        p.sprite->setOpacity(0);
    }
}

int ParticlesExplosionView::getFadeStep(int i) const
{
    return i >= 0 && i < count ? m_particles[static_cast<size_t>(i)].fadeStep : 0;
}
