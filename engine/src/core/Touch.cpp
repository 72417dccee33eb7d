/*
 * Records a touch's start, previous and current points; view coordinates are converted on request.
 */
#include "engine/Touch.h"

#include "engine/Director.h"

namespace engine
{

void Touch::setTouchInfo(int id, const Vec2& location)
{
    _id = id;
    _start = _previous = _location = location;
}

void Touch::moveTo(const Vec2& location)
{
    // Has to come before the overwrite, or both points would be equal.
    _previous = _location;
    _location = location;
}

Vec2 Touch::getLocationInView() const
{
    return Director::getInstance()->convertToUI(_location);
}

Vec2 Touch::getPreviousLocationInView() const
{
    return Director::getInstance()->convertToUI(_previous);
}

} // namespace engine
