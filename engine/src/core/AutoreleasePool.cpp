#include "engine/AutoreleasePool.h"

#include "engine/Ref.h"

#include <algorithm>

namespace engine
{

AutoreleasePool& AutoreleasePool::getInstance()
{
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object)
{
    _objects.push_back(object);
}

void AutoreleasePool::clear()
{
    // A release may delete objects whose destructors autorelease more; keep draining until empty.
    // Both lists keep their storage from frame to frame. A clear from inside a release leaves the rest to the
    // loop already running.
    if (_clearing)
        return;
    _clearing = true;
    while (!_objects.empty())
    {
        _draining.swap(_objects);
        for (Ref* object : _draining)
            object->release();
        _draining.clear();
    }
    _clearing = false;
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

} // namespace engine
