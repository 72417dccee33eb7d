/*
 * Lays out a title and a check box and reports the player's changes to the subclass through
 * `onChanged`. The subclass is told only after the focus test has passed, so a rejected change
 * never reaches the setting behind the row.
 */
#include "SettingsItemCheckBoxView.h"

#include <algorithm>

using namespace engine;
using engine::ui::CheckBox;

bool SettingsItemCheckBoxView::init()
{
    if (!SettingsItemView::init() || !addTitle(m_titleKey, m_titleShare, -0.25f * m_width))
    {
        return false;
    }
    m_checkBox = CheckBox::create("gfx/menu/check_box_normal.png", "gfx/menu/check_box_normal_press.png",
                                  "gfx/menu/check_box_active.png", "gfx/menu/check_box_normal_disable.png",
                                  "gfx/menu/check_box_active_disable.png", ui::Widget::TextureResType::PLIST);
    if (!m_checkBox)
    {
        return false;
    }
    // Set before the listener is attached, so this starting state cannot be reported as a change
    // by the player.
    m_checkBox->setSelected(false);
    m_checkBox->setPosition(0.25f * m_width, 0.0f);
    m_checkBox->addEventListener(
        [this](Ref*, CheckBox::EventType type)
        {
            // The event arrives with the box already switched; its type therefore gives the new
            // state, and the negation below gives the old one.
            const bool selected = type == CheckBox::EventType::SELECTED;
            if (!isActive())
            {
                // A finger that reached the row under a dialog leaves the setting as it was.
                m_checkBox->setSelected(!selected);
                return;
            }
            onChanged(selected);
        });
    addChild(m_checkBox);
    setContentSize(Size(m_width, std::max(m_checkBox->getContentSize().height, m_titleLabel->getContentSize().height)));
    return true;
}
