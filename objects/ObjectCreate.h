// Two-phase creation of the map objects and emitters, whose constructors take arguments.
#pragma once

#include <utility>

/// News a T with `args`, runs its `init()`, and hands it to the autorelease pool; null (and deleted) when `init`
/// fails.
template <class T, class... Args> T* createWithArgs(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    if (!object->init())
    {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}
