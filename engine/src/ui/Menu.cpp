/*
 * Holds menu items, follows one touch at a time over them and activates the item under the finger
 * on release. onTouchBegan claims a touch that lands on a usable item, onTouchMoved moves the
 * selection as the finger slides, and finishTouch ends both the normal and the cancelled case.
 * _trackedTouch and _selectedItem carry the state between these calls; the second may be null
 * while the first is set, when the finger has slid off the items. The align methods place the
 * children around the menu's origin.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Touch.h"

#include "ui/TouchReach.h"

namespace engine
{

Menu* Menu::create()
{
    return createWithArray({});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items)
{
    auto* menu = new Menu();
    if (!menu->initWithArray(items))
    {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

Menu::~Menu()
{
    // The listener's handlers capture this menu as a bare pointer, so it must not stay registered
    // once the menu is gone.
    if (_touchListener && _touchListener->isRegistered() && getEventDispatcher())
        getEventDispatcher()->removeEventListener(_touchListener.get());
}

bool Menu::init()
{
    return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items)
{
    if (!Node::init())
        return false;
    const Size win = Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(win);
    // With the anchor ignored, the menu's origin lies at the centre of the window, which is why
    // the align methods can lay the items out around zero.
    setPosition(Vec2(win.width * 0.5f, win.height * 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    int z = 0;
    // Null entries are skipped without using up a z order: {A, null, B} gives A 0 and B 1.
    for (MenuItem* item : items)
        if (item)
            addChild(item, z++);
    if (EventDispatcher* dispatcher = getEventDispatcher())
    {
        _touchListener = EventListenerTouchOneByOne::create();
        _touchListener->setSwallowTouches(true);
        _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        _touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        dispatcher->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    }
    return true;
}

MenuItem* Menu::getItemForTouch(Touch* touch)
{
    const Vec2 p = touch->getLocation();
    const auto& children = getChildren();
    // Walks from the last child back, so that of two overlapping items the later one wins. Hidden
    // or disabled items and other nodes are passed over, and the touch can reach an item beneath
    // them.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled())
            continue;
        // Tested in the item's own space, so its scale and rotation, and those of its parents, are
        // taken into account.
        const Vec2 local = item->convertToNodeSpace(p);
        const Size& s = item->getContentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(local))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*)
{
    // False leaves the touch to other listeners. A second finger is refused here while the first
    // is still tracked.
    if (_trackedTouch || !_enabled || !ui::isTouchReachable(this, touch->getLocation()))
        return false;
    MenuItem* item = getItemForTouch(touch);
    if (!item)
        return false;
    RefPtr<Menu> keep(this);
    _trackedTouch = touch;
    _selectedItem = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*)
{
    if (touch != _trackedTouch)
        return;
    RefPtr<Menu> keep(this);
    // A finger that has left the reachable area counts as being on no item. The touch stays
    // tracked, so sliding back selects an item again.
    MenuItem* item = ui::isTouchReachable(this, touch->getLocation()) ? getItemForTouch(touch) : nullptr;
    if (item == _selectedItem)
        return;
    if (_selectedItem)
        _selectedItem->unselected();
    _selectedItem = item;
    if (_selectedItem)
        _selectedItem->selected();
}

void Menu::onTouchEnded(Touch* touch, Event*)
{
    finishTouch(touch, true);
}

void Menu::onTouchCancelled(Touch* touch, Event*)
{
    finishTouch(touch, false);
}

void Menu::finishTouch(Touch* touch, bool activate)
{
    if (touch != _trackedTouch)
        return;
    RefPtr<Menu> keep(this);
    // Both fields are cleared before the item is told anything, because activate may run code that
    // removes items or the menu itself; item and keep hold the two alive until the end.
    // Unselecting first lets the callback find the item in its normal look.
    _trackedTouch = nullptr;
    RefPtr<MenuItem> item(_selectedItem);
    _selectedItem = nullptr;
    if (!item)
        return;
    item->unselected();
    if (activate)
        item->activate();
}

void Menu::onExit()
{
    if (_selectedItem)
        _selectedItem->unselected();
    // Without this reset, a touch whose end never arrives would leave _trackedTouch set, and
    // onTouchBegan would refuse every later touch.
    _selectedItem = nullptr;
    _trackedTouch = nullptr;
    Node::onExit();
}

void Menu::removeChild(Node* child, bool cleanup)
{
    // Forgotten before the removal, which may free the item. The touch itself stays tracked and
    // can still slide to another item.
    if (child && child == _selectedItem)
        _selectedItem = nullptr;
    Node::removeChild(child, cleanup);
}

void Menu::alignItemsVertically()
{
    alignItemsVerticallyWithPadding(5.0f);
}

void Menu::alignItemsVerticallyWithPadding(float padding)
{
    // Starts at minus one padding because n items have n - 1 gaps. Heights 40 and 20 with padding
    // 5 give 65, so the column runs from 32.5 down to -32.5 and the centres are at 12.5 and -22.5.
    // The positions are centres, which fits the middle anchor that MenuItem sets.
    float height = -padding;
    for (Node* c : getChildren())
        height += c->getContentSize().height * c->getScaleY() + padding;
    float y = height * 0.5f;
    for (Node* c : getChildren())
    {
        const float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(Vec2(0.0f, y - h * 0.5f));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally()
{
    alignItemsHorizontallyWithPadding(5.0f);
}

void Menu::alignItemsHorizontallyWithPadding(float padding)
{
    // Same scheme from left to right: widths 100 and 50 with padding 10 give 160, so x starts at
    // -80 and the centres are at -30 and 55. Hidden children take up room as well.
    float width = -padding;
    for (Node* c : getChildren())
        width += c->getContentSize().width * c->getScaleX() + padding;
    float x = -width * 0.5f;
    for (Node* c : getChildren())
    {
        const float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(Vec2(x + w * 0.5f, 0.0f));
        x += w + padding;
    }
}

} // namespace engine
