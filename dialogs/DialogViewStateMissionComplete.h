// The result of a won mission over play.
#pragma once

#include "DialogViewState.h"

/// State 20: the mission is complete; the back key only clicks.
class DialogViewStateMissionComplete : public DialogViewState
{
public:
    DialogViewStateMissionComplete();

protected:
    DialogView* createDialog() override;
    void onBackButton() override;
};
