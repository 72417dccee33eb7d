// The tutorial's in-game menu over its play screen.
#pragma once

#include "DialogViewState.h"

/// State 38: the tutorial menu; the back key goes back to the tutorial, as OK does.
class DialogViewStateMenuTutorial : public DialogViewState
{
public:
    DialogViewStateMenuTutorial();

protected:
    DialogView* createDialog() override;
    void onBackButton() override;
};
