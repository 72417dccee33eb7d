/*
 * Shows the lives on a two-digit row and passes the panel's colour and opacity on to its children.
 * `updateLifes` filters and caps the number before the inherited row draws it.
 */
#include "PanelLifes.h"

#include "ViewKit.h"

#include <algorithm>

PanelLifes* PanelLifes::create(GameController* controller)
{
    auto* panel = new PanelLifes(controller);
    if (!panel->init())
    {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool PanelLifes::init()
{
    if (!Node::init())
    {
        return false;
    }
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

bool PanelLifes::load()
{
    return build("gfx/cockpit/cockpit_panel_lifes.png", "gfx/cockpit/font_lifes/", 2, 0.6f);
}

void PanelLifes::updateLifes(int value)
{
    if (value == m_value || value < 0)
    {
        return;
    }
    // Only the upper end needs a limit, as negative values have already returned.
    m_value = std::min(value, 99);
    showDigits(ViewKit::padded(m_value, 2));
}
