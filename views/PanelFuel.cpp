/*
 * Draws a fuel level by clipping the bar's texture and moving an indicator to the cut. `load`
 * records the full bar size once, and `updateFuel` derives both the clip and the position from it.
 * The pulse runs as an action of its own, independent of the level.
 */
#include "PanelFuel.h"

#include "engine/Actions.h"

#include <algorithm>

using namespace engine;

PanelFuel* PanelFuel::create(GameController* controller)
{
    auto* panel = new PanelFuel(controller);
    if (!panel->init())
    {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool PanelFuel::init()
{
    return Node::init();
}

bool PanelFuel::load()
{
    m_panel = Sprite::createWithSpriteFrameName("gfx/cockpit/cockpit_fuel_panel.png");
    // Loaded as an image of its own, not a sheet frame, so that a texture rectangle starting at
    // (0, 0) cuts from the bar's own corner.
    m_inner = Sprite::create("gfx/cockpit/cockpit_fuel_inner.png");
    m_indicator = Sprite::createWithSpriteFrameName("gfx/cockpit/cockpit_fuel_indicator.png");
    if (!m_panel || !m_inner || !m_indicator)
    {
        // Clearing all three makes `updateFuel` return early after a failed load.
        m_panel = m_inner = m_indicator = nullptr;
        return false;
    }
    addChild(m_panel);
    // Must be stored before the first `updateFuel`, which shrinks the sprite's own rectangle.
    m_innerRect = Rect(Vec2(0.0f, 0.0f), m_inner->getTextureRect().size);
    m_inner->setAnchorPoint(Vec2(0.0f, 0.5f));
    m_inner->setPosition(-0.5f * m_innerRect.size.width, 0.0f);
    addChild(m_inner);
    addChild(m_indicator);
    setContentSize(m_panel->getContentSize());
    updateFuel(0.0f);
    m_indicator->runAction(RepeatForever::create(
        Sequence::create(TintTo::create(0.5f, 255, 255, 255), TintTo::create(0.5f, 138, 184, 64))));
    return true;
}

void PanelFuel::updateFuel(float fuel)
{
    if (!m_inner || !m_indicator)
    {
        return;
    }
    // A texture rectangle wider than the image would draw past the bar.
    const float f = std::clamp(fuel, 0.0f, 1.0f);
    const Size whole = m_innerRect.size;
    // The bar's left edge is at -0.5 of the width, so its end is at f - 0.5. At a width of 200 and
    // f = 0.25, the bar covers -100 to -50 and the indicator sits at -50.
    m_indicator->setPositionX((f - 0.5f) * whole.width);
    m_inner->setTextureRect(Rect(Vec2(0.0f, 0.0f), Size(f * whole.width, whole.height)));
}
