/*
 * Turns the key names of input scripts into key codes by searching one constant table from top to
 * bottom. isKnownKeyName has no list of its own: it calls keyCodeFromName and tests the result
 * against KEY_NONE, so the two cannot disagree about a name. No state is kept between calls.
 */
#include "backend/KeyNames.h"

namespace engine
{

namespace
{

using K = EventKeyboard::KeyCode;

// The name is a view and owns no characters; the rows below point it at string literals, which
// live as long as the program.
struct KeyName
{
    std::string_view name;
    K code;
};

// Several names may share a code ("shift" and "lshift"), but a name should stand in one row, since
// the first match wins. "return" and "enter" look alike yet give different codes.
constexpr KeyName kKeyNames[] = {
    {"pause", K::KEY_PAUSE},
    {"print", K::KEY_PRINT},
    {"escape", K::KEY_BACK},
    {"back", K::KEY_BACK},
    {"backspace", K::KEY_BACK},
    {"tab", K::KEY_TAB},
    {"return", K::KEY_RETURN},
    {"capslock", K::KEY_CAPS_LOCK},
    {"shift", K::KEY_LEFT_SHIFT},
    {"lshift", K::KEY_LEFT_SHIFT},
    {"rshift", K::KEY_RIGHT_SHIFT},
    {"ctrl", K::KEY_LEFT_CTRL},
    {"lctrl", K::KEY_LEFT_CTRL},
    {"rctrl", K::KEY_RIGHT_CTRL},
    {"alt", K::KEY_LEFT_ALT},
    {"lalt", K::KEY_LEFT_ALT},
    {"ralt", K::KEY_RIGHT_ALT},
    {"menu", K::KEY_MENU},
    {"home", K::KEY_HOME},
    {"end", K::KEY_END},
    {"pageup", K::KEY_PG_UP},
    {"pagedown", K::KEY_PG_DOWN},
    {"insert", K::KEY_INSERT},
    {"delete", K::KEY_DELETE},
    {"left", K::KEY_LEFT_ARROW},
    {"right", K::KEY_RIGHT_ARROW},
    {"up", K::KEY_UP_ARROW},
    {"down", K::KEY_DOWN_ARROW},
    {"f1", K::KEY_F1},
    {"f2", K::KEY_F2},
    {"f3", K::KEY_F3},
    {"f4", K::KEY_F4},
    {"f5", K::KEY_F5},
    {"f6", K::KEY_F6},
    {"f7", K::KEY_F7},
    {"f8", K::KEY_F8},
    {"f9", K::KEY_F9},
    {"f10", K::KEY_F10},
    {"f11", K::KEY_F11},
    {"f12", K::KEY_F12},
    {"space", K::KEY_SPACE},
    {"enter", K::KEY_ENTER},
    {"kpenter", K::KEY_KP_ENTER},
    {"minus", K::KEY_MINUS},
    {"plus", K::KEY_PLUS},
    {"comma", K::KEY_COMMA},
    {"period", K::KEY_PERIOD},
    {"slash", K::KEY_SLASH},
    {"0", K::KEY_0},
    {"1", K::KEY_1},
    {"2", K::KEY_2},
    {"3", K::KEY_3},
    {"4", K::KEY_4},
    {"5", K::KEY_5},
    {"6", K::KEY_6},
    {"7", K::KEY_7},
    {"8", K::KEY_8},
    {"9", K::KEY_9},
    {"a", K::KEY_A},
    {"b", K::KEY_B},
    {"c", K::KEY_C},
    {"d", K::KEY_D},
    {"e", K::KEY_E},
    {"f", K::KEY_F},
    {"g", K::KEY_G},
    {"h", K::KEY_H},
    {"i", K::KEY_I},
    {"j", K::KEY_J},
    {"k", K::KEY_K},
    {"l", K::KEY_L},
    {"m", K::KEY_M},
    {"n", K::KEY_N},
    {"o", K::KEY_O},
    {"p", K::KEY_P},
    {"q", K::KEY_Q},
    {"r", K::KEY_R},
    {"s", K::KEY_S},
    {"t", K::KEY_T},
    {"u", K::KEY_U},
    {"v", K::KEY_V},
    {"w", K::KEY_W},
    {"x", K::KEY_X},
    {"y", K::KEY_Y},
    {"z", K::KEY_Z},
    {"dpadleft", K::KEY_DPAD_LEFT},
    {"dpadright", K::KEY_DPAD_RIGHT},
    {"dpadup", K::KEY_DPAD_UP},
    {"dpaddown", K::KEY_DPAD_DOWN},
    {"dpadcenter", K::KEY_DPAD_CENTER},
};

} // namespace

// A row added with KEY_NONE as its code would count as unknown here.
bool isKnownKeyName(std::string_view name) { return keyCodeFromName(name) != K::KEY_NONE; }

EventKeyboard::KeyCode keyCodeFromName(std::string_view name)
{
    // The comparison is exact, including case: "f1" gives KEY_F1, while "F1" or an empty name runs
    // through the whole table and gives KEY_NONE.
    for (const auto& k : kKeyNames)
    {
        if (k.name == name)
            return k.code;
    }
    return K::KEY_NONE;
}

} // namespace engine
