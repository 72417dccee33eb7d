#include "engine/Touch.h"

namespace engine
{

void Touch::setTouchInfo(int id, const Vec2& location)
{
    _id = id;
    _start = _previous = _location = location;
}

void Touch::moveTo(const Vec2& location)
{
    _previous = _location;
    _location = location;
}

} // namespace engine
