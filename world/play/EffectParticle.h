// One snow flake of the perspective snow field.
#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Types.h"

/// A point in the field's space: sideways, vertical and depth.
struct FieldPoint
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

/// A flake that moves in three dimensions, sways from side to side and spins. The snow field places it; the
/// flake projects its field position onto the screen by 200 / depth each frame. A flake whose sprite could not
/// be made never moves by itself.
class EffectParticle : public engine::Node
{
public:
    /// The kind of a flake; every flake is created with kind 1 and the look does not depend on it.
    enum ParticleType : int
    {
        Snow = 1,
    };

    /// Two-phase creation; autoreleased, null when init fails. `flag` changes nothing.
    static EffectParticle* create(ParticleType type, bool flag);
    /// Plain node init, cascading colour and opacity, then the flake's sprite (`preloadSprites`).
    bool init() override;
    /// Does nothing.
    void term() {}

    /// A new sway: timer 0, period in [2, 5) seconds, a random side.
    void reset();
    /// One frame: depth, sway, field position, screen position and spin; nothing without a sprite.
    void refresh(float dt);
    /// The sprite's content size, or the node's own without a sprite.
    engine::Size getSize() const;

    void setParticleType(ParticleType type) { m_type = type; }
    ParticleType getParticleType() const { return m_type; }
    /// (sideways speed, vertical speed, depth speed) in points per second.
    void setVelocity(const FieldPoint& velocity) { m_velocity = velocity; }
    const FieldPoint& getVelocity() const { return m_velocity; }
    /// Degrees per second about each of the three axes.
    void setSpin(float spin) { m_spin = spin; }
    float getSpin() const { return m_spin; }
    void setDepth(float depth) { m_depth = depth; }
    float getDepth() const { return m_depth; }
    void setFieldPosition(const FieldPoint& position) { m_field = position; }
    const FieldPoint& getFieldPosition() const { return m_field; }
    engine::Sprite* getSprite() const { return m_sprite; }
    float getSwayTimer() const { return m_swayTimer; }
    float getSwayPeriod() const { return m_swayPeriod; }
    float getSwaySign() const { return m_swaySign; }
    /// The angles about the three axes, in degrees.
    const FieldPoint& getAngles() const { return m_angles; }

    /// The picture of every flake.
    static constexpr const char* kFrame = "gfx/particles/particle_snow.png";

private:
    EffectParticle() = default;
    void preloadSprites();

    ParticleType m_type = Snow;
    FieldPoint m_velocity;
    float m_spin = 0.0f;
    float m_depth = 0.0f;
    FieldPoint m_field;
    engine::Sprite* m_sprite = nullptr; // a child
    float m_swayTimer = 0.0f;
    float m_swayPeriod = 0.0f;
    float m_swaySign = 0.0f;
    FieldPoint m_angles;
};
