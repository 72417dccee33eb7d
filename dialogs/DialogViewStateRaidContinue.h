// The continue offer of the raid over play.
#pragma once

#include "DialogViewState.h"

/// State 26: the continue offer of a failed raid; the back key gives up, as cancel does.
class DialogViewStateRaidContinue : public DialogViewState
{
public:
    DialogViewStateRaidContinue();

protected:
    DialogView* createDialog() override;
    void onBackButton() override;
};
