// Making and swapping the pictures of widgets from image files or sheet frames.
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

/// Swaps the picture in `slot` (a child of `owner`, or null) for a new one of `name` added at `z`; an empty
/// name leaves the slot empty. False, with the slot untouched, when the picture is missing.
bool replaceWidgetSprite(Widget* owner, Sprite*& slot, const std::string& name, Widget::TextureResType type, int z);

} // namespace engine::ui
