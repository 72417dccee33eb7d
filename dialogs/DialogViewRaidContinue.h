// The continue offer of the raid.
#pragma once

#include "DialogViewContinue.h"

/// The continue offer shown when the raid fails (State 26).
class DialogViewRaidContinue : public DialogViewContinue
{
public:
    /// Null when it cannot be built.
    static DialogViewRaidContinue* create(GameController* controller);

private:
    friend class DialogView;
    explicit DialogViewRaidContinue(GameController* controller) : DialogViewContinue(controller) {}
};
