// SDL key, button and axis codes as engine codes.
#pragma once

#include "engine/EventKeyboard.h"

#include <SDL.h>

namespace engine
{

/// The engine key of an SDL key; Escape and Backspace are the back key. KEY_NONE for keys the game does not
/// know.
EventKeyboard::KeyCode keyCodeFromSdl(SDL_Keycode key);
/// The Controller::Key of a game-pad button, or Controller::KEY_NONE.
int controllerKeyFromSdlButton(Uint8 button);
/// The Controller::Key of a game-pad axis, or Controller::KEY_NONE.
int controllerKeyFromSdlAxis(Uint8 axis);

} // namespace engine
