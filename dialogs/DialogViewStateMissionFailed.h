// The result of a lost mission over play.
#pragma once

#include "DialogViewState.h"

/// State 21: the mission failed; the back key only clicks.
class DialogViewStateMissionFailed : public DialogViewState
{
public:
    DialogViewStateMissionFailed();

protected:
    DialogView* createDialog() override;
    void onBackButton() override;
};
