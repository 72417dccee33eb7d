// The end of a lost raid.
#pragma once

#include "DialogViewResult.h"

/// Raid over (State 25): five rows; the big restart replays the raid.
class DialogViewRaidOver : public DialogViewResult
{
public:
    /// Null when it cannot be built.
    static DialogViewRaidOver* create(GameController* controller);

    void menuRestartCallback(engine::Ref* sender) override;

private:
    friend class DialogView;
    explicit DialogViewRaidOver(GameController* controller);
};
