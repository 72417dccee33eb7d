#include "EffectParticle.h"

#include "Misc.h"

#include <cmath>

using namespace engine;

EffectParticle* EffectParticle::create(ParticleType type, bool)
{
    auto* particle = new EffectParticle();
    particle->m_type = type;
    if (!particle->init())
    {
        delete particle;
        return nullptr;
    }
    particle->autorelease();
    return particle;
}

bool EffectParticle::init()
{
    if (!Node::init())
        return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    preloadSprites();
    return true;
}

void EffectParticle::preloadSprites()
{
    m_sprite = Sprite::createWithSpriteFrameName(kFrame);
    if (m_sprite)
        addChild(m_sprite);
}

Size EffectParticle::getSize() const
{
    return m_sprite ? m_sprite->getContentSize() : getContentSize();
}

void EffectParticle::reset()
{
    m_swayTimer = 0.0f;
    m_swayPeriod = Misc::getNextFloat(2.0f, 5.0f);
    m_swaySign = Misc::getNextFloatSign();
}

void EffectParticle::refresh(float dt)
{
    if (!m_sprite)
        return;
    m_depth += m_velocity.z * dt;
    m_swayTimer += dt;
    if (m_swayTimer >= m_swayPeriod)
    {
        m_swayTimer = 0.0f;
        m_swayPeriod = Misc::getNextFloat(2.0f, 5.0f);
        m_swaySign = -m_swaySign;
    }
    m_field.x += m_swaySign * m_velocity.x * dt;
    m_field.y += m_velocity.y * dt;
    if (m_depth != 0.0f)
        setPosition(m_field.x * 200.0f / m_depth, m_field.y * 200.0f / m_depth);
    m_angles.x += m_spin * dt;
    m_angles.y += m_spin * dt;
    m_angles.z += m_spin * dt;
    // The engine turns nodes in the screen's plane only: the turn about the screen's normal is the node's
    // rotation, and the turns about the other two axes foreshorten the flake's picture as they would in 3D.
    setRotation(m_angles.z);
    constexpr float kDegrees = 3.14159265f / 180.0f;
    m_sprite->setScale(std::cos(m_angles.y * kDegrees), std::cos(m_angles.x * kDegrees));
}
