// A round menu item.
#pragma once

#include "CustomMenuItemSprite.h"

/// Hit when the point lies within the radius of the centre of the item's box.
class MenuItemCircleSprite : public CustomMenuItemSprite
{
public:
    /// Two-phase creation with a normal and a selected image and no disabled one; autoreleased; null when
    /// `normal` is null.
    static MenuItemCircleSprite* create(engine::Node* normal, engine::Node* selected, float radius,
                                        const engine::ccMenuCallback& callback);
    bool containsPoint(const engine::Vec2& point) const override;
    void setRadius(float radius) { m_radius = radius; }
    float getRadius() const { return m_radius; }

private:
    float m_radius = 0.0f;
};
