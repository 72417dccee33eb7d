/*
 * Replaces the engine menu's choice of item: getItemForTouch hands the touch to a search that asks
 * the CustomMenuItemSprite children whether their shape holds the point.
 */
#include "CustomMenu.h"

#include "CustomMenuItemSprite.h"

#include "engine/Touch.h"

using namespace engine;

CustomMenu* CustomMenu::create()
{
    auto* menu = new CustomMenu();
    if (!menu->init())
    {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool CustomMenu::init()
{
    return Menu::init();
}

CustomMenuItemSprite* CustomMenu::getCustomShapeItemForTouch(Touch* touch) const
{
    if (!touch)
    {
        return nullptr;
    }
    const auto& children = getChildren();
    // Backwards, because the last child is drawn over the earlier ones: where two shapes overlap,
    // the one in front wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        auto* item = dynamic_cast<CustomMenuItemSprite*>(*it);
        if (item && item->isVisible() && item->isEnabled() &&
            item->containsPoint(item->convertToNodeSpace(touch->getLocation())))
        {
            return item;
        }
    }
    return nullptr;
}

MenuItem* CustomMenu::getItemForTouch(Touch* touch)
{
    return getCustomShapeItemForTouch(touch);
}
