#include "ParticlesCrashView.h"

#include "Misc.h"
#include "ObjectCreate.h"

#include "engine/Sprite.h"

ParticlesCrashView::ParticlesCrashView(int count, float spreadX, float spreadY)
    : ParticlesView(count, kMaxCount, spreadX, spreadY)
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

bool ParticlesCrashView::load()
{
    for (int i = 0; i < count; ++i)
    {
        Particle& p = m_particles[static_cast<size_t>(i)];
        if (p.sprite)
        {
            continue; // loaded already
        }
        p.sprite = engine::Sprite::create(kImage);
        if (!p.sprite)
        {
            return false;
        }
        draw(p);
        addChild(p.sprite);
    }
    return true;
}

void ParticlesCrashView::restart()
{
    for (int i = 0; i < count; ++i)
    {
        Particle& p = m_particles[static_cast<size_t>(i)];
        if (p.sprite)
        {
            draw(p);
            p.sprite->setOpacity(255);
        }
    }
    running = false;
    finished = false;
}

void ParticlesCrashView::refresh(float dt)
{
    if (!running || finished)
    {
        return;
    }
    finished = true;
    for (int i = 0; i < count; ++i)
    {
        Particle& p = m_particles[static_cast<size_t>(i)];
        if (!p.live || !p.sprite)
        {
            continue;
        }
        p.sprite->setVisible(true);
        p.sprite->setPosition(p.sprite->getPosition() + engine::Vec2(dt * p.vx, dt * p.vy));
        const float scale = p.sprite->getScale() + dt * p.scaleSpeed;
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
        finished = false;
    }
}

engine::Sprite* ParticlesCrashView::getParticle(int i) const
{
    return i >= 0 && i < count ? m_particles[static_cast<size_t>(i)].sprite : nullptr;
}

bool ParticlesCrashView::isLive(int i) const
{
    return i >= 0 && i < count && m_particles[static_cast<size_t>(i)].live;
}
