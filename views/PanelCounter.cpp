/*
 * Fills a two-digit panel through the inherited digit row: `load` builds the sprites, and
 * `updateCounter` clamps a number and hands it over as text.
 */
#include "PanelCounter.h"

#include "ViewKit.h"

#include <algorithm>

PanelCounter* PanelCounter::create(GameController* controller)
{
    auto* panel = new PanelCounter(controller);
    if (!panel->init())
    {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool PanelCounter::init()
{
    return Node::init();
}

bool PanelCounter::load()
{
    return build("gfx/cockpit/cockpit_panel_counter.png", "gfx/cockpit/font_counter/", 2, -0.4f);
}

void PanelCounter::updateCounter(int value)
{
    if (value == m_value)
    {
        return;
    }
    m_value = std::clamp(value, 0, 99);
    // Two characters match the two sprites made in `load`: 7 goes out as "07".
    showDigits(ViewKit::padded(m_value, 2));
}
