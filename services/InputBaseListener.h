// What an input device tells its manager.
#pragma once

class InputBase;

/// Told of a device's presses and releases; `InputsManager` implements it.
class InputBaseListener
{
public:
    virtual void onPress(InputBase* input) = 0;
    virtual void onRelease(InputBase* input) = 0;

protected:
    ~InputBaseListener() = default;
};
