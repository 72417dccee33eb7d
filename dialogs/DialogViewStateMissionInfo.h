// The briefing of a campaign mission over play.
#pragma once

#include "DialogViewState.h"

/// State 23: the goal of the mission about to start; the back key closes it, as OK does.
class DialogViewStateMissionInfo : public DialogViewState
{
public:
    DialogViewStateMissionInfo();

protected:
    DialogView* createDialog() override;
    void onBackButton() override;
};
