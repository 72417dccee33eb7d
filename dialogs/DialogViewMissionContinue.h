// The continue offer of a campaign mission.
#pragma once

#include "DialogViewContinue.h"

/// The continue offer shown when a campaign mission fails (State 22).
class DialogViewMissionContinue : public DialogViewContinue
{
public:
    /// Null when it cannot be built.
    static DialogViewMissionContinue* create(GameController* controller);

private:
    friend class DialogView;
    explicit DialogViewMissionContinue(GameController* controller) : DialogViewContinue(controller) {}
};
