// The end of a finished raid.
#pragma once

#include "DialogViewResult.h"

/// Raid finished (State 24): five rows; next goes on to the outro; restart replays the raid.
class DialogViewRaidFinished : public DialogViewResult
{
public:
    /// Null when it cannot be built.
    static DialogViewRaidFinished* create(GameController* controller);

    void menuNextCallback(engine::Ref* sender) override;
    void menuRestartCallback(engine::Ref* sender) override;

private:
    friend class DialogView;
    explicit DialogViewRaidFinished(GameController* controller);
};
