/*
 * Shows selection by brightening the normal image through BrightnessShader instead of changing
 * pictures.
 */
#include "MenuItemImageBright.h"

#include "BrightnessShader.h"

MenuItemImageBright* MenuItemImageBright::create()
{
    auto* item = new MenuItemImageBright();
    if (!item->init())
    {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

void MenuItemImageBright::selected()
{
    MenuItemImage::selected();
    if (engine::Node* image = getNormalImage())
    {
        // Set after the base call, so these visibilities win over whatever it chose.
        image->setVisible(true);
        if (engine::Node* chosen = getSelectedImage())
        {
            chosen->setVisible(false);
        }
        BrightnessShader::apply(image, kBrightness);
    }
}

void MenuItemImageBright::unselected()
{
    MenuItemImage::unselected();
    if (engine::Node* image = getNormalImage())
    {
        image->setVisible(true);
        // Undoes the apply() of selected(); without it the image would stay bright.
        BrightnessShader::clear(image);
    }
}
