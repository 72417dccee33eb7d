/*
 * Runs a pool of flakes that are shown, moved and recycled rather than made anew. The owner sets
 * the speed ranges and field size, setCount fills the pool, and startEffect sets m_step to 1 so
 * that refresh raises the active count. stopEffect only turns m_step to -1; refresh goes on until
 * it finds no flake shown. Depth ties the look together: resetParticle derives scale, opacity and
 * spin from it, and the flake projects its position by it.
 */
#include "EffectView.h"

#include "Misc.h"

#include <algorithm>

using namespace engine;

namespace
{

bool isVertical(EffectView::Direction d)
{
    return d == EffectView::Up || d == EffectView::Down;
}

bool isDepthwise(EffectView::Direction d)
{
    return d == EffectView::TowardsViewer || d == EffectView::AwayFromViewer;
}

} // namespace

EffectView* EffectView::create()
{
    auto* view = new EffectView();
    if (!view->init())
    {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool EffectView::init()
{
    if (!Node::init())
        return false;
    setBatchedDrawing(true); // many small flakes or drops: drawn together
    return true;
}

void EffectView::appendParticles(int n)
{
    for (int k = 0; k < n; ++k)
    {
        // A flake that fails to be made is skipped, so m_particles can be shorter than m_maxCount;
        // loops must go by the vector's size.
        EffectParticle* particle = EffectParticle::create(m_type, true);
        if (!particle)
            continue;
        particle->setVisible(false);
        addChild(particle);
        m_particles.push_back(particle);
    }
}

void EffectView::setCount(int n)
{
    n = std::max(0, n);
    if (m_particles.empty() && m_maxCount == 0)
    {
        m_maxCount = n;
        appendParticles(n);
    }
    else if (n > m_maxCount)
    {
        appendParticles(n - m_maxCount);
        m_maxCount = n;
    }
    else if (n < m_maxCount)
    {
        const size_t drop = std::min(m_particles.size(), static_cast<size_t>(m_maxCount - n));
        // The node tree owns the flakes, so the pointers are erased right after removal; otherwise
        // they would dangle. Going from 300 to 200 drops the first 100.
        for (size_t k = 0; k < drop; ++k)
            removeChild(m_particles[k], true);
        m_particles.erase(m_particles.begin(), m_particles.begin() + static_cast<std::ptrdiff_t>(drop));
        m_maxCount = n;
    }
}

void EffectView::setDirection(Direction direction)
{
    if (direction == m_direction)
        return;
    const Direction old = m_direction;
    // Set before the flakes are touched, because resetParticle reads the new direction.
    m_direction = direction;
    if (isVertical(old) && isVertical(direction))
    {
        for (EffectParticle* p : m_particles)
        {
            FieldPoint v = p->getVelocity();
            v.y = -v.y;
            p->setVelocity(v);
        }
    }
    else if (isDepthwise(old) && isDepthwise(direction))
    {
        for (EffectParticle* p : m_particles)
        {
            FieldPoint v = p->getVelocity();
            v.z = -v.z;
            p->setVelocity(v);
        }
    }
    else
    {
        for (EffectParticle* p : m_particles)
            resetParticle(p);
    }
}

void EffectView::resetParticle(EffectParticle* p)
{
    if (!p)
        return;
    // Nearness from depth: 100 gives about 0.61, 178.5 gives 0.3. The deeper flake is thus
    // smaller, fainter and slower to spin.
    const float f = (255.0f - p->getDepth()) / 255.0f;
    float spin = Misc::getNextFloatSign() * 90.0f * f;
    const float sideways = Misc::getNextFloat(sidewaysMin, sidewaysMax);
    float vertical = Misc::getNextFloat(fallingMin, fallingMax);
    float depthSpeed = Misc::getNextFloat(150.0f, 200.0f);
    switch (m_direction)
    {
    case Up:
        depthSpeed = 0.0f;
        break;
    case Down:
        vertical = -vertical;
        depthSpeed = 0.0f;
        break;
    case TowardsViewer:
        spin = Misc::getNextFloatSign() * 90.0f;
        vertical = 0.0f;
        depthSpeed = -depthSpeed;
        break;
    case AwayFromViewer:
        spin = Misc::getNextFloatSign() * 90.0f;
        vertical = 0.0f;
        break;
    }
    p->setVelocity({sideways, vertical, depthSpeed});
    // The added 20 keeps far flakes visible, and the clamp keeps near ones within a byte: depth
    // 178.5 gives 96, while depth 1 gives 274, cut to 255.
    p->setOpacity(static_cast<uint8_t>(std::clamp(f * 255.0f + 20.0f, 0.0f, 255.0f)));
    p->setSpin(spin);
    p->setScale(f);
    p->reset();
}

void EffectView::startEffect()
{
    m_running = true;
    int shown = 0;
    for (EffectParticle* p : m_particles)
    {
        float vertical = Misc::getNextFloat(fallingMin, fallingMax);
        if (m_direction == Down)
            vertical = -vertical;
        // Only the speeds are redrawn; flakes already on screen keep their place, depth, scale and
        // spin.
        p->setVelocity({Misc::getNextFloat(sidewaysMin, sidewaysMax), vertical, 0.0f});
        if (p->isVisible())
            ++shown;
    }
    // Growth resumes from the flakes still shown, so a restart while the field is emptying does
    // not begin from nothing.
    m_activeCount = shown;
    m_step = 1;
}

void EffectView::stopEffect()
{
    m_step = -1;
}

int EffectView::getShownCount() const
{
    return static_cast<int>(std::count_if(m_particles.begin(), m_particles.end(),
                                          [](const EffectParticle* p) { return p->isVisible(); }));
}

void EffectView::place(EffectParticle* p, float x, float y, float depth)
{
    p->setPosition(x, y);
    p->setDepth(depth);
    // The depth must be in place before resetParticle, which computes the look from it.
    p->setFieldPosition({x, y, depth});
    resetParticle(p);
}

void EffectView::refresh(float dt)
{
    if (!m_running)
        return;
    const float w = m_fieldSize.width;
    const float h = m_fieldSize.height;

    if (m_step > 0)
    {
        m_activeCount = std::min(m_activeCount + m_step, m_maxCount);
        if (m_particles.empty())
        {
            m_running = false;
            return;
        }
        // The active count may exceed the flakes that exist (a count that shrank): the loop is bounded by both.
        const size_t active = std::min(m_particles.size(), static_cast<size_t>(std::max(0, m_activeCount)));
        for (size_t k = 0; k < active; ++k)
        {
            EffectParticle* p = m_particles[k];
            if (p->isVisible())
                continue;
            // Flakes past the active count stay hidden. The loop below projects a new flake in
            // this same frame; at depths of 100 to 178.5 that multiplies its field point by 2 to
            // 1.12, so some land outside at once and are recycled.
            p->setVisible(true);
            place(p, Misc::getNextFloat(-w / 2, w / 2), Misc::getNextFloat(-h / 2, 0.7f * h),
                  Misc::getNextFloat(100.0f, 178.5f));
        }
    }

    int shown = 0;
    for (EffectParticle* p : m_particles)
    {
        if (p->isVisible())
        {
            p->refresh(dt);
            // Counted before the edge test may hide the flake, so the field stops running one
            // frame after the last flake has left.
            ++shown;
        }
        const float ph = p->getSize().height;
        const Vec2 at = p->getPosition();
        const bool outSideways = at.x > w / 2 || at.x < -w / 2;
        if (m_direction == Up)
        {
            if (at.y > h / 2 + ph / 2 || outSideways)
            {
                place(p, Misc::getNextFloat(-w / 2, w / 2), -h / 2 - ph / 2, Misc::getNextFloat(100.0f, 178.5f));
                // Without this extra step the flake would stand for a frame at its raw field point
                // instead of the projected one.
                p->refresh(dt);
            }
        }
        else if (m_direction == Down)
        {
            if (at.y < -h / 2 - ph / 2 || outSideways)
            {
                // While stopping, a flake that falls out is hidden instead of recycled; this is
                // how the field empties.
                if (m_step <= 0)
                {
                    if (p->isVisible())
                    {
                        p->setVisible(false);
                        m_activeCount = std::max(0, m_activeCount - 1);
                    }
                }
                else
                {
                    place(p, Misc::getNextFloat(-w / 2, w / 2), h / 2 + ph / 2, Misc::getNextFloat(1.0f, 120.0f));
                    p->refresh(dt);
                    m_running = true;
                }
            }
        }
    }
    if (shown == 0)
        m_running = false;
}

void EffectView::accelerate(float a, float b, float c, float d)
{
    // The position is absolute, so calls do not add up: (0.3, 0.1, 0, 0.2) gives (20, -20).
    setPosition((a - b) * 100.0f, (c - d) * 100.0f);
}
