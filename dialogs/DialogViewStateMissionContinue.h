// The continue offer of a mission over play.
#pragma once

#include "DialogViewState.h"

/// State 22: the continue offer of a failed mission; the back key gives up, as cancel does.
class DialogViewStateMissionContinue : public DialogViewState
{
public:
    DialogViewStateMissionContinue();

protected:
    DialogView* createDialog() override;
    void onBackButton() override;
};
