/*
 * Switches the steering mode by two touch icons and shows the mode in force. `init` places the
 * title first and then has `addIcon` make each icon with its own listener; both listeners call
 * `onIconTouch`. The mode itself lives in the controller, and `refresh` redraws the icons and
 * title from there, so the row keeps no second copy that could differ.
 */
#include "SettingsItemControlsView.h"

#include "GameController.h"
#include "ViewKit.h"

#include "engine/EventDispatcher.h"
#include "engine/Touch.h"

using namespace engine;

SettingsItemControlsView* SettingsItemControlsView::create(GameController* controller, float width)
{
    return make(new SettingsItemControlsView(controller, width));
}

SettingsItemControlsView::~SettingsItemControlsView()
{
    // The listeners' callbacks capture `this`, so they must not outlive the row. A listener is
    // still null when `init` ended before its icon was made.
    for (const auto& listener : {m_touchListener, m_deviceListener})
    {
        if (listener && getEventDispatcher())
        {
            getEventDispatcher()->removeEventListener(listener.get());
        }
    }
}

bool SettingsItemControlsView::init()
{
    // The title has to exist before the icons, because `addIcon` reads its height to place them.
    if (!SettingsItemView::init() || !addTitle("IDS_SETTINGS_CONTROLS", 0.8f, 0.0f))
    {
        return false;
    }
    m_touchIcon = addIcon("gfx/menu/control_touch_on.png", -0.2f * m_width, ControlsType::Touch, m_touchListener);
    m_deviceIcon = addIcon("gfx/menu/control_device_on.png", 0.2f * m_width, ControlsType::Tilt, m_deviceListener);
    if (!m_touchIcon || !m_deviceIcon)
    {
        return false;
    }
    const float lh = m_titleLabel->getContentSize().height;
    const float height = lh + m_touchIcon->getContentSize().height + 10.0f;
    const float up = 0.5f * (height - 0.5f * lh);
    // One common offset lifts title and icons, which keeps the distances between them.
    for (Node* piece :
         {static_cast<Node*>(m_titleLabel), static_cast<Node*>(m_touchIcon), static_cast<Node*>(m_deviceIcon)})
    {
        piece->setPositionY(piece->getPositionY() + up);
    }
    setContentSize(Size(m_width, height));
    return true;
}

Sprite* SettingsItemControlsView::addIcon(const std::string& frame, float x, ControlsType mode,
                                          RefPtr<EventListenerTouchOneByOne>& listener)
{
    Sprite* icon = Sprite::createWithSpriteFrameName(frame);
    if (!icon)
    {
        return nullptr;
    }
    const float lh = m_titleLabel->getContentSize().height;
    // Half the title, half the icon and a gap of 10 below the row's zero line. A title 20 high and
    // an icon 60 high give -10 - 30 - 10 = -50, so the icon's top edge is at -20.
    icon->setPosition(x, -0.5f * lh - 0.5f * icon->getContentSize().height - 10.0f);
    listener = EventListenerTouchOneByOne::create();
    // Leaves the touch to other listeners too, so a drag that starts on an icon can still reach
    // them.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this, icon, mode](Touch* touch, Event*) { return onIconTouch(touch, icon, mode); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener.get(), icon);
    addChild(icon);
    return icon;
}

bool SettingsItemControlsView::onIconTouch(Touch* touch, Sprite* icon, ControlsType mode)
{
    const Vec2 at = touch->getLocation();
    // In the icon's own space its picture spans 0 to its content size, so the bounds test holds
    // wherever the list has been scrolled.
    const Vec2 local = icon->convertToNodeSpace(at);
    const Size size = icon->getContentSize();
    if (local.x < 0.0f || local.y < 0.0f || local.x > size.width || local.y > size.height)
    {
        return false;
    }
    // An icon scrolled out of the list's window, or under a dialog, stays still.
    if (!ViewKit::isTouchOnShow(icon, at) || !isActive())
    {
        return false;
    }
    // Touching the lit icon skips the file write and the click, yet the touch is still claimed
    // below.
    if (m_controller->getCurrentControls() != mode)
    {
        m_controller->setCurrentControls(mode);
        m_controller->saveConfig();
        click();
    }
    refresh();
    return true;
}

void SettingsItemControlsView::refresh()
{
    if (!m_touchIcon || !m_deviceIcon)
    {
        return;
    }
    const char* modeKey = nullptr;
    switch (m_controller->getCurrentControls())
    {
    case ControlsType::Touch:
        m_touchIcon->setSpriteFrame("gfx/menu/control_touch_on.png");
        m_deviceIcon->setSpriteFrame("gfx/menu/control_device_off.png");
        modeKey = "IDS_SETTINGS_CONTROLS_TOUCH";
        break;
    case ControlsType::Tilt:
        m_touchIcon->setSpriteFrame("gfx/menu/control_touch_off.png");
        m_deviceIcon->setSpriteFrame("gfx/menu/control_device_on.png");
        modeKey = "IDS_SETTINGS_CONTROLS_DEVICE";
        break;
    default:
        // Leaving here keeps the old title and icons, and it also ensures that `modeKey` is set
        // whenever the title is built.
        return;
    }
    m_titleLabel->setString(ViewKit::text(m_controller, "IDS_SETTINGS_CONTROLS") + " (" +
                            ViewKit::text(m_controller, modeKey) + ")");
}
