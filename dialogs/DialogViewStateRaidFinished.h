// The result of a finished raid over play.
#pragma once

#include "DialogViewState.h"

/// State 24: the raid is finished; the back key only clicks.
class DialogViewStateRaidFinished : public DialogViewState
{
public:
    DialogViewStateRaidFinished();

protected:
    DialogView* createDialog() override;
    void onBackButton() override;
};
