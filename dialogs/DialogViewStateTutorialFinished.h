// The end of the tutorial over its play screen.
#pragma once

#include "DialogViewState.h"

/// State 27: the tutorial is done; the back key goes on to the raid or the mission the player chose,
/// as OK does.
class DialogViewStateTutorialFinished : public DialogViewState
{
public:
    DialogViewStateTutorialFinished();

protected:
    DialogView* createDialog() override;
    void onBackButton() override;
};
