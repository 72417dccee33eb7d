// Receiver of the controller's state-stack changes.
#pragma once

/// Told after every change, push and pop of the controller's state stack; it asks the controller for the
/// current and previous state. Every operation does nothing by default.
class StateListener
{
public:
    virtual ~StateListener() = default;

    /// The stack was replaced by one screen state.
    virtual void onStateChanged() {}
    /// A dialog state was pushed.
    virtual void onStatePushed() {}
    /// The top state was popped.
    virtual void onStatePopped() {}
};
