// The field of falling snow flakes seen in perspective.
#pragma once

#include "EffectParticle.h"

#include "engine/Node.h"
#include "engine/Types.h"

#include <vector>

/// Flakes in a field of `w` x `h` points centred on the view. Started, the field grows by one flake a frame up
/// to the count; stopped, it empties as the flakes fall out of it (downwards), or keeps recycling them (upwards).
/// Flakes are made once by `setCount` and recycled at the edges; hidden flakes stay in the node tree.
class EffectView : public engine::Node
{
public:
    /// Which way the flakes go.
    enum Direction : int
    {
        Up = 0,
        Down = 1,
        TowardsViewer = 2,
        AwayFromViewer = 3,
    };

    /// Two-phase creation; autoreleased, null when init fails.
    static EffectView* create();
    bool init() override;
    /// Does nothing.
    void term() {}

    /// Makes or drops flakes so that `n` exist: new flakes are appended hidden; dropping removes the first
    /// flakes of the sequence, shown or not. The active count is left as it is.
    void setCount(int n);
    /// Turns the flakes to the new direction (speeds mirrored within a group, set going again across groups).
    void setDirection(Direction direction);
    Direction getDirection() const { return m_direction; }
    /// Runs the field: new speeds for every flake where it is, and growth from the flakes shown now.
    void startEffect();
    /// Lets the field empty.
    void stopEffect();
    /// Sets a flake going: spin, speeds, opacity and scale by its depth and the direction, then its sway.
    void resetParticle(EffectParticle* particle);
    /// One frame; nothing unless running.
    void refresh(float dt);
    /// Places the view at ((a - b) x 100, (c - d) x 100).
    void accelerate(float a, float b, float c, float d);

    /// The field's size, centred on the view's position.
    void setFieldSize(const engine::Size& size) { m_fieldSize = size; }
    const engine::Size& getFieldSize() const { return m_fieldSize; }
    /// The ranges new speeds are drawn from; the owner sets them before `setCount` and `startEffect`.
    float sidewaysMin = 0.0f;
    float sidewaysMax = 0.0f;
    float fallingMin = 0.0f;
    float fallingMax = 0.0f;

    const std::vector<EffectParticle*>& getParticles() const { return m_particles; }
    int getMaxCount() const { return m_maxCount; }
    int getActiveCount() const { return m_activeCount; }
    int getStep() const { return m_step; }
    bool isRunning() const { return m_running; }
    /// How many flakes are shown now.
    int getShownCount() const;

private:
    EffectView() = default;
    /// Puts a flake at a field point and sets it going.
    void place(EffectParticle* particle, float x, float y, float depth);
    void appendParticles(int n);

    engine::Size m_fieldSize;
    Direction m_direction = Up;
    std::vector<EffectParticle*> m_particles; // children, owned by the node tree
    EffectParticle::ParticleType m_type = EffectParticle::Snow;
    int m_maxCount = 0;
    int m_activeCount = 0;
    int m_step = 0;
    bool m_running = false;
};
