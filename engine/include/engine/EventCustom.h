// Named events raised by code, with an optional user pointer.
#pragma once

#include "engine/Event.h"

#include <string>

namespace engine
{

/// A custom event; listeners of the same name receive it.
class EventCustom : public Event
{
public:
    explicit EventCustom(const std::string& eventName) : Event(Type::CUSTOM), _name(eventName) {}
    const std::string& getEventName() const { return _name; }
    /// Opaque pointer handed to the listeners; not owned.
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

private:
    std::string _name;
    void* _userData = nullptr;
};

} // namespace engine
