// Receiver of custom events.
#pragma once

#include "CustomEventType.h"

/// Something that reacts to custom events; registered with a CustomEventsManager.
class CustomEventListener
{
public:
    virtual ~CustomEventListener() = default;

    /// Called synchronously for every dispatched event, in the order the listeners were added.
    virtual void onEvent(CustomEventType type, int value, float amount) = 0;
};
