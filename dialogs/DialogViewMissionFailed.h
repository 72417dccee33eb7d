// The end of a lost campaign mission.
#pragma once

#include "DialogViewResult.h"

/// Mission failed (State 21): five rows; the big restart replays the level of the game's mode.
class DialogViewMissionFailed : public DialogViewResult
{
public:
    /// Null when it cannot be built.
    static DialogViewMissionFailed* create(GameController* controller);

    void menuRestartCallback(engine::Ref* sender) override;

private:
    friend class DialogView;
    explicit DialogViewMissionFailed(GameController* controller);
};
