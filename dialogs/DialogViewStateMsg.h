// A message over the screen.
#pragma once

#include "DialogViewState.h"

/// State 41: the controller's message text; the back key closes it, as OK does.
class DialogViewStateMsg : public DialogViewState
{
public:
    DialogViewStateMsg();

protected:
    DialogView* createDialog() override;
    void onBackButton() override;
};
