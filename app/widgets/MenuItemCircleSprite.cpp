/*
 * Builds a menu item whose hit test measures the distance from the centre of its content box.
 */
#include "MenuItemCircleSprite.h"

#include <cmath>

MenuItemCircleSprite* MenuItemCircleSprite::create(engine::Node* normal, engine::Node* selected, float radius,
                                                   const engine::ccMenuCallback& callback)
{
    auto* item = new MenuItemCircleSprite();
    if (!item->initWithNormalSprite(normal, selected, nullptr, callback))
    {
        delete item;
        return nullptr;
    }
    item->autorelease();
    item->setRadius(radius);
    return item;
}

bool MenuItemCircleSprite::containsPoint(const engine::Vec2& point) const
{
    const engine::Size& size = getContentSize();
    // The rim counts as a hit: in a 100 x 60 box with radius 30, (80, 30) hits and (0, 0) misses.
    // The radius is not limited to the box.
    return std::hypot(point.x - 0.5f * size.width, point.y - 0.5f * size.height) <= m_radius;
}
