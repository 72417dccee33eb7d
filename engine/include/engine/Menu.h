// A menu: a node holding menu items and choosing among them by touch.
#pragma once

#include "engine/EventListenerTouch.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"

#include <vector>

namespace engine
{

class Event;
class EventListenerTouchOneByOne;
class Touch;

/// A node of menu items with one touch listener (scene-graph priority, swallowing what it claims). A touch
/// that begins on an enabled, visible item selects it (the menu itself must be enabled, and it and every
/// ancestor visible; a clipping ancestor must hold the point); moving onto another item moves the selection,
/// moving off every item unselects; the end of the touch unselects and activates the item under the finger,
/// if any. Items are searched from the last added (drawn on top) to the first.
///
/// As menus usually do, its content size is the window size and its position places its origin (the anchor
/// is ignored for positioning): it starts at the window's centre, so items at (0, 0) show there; a menu moved
/// to (0, 0) takes item positions in window coordinates.
class Menu : public Node
{
public:
    /// An empty menu; autoreleased.
    static Menu* create();
    /// A menu of these items; autoreleased.
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    /// A menu of the given items (nulls are skipped); autoreleased.
    template <class... Items> static Menu* create(MenuItem* item, Items*... more)
    {
        return createWithArray(std::vector<MenuItem*>{item, more...});
    }
    bool init() override;
    virtual bool initWithArray(const std::vector<MenuItem*>& items);
    ~Menu() override;

    /// A disabled menu takes no touches.
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    /// The item selected by the current touch, or null.
    MenuItem* getSelectedItem() const { return _selectedItem; }
    /// True while a touch is being followed.
    bool isTracking() const { return _trackedTouch != nullptr; }

    /// Lays the items out in a column / a row centred on the menu's origin, `padding` points apart.
    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    /// Touch handlers the menu's listener calls.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;

    Menu() = default;

protected:
    /// The topmost enabled, visible item under the touch, or null.
    virtual MenuItem* getItemForTouch(Touch* touch);

    bool _enabled = true;
    MenuItem* _selectedItem = nullptr; // a child
    Touch* _trackedTouch = nullptr;    // only compared

private:
    // Ends the tracked touch: the selected item is unselected, and activated when `activate`.
    void finishTouch(Touch* touch, bool activate);

    RefPtr<EventListenerTouchOneByOne> _touchListener;
};

} // namespace engine
