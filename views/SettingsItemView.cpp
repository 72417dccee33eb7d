/*
 * Supplies what settings rows share: a provisional size, the title, the focus test and the click
 * event, the last two tolerating a null controller.
 */
#include "SettingsItemView.h"

#include "GameController.h"
#include "ViewKit.h"

using namespace engine;

SettingsItemView::SettingsItemView(GameController* controller, float width) : m_controller(controller), m_width(width)
{
    setContentSize(Size(width, 120.0f));
}

bool SettingsItemView::init()
{
    return Node::init();
}

bool SettingsItemView::addTitle(const std::string& key, float share, float x)
{
    // Height 0 lets the label grow with its wrapped lines, so its content size is the real text
    // height; a share of 0.8 in a width of 500 wraps at 400.
    m_titleLabel = Label::createWithTTF(ViewKit::text(m_controller, key), "fonts/menu_font.ttf", 18.0f,
                                        Size(share * m_width, 0.0f), TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (!m_titleLabel)
    {
        return false;
    }
    m_titleLabel->setColor(Color3B(121, 248, 157));
    m_titleLabel->setPosition(x, 0.0f);
    addChild(m_titleLabel);
    return true;
}

bool SettingsItemView::isActive() const
{
    return m_controller && ViewKit::isMainMenuFocused(this, m_controller);
}

void SettingsItemView::click()
{
    if (m_controller)
    {
        m_controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    }
}
