// Key presses and releases.
#pragma once

#include "engine/Event.h"

namespace engine
{

/// A key went down or up.
class EventKeyboard : public Event
{
public:
    /// Keys. KEY_BACK is the phone's back key; on the desktop the Escape key plays its part (they are one code,
    /// number 6, which the game's key routines also know by number).
    enum class KeyCode
    {
        KEY_NONE = 0,
        KEY_PAUSE,
        KEY_SCROLL_LOCK,
        KEY_PRINT,
        KEY_SYSREQ,
        KEY_BREAK,
        // Counting up from KEY_NONE already gives 6 here. The explicit value pins it, so a key
        // inserted above would not move it but would push KEY_BREAK onto the same number.
        KEY_ESCAPE = 6,
        KEY_BACK = KEY_ESCAPE,
        KEY_BACKSPACE,
        KEY_TAB,
        KEY_RETURN,
        KEY_CAPS_LOCK,
        KEY_SHIFT,
        // An alias, not a new code: the generic and left keys share 11 and the right one is 12, so
        // a test for KEY_SHIFT misses the right key. Ctrl and Alt follow the same pattern.
        KEY_LEFT_SHIFT = KEY_SHIFT,
        KEY_RIGHT_SHIFT,
        KEY_CTRL,
        KEY_LEFT_CTRL = KEY_CTRL,
        KEY_RIGHT_CTRL,
        KEY_ALT,
        KEY_LEFT_ALT = KEY_ALT,
        KEY_RIGHT_ALT,
        KEY_MENU,
        KEY_HOME,
        KEY_END,
        KEY_PG_UP,
        KEY_PG_DOWN,
        KEY_INSERT,
        KEY_DELETE,
        KEY_LEFT_ARROW,
        KEY_RIGHT_ARROW,
        KEY_UP_ARROW,
        KEY_DOWN_ARROW,
        KEY_F1,
        KEY_F2,
        KEY_F3,
        KEY_F4,
        KEY_F5,
        KEY_F6,
        KEY_F7,
        KEY_F8,
        KEY_F9,
        KEY_F10,
        KEY_F11,
        KEY_F12,
        KEY_SPACE,
        // Separate from KEY_RETURN (9): this is 41 and the keypad's key 42.
        KEY_ENTER,
        KEY_KP_ENTER,
        KEY_MINUS,
        KEY_PLUS,
        KEY_COMMA,
        KEY_PERIOD,
        KEY_SLASH,
        // Digits are consecutive, 48 to 57, so KEY_7 is KEY_0 + 7.
        KEY_0,
        KEY_1,
        KEY_2,
        KEY_3,
        KEY_4,
        KEY_5,
        KEY_6,
        KEY_7,
        KEY_8,
        KEY_9,
        // Letters run from 58 to 83; these are not character codes ('A' is 65 in ASCII).
        KEY_A,
        KEY_B,
        KEY_C,
        KEY_D,
        KEY_E,
        KEY_F,
        KEY_G,
        KEY_H,
        KEY_I,
        KEY_J,
        KEY_K,
        KEY_L,
        KEY_M,
        KEY_N,
        KEY_O,
        KEY_P,
        KEY_Q,
        KEY_R,
        KEY_S,
        KEY_T,
        KEY_U,
        KEY_V,
        KEY_W,
        KEY_X,
        KEY_Y,
        KEY_Z,
        // The pad directions have their own codes, distinct from the arrow keys.
        KEY_DPAD_LEFT,
        KEY_DPAD_RIGHT,
        KEY_DPAD_UP,
        KEY_DPAD_DOWN,
        KEY_DPAD_CENTER,
    };

    EventKeyboard(KeyCode keyCode, bool isPressed) : Event(Type::KEYBOARD), _keyCode(keyCode), _pressed(isPressed) {}
    KeyCode getKeyCode() const { return _keyCode; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _keyCode;
    bool _pressed;
};

} // namespace engine
