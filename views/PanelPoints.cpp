/*
 * Shows the points on a seven-digit row, with the same number of characters handed over as sprites
 * built.
 */
#include "PanelPoints.h"

#include "ViewKit.h"

#include <algorithm>

PanelPoints* PanelPoints::create(GameController* controller)
{
    auto* panel = new PanelPoints(controller);
    if (!panel->init())
    {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool PanelPoints::init()
{
    return Node::init();
}

bool PanelPoints::load()
{
    return build("gfx/cockpit/cockpit_panel_points.png", "gfx/cockpit/font_points/", 7, 0.0f);
}

void PanelPoints::updatePoints(int64_t value)
{
    // The stored value starts at 0, like the sprites, so a first update with 0 rightly draws
    // nothing.
    if (value == m_value)
    {
        return;
    }
    // A negative value would ask for a "-" digit that no font has.
    m_value = std::clamp<int64_t>(value, 0, 9999999);
    // Padding fills all seven places: 1250 becomes "0001250", so no digit of an earlier, longer
    // number stays behind.
    showDigits(ViewKit::padded(m_value, 7));
}
