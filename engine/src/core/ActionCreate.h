// Two-phase creation shared by the action sources.
#pragma once

#include <utility>

namespace engine::detail
{

/// Time slack for "has the duration been reached": frame dts of 1/60 add up to just under some durations.
constexpr double kTimeEpsilon = 1e-6;

/// News a T, runs `init` on it, autoreleases it; null (and deleted) when init returns false.
template <class T, class Init> T* createWith(Init&& init)
{
    T* object = new T();
    if (!init(*object))
    {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

/// News a T and autoreleases it.
template <class T> T* createPlain()
{
    T* object = new T();
    object->autorelease();
    return object;
}

} // namespace engine::detail
