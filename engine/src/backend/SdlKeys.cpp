/*
 * Translates SDL2 codes for keys, game-pad buttons and game-pad axes into the engine's own codes,
 * so that callers can work without SDL constants. The three functions are stateless lookups, so
 * the order of calls does not matter. Keys are matched first by consecutive range and then by a
 * switch, while buttons and axes use a switch alone.
 */
#include "backend/SdlKeys.h"

#include "engine/Controller.h"

namespace engine
{

EventKeyboard::KeyCode keyCodeFromSdl(SDL_Keycode key)
{
    using K = EventKeyboard::KeyCode;
    // Letters map by offset, which relies on both enums keeping A to Z consecutive: SDLK_c is 2
    // past SDLK_a, so it gives KEY_A + 2.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<K>(static_cast<int>(K::KEY_A) + (key - SDLK_a));
    // Only the main-row digits fall in this range; keypad digits have SDL codes of their own and
    // end as KEY_NONE.
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<K>(static_cast<int>(K::KEY_0) + (key - SDLK_0));
    // F1 to F12 are consecutive in SDL, but F13 and up do not follow on from them and reach the
    // default.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<K>(static_cast<int>(K::KEY_F1) + (key - SDLK_F1));
    switch (key)
    {
    // These three share one result, so a listener cannot tell Escape from Backspace. SDLK_AC_BACK
    // is what SDL reports for the Android back button.
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
        return K::KEY_BACK;
    case SDLK_PAUSE: return K::KEY_PAUSE;
    case SDLK_PRINTSCREEN: return K::KEY_PRINT;
    case SDLK_TAB: return K::KEY_TAB;
    case SDLK_RETURN: return K::KEY_ENTER;
    case SDLK_KP_ENTER: return K::KEY_KP_ENTER;
    case SDLK_CAPSLOCK: return K::KEY_CAPS_LOCK;
    case SDLK_LSHIFT: return K::KEY_LEFT_SHIFT;
    case SDLK_RSHIFT: return K::KEY_RIGHT_SHIFT;
    case SDLK_LCTRL: return K::KEY_LEFT_CTRL;
    case SDLK_RCTRL: return K::KEY_RIGHT_CTRL;
    case SDLK_LALT: return K::KEY_LEFT_ALT;
    case SDLK_RALT: return K::KEY_RIGHT_ALT;
    case SDLK_MENU:
    case SDLK_APPLICATION: return K::KEY_MENU;
    case SDLK_HOME: return K::KEY_HOME;
    case SDLK_END: return K::KEY_END;
    case SDLK_PAGEUP: return K::KEY_PG_UP;
    case SDLK_PAGEDOWN: return K::KEY_PG_DOWN;
    case SDLK_INSERT: return K::KEY_INSERT;
    case SDLK_DELETE: return K::KEY_DELETE;
    case SDLK_LEFT: return K::KEY_LEFT_ARROW;
    case SDLK_RIGHT: return K::KEY_RIGHT_ARROW;
    case SDLK_UP: return K::KEY_UP_ARROW;
    case SDLK_DOWN: return K::KEY_DOWN_ARROW;
    case SDLK_SPACE: return K::KEY_SPACE;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return K::KEY_MINUS;
    // SDL key codes ignore Shift, so on a US layout the main-row plus arrives as SDLK_EQUALS.
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
    case SDLK_EQUALS: return K::KEY_PLUS;
    case SDLK_COMMA: return K::KEY_COMMA;
    case SDLK_PERIOD: return K::KEY_PERIOD;
    case SDLK_SLASH: return K::KEY_SLASH;
    default: return K::KEY_NONE;
    }
}

int controllerKeyFromSdlButton(Uint8 button)
{
    switch (button)
    {
    case SDL_CONTROLLER_BUTTON_A: return Controller::BUTTON_A;
    case SDL_CONTROLLER_BUTTON_B: return Controller::BUTTON_B;
    case SDL_CONTROLLER_BUTTON_X: return Controller::BUTTON_X;
    case SDL_CONTROLLER_BUTTON_Y: return Controller::BUTTON_Y;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Controller::BUTTON_LEFT_SHOULDER;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Controller::BUTTON_RIGHT_SHOULDER;
    case SDL_CONTROLLER_BUTTON_START: return Controller::BUTTON_START;
    case SDL_CONTROLLER_BUTTON_BACK: return Controller::BUTTON_SELECT;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Controller::BUTTON_DPAD_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Controller::BUTTON_DPAD_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Controller::BUTTON_DPAD_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Controller::BUTTON_DPAD_RIGHT;
    // This is the stick being pressed in; its movement comes through the axis lookup.
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return Controller::BUTTON_LEFT_THUMBSTICK;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return Controller::BUTTON_RIGHT_THUMBSTICK;
    default: return Controller::KEY_NONE;
    }
}

int controllerKeyFromSdlAxis(Uint8 axis)
{
    switch (axis)
    {
    case SDL_CONTROLLER_AXIS_LEFTX: return Controller::JOYSTICK_LEFT_X;
    case SDL_CONTROLLER_AXIS_LEFTY: return Controller::JOYSTICK_LEFT_Y;
    case SDL_CONTROLLER_AXIS_RIGHTX: return Controller::JOYSTICK_RIGHT_X;
    case SDL_CONTROLLER_AXIS_RIGHTY: return Controller::JOYSTICK_RIGHT_Y;
    // SDL reports triggers as axes, which is why the button lookup has no case for them.
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return Controller::AXIS_LEFT_TRIGGER;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return Controller::AXIS_RIGHT_TRIGGER;
    default: return Controller::KEY_NONE;
    }
}

} // namespace engine
