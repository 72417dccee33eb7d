// Key names of input scripts and their key codes.
#pragma once

#include "engine/EventKeyboard.h"

#include <string_view>

namespace engine
{

/// True when `name` (lower case) is a key name of input scripts.
bool isKnownKeyName(std::string_view name);
/// The key code of a key name; KEY_NONE for an unknown name. "escape", "back" and "backspace" all give the
/// back key, as the keyboard back-end does.
EventKeyboard::KeyCode keyCodeFromName(std::string_view name);

} // namespace engine
