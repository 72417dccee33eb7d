// The daily reward over the main menu.
#pragma once

#include "DialogViewState.h"

/// State 42: the daily reward; the back key collects it and closes, as OK does.
class DialogViewStateReward : public DialogViewState
{
public:
    DialogViewStateReward();

protected:
    DialogView* createDialog() override;
    void onBackButton() override;
};
