// Making the pictures of widgets from image files or sheet frames.
#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine
{
class Sprite;
}

namespace engine::ui
{

/// A sprite of the image file (LOCAL) or sheet frame (PLIST) `name`; null for an empty name or a missing
/// picture. Autoreleased.
Sprite* makeWidgetSprite(const std::string& name, Widget::TextureResType type);

} // namespace engine::ui
