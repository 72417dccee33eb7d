// What the inputs manager tells the play states.
#pragma once

class InputBase;

/// Told of every device's presses and releases, in the order of adding; the play states implement it.
class InputListener
{
public:
    virtual void onPress(InputBase* input) = 0;
    virtual void onRelease(InputBase* input) = 0;

protected:
    ~InputListener() = default;
};
