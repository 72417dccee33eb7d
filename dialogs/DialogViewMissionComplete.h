// The end of a won campaign mission.
#pragma once

#include "DialogViewResult.h"

/// Mission complete (State 20): six rows (orders first); next goes on to the next mission when it is
/// open, else to the main menu; restart replays the mission.
class DialogViewMissionComplete : public DialogViewResult
{
public:
    /// Null when it cannot be built.
    static DialogViewMissionComplete* create(GameController* controller);

    void menuNextCallback(engine::Ref* sender) override;
    void menuRestartCallback(engine::Ref* sender) override;

private:
    friend class DialogView;
    explicit DialogViewMissionComplete(GameController* controller);
};
