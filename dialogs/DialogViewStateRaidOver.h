// The result of a lost raid over play.
#pragma once

#include "DialogViewState.h"

/// State 25: the raid is over; the back key only clicks.
class DialogViewStateRaidOver : public DialogViewState
{
public:
    DialogViewStateRaidOver();

protected:
    DialogView* createDialog() override;
    void onBackButton() override;
};
