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

} // namespace engine::ui
