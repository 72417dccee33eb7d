/*
 * A menu whose items are hit by their own shape instead of a plain rectangle test in the menu. A
 * touch that begins on an item is tracked, and moving it shifts the selection between items. Both
 * touch handlers and getItemForTouch share one lookup, so they agree on which item is hit.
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

bool CustomMenu::onTouchBegan(Touch* touch, Event*)
{
    // One touch at a time: a second finger is refused while the first is tracked.
    if (_trackedTouch || !isVisible() || !isEnabled())
    {
        return false;
    }
    for (const Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent())
    {
        if (!ancestor->isVisible())
        {
            return false;
        }
    }
    CustomMenuItemSprite* item = getCustomShapeItemForTouch(touch);
    if (!item)
    {
        return false;
    }
    // Holds a reference to the menu until return, in case selected() leads to its release.
    RefPtr<CustomMenu> keep(this);
    _selectedItem = item;
    _trackedTouch = touch;
    item->selected();
    return true;
}

void CustomMenu::onTouchMoved(Touch* touch, Event*)
{
    if (touch != _trackedTouch)
    {
        return;
    }
    RefPtr<CustomMenu> keep(this);
    MenuItem* item = getCustomShapeItemForTouch(touch);
    if (item == _selectedItem)
    {
        return;
    }
    if (_selectedItem)
    {
        _selectedItem->unselected();
    }
    // Becomes null when the finger slides off every item, so nothing stays selected.
    _selectedItem = item;
    if (_selectedItem)
    {
        _selectedItem->selected();
    }
}

CustomMenuItemSprite* CustomMenu::getCustomShapeItemForTouch(Touch* touch) const
{
    if (!touch)
    {
        return nullptr;
    }
    const auto& children = getChildren();
    // Walked backwards, so of two overlapping items the later child wins.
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
