/*
 * Lays out a title and a button in one row and forwards a completed press to the subclass through
 * `onPressed`.
 */
#include "SettingsItemButtonView.h"

#include <algorithm>

using namespace engine;
using engine::ui::Widget;

bool SettingsItemButtonView::init()
{
    if (!SettingsItemView::init() || !addTitle(m_titleKey, 0.5f, -0.25f * m_width))
    {
        return false;
    }
    m_button = ui::Button::create(m_normal, m_pressed, "", Widget::TextureResType::PLIST);
    if (!m_button)
    {
        return false;
    }
    m_button->setPressedActionEnabled(false);
    m_button->setPosition(0.25f * m_width, 0.0f);
    m_button->addTouchEventListener(
        [this](Ref* sender, Widget::TouchEventType type)
        {
            // The focus is tested at release, not when the touch begins, so a press started before
            // a dialog took the focus does nothing.
            if (type == Widget::TouchEventType::ENDED && isActive())
            {
                onPressed(sender);
            }
        });
    addChild(m_button);
    setContentSize(Size(m_width, std::max(m_button->getContentSize().height, m_titleLabel->getContentSize().height)));
    return true;
}
