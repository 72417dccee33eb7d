/*
 * Gives the shared emitter loop its grey smoke: draw rolls a particle's random start values when
 * the base loads or restarts it, and step, called by the base once the particle has moved, shrinks
 * it until it dies.
 */
#include "ParticlesCrashView.h"

#include "Misc.h"
#include "ObjectCreate.h"

#include "engine/Sprite.h"

ParticlesCrashView::ParticlesCrashView(int count, float spreadX, float spreadY)
    : ParticlesView(count, kMaxCount, spreadX, spreadY, kImage)
{
}

ParticlesCrashView* ParticlesCrashView::create(int count, float spreadX, float spreadY)
{
    return createWithArgs<ParticlesCrashView>(count, spreadX, spreadY);
}

bool ParticlesCrashView::init()
{
    return Node::init();
}

void ParticlesCrashView::draw(Particle& p)
{
    p.sprite->setScale(Misc::getNextFloat(0.8f, 1.3f));
    const auto grey = static_cast<uint8_t>(Misc::getNextInt(100, 255));
    p.sprite->setColor(engine::Color3B(grey, grey, grey));
    p.vx = Misc::getNextFloatSign() * Misc::getNextFloat(10.0f, 50.0f);
    p.vy = Misc::getNextFloatSign() * Misc::getNextFloat(10.0f, 50.0f);
    p.live = true;
    p.scaleSpeed = -Misc::getNextFloat(1.4f, 2.3f);
    p.fadeStep = Misc::getNextInt(5, 20);
    const float x = Misc::getNextFloatSign() * Misc::getNextFloat(0.0f, spreadX);
    const float y = Misc::getNextFloatSign() * Misc::getNextFloat(0.0f, spreadY);
    p.sprite->setPosition(x, y);
    p.sprite->setVisible(false);
}

void ParticlesCrashView::step(Particle& p, float dt)
{
    const float scale = p.sprite->getScale() + dt * p.scaleSpeed;
    // The test comes before the new scale is set, so a long frame never gives a negative, mirrored
    // scale. From 0.8 at -2.0 per second a particle ends after about 0.4 s.
    if (scale <= 0.01f)
    {
        p.live = false;
        p.sprite->setOpacity(0);
        p.sprite->setScale(1.0f);
    }
    else
    {
        p.sprite->setScale(scale);
    }
}

