/*
 * Builds a menu item that is hit anywhere in its content box and shows selection by brightening
 * its normal image, using the brightness constant of MenuItemImageBright so both kinds look alike.
 */
#include "MenuItemRectSprite.h"

#include "BrightnessShader.h"
#include "MenuItemImageBright.h"

MenuItemRectSprite* MenuItemRectSprite::create(engine::Node* normal, engine::Node* selected,
                                               const engine::ccMenuCallback& callback)
{
    auto* item = new MenuItemRectSprite();
    if (!item->initWithNormalSprite(normal, selected, nullptr, callback))
    {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemRectSprite::containsPoint(const engine::Vec2& point) const
{
    // The point is measured from the item's own corner, and all four edges count as inside.
    const engine::Size& size = getContentSize();
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= size.width && point.y <= size.height;
}

void MenuItemRectSprite::selected()
{
    MenuItemSprite::selected();
    if (engine::Node* image = getNormalImage())
    {
        // Must follow the base call, so that the normal image ends up shown and the selected one
        // hidden.
        image->setVisible(true);
        if (engine::Node* chosen = getSelectedImage())
        {
            chosen->setVisible(false);
        }
        BrightnessShader::apply(image, MenuItemImageBright::kBrightness);
    }
}

void MenuItemRectSprite::unselected()
{
    MenuItemSprite::unselected();
    if (engine::Node* image = getNormalImage())
    {
        // Removes the brightness only; visibility is left as the base call set it.
        BrightnessShader::clear(image);
    }
}
