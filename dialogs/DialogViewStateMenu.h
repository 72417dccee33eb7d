// The in-game menu over mission and raid play.
#pragma once

#include "DialogViewState.h"

/// State 37: the in-game menu; the back key goes back to play, as cancel does.
class DialogViewStateMenu : public DialogViewState
{
public:
    DialogViewStateMenu();

protected:
    DialogView* createDialog() override;
    void onBackButton() override;
};
