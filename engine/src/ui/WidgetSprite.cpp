/*
 * Creates widget sprites and swaps them in their owner's child list.
 */
#include "ui/WidgetSprite.h"

#include "engine/Sprite.h"

namespace engine::ui
{

Sprite* makeWidgetSprite(const std::string& name, Widget::TextureResType type)
{
    if (name.empty())
        return nullptr;
    return type == Widget::TextureResType::PLIST ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
}

bool replaceWidgetSprite(Widget* owner, Sprite*& slot, const std::string& name, Widget::TextureResType type, int z)
{
    Sprite* s = makeWidgetSprite(name, type);
    // A null sprite is a failure only when a name was given. Returning before the removal below
    // keeps the old picture on screen.
    if (!name.empty() && !s)
        return false;
    if (slot)
        owner->removeChild(slot, true);
    slot = s;
    if (s)
        owner->addChild(s, z);
    return true;
}

} // namespace engine::ui
