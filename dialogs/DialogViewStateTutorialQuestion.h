// The tutorial question before play.
#pragma once

#include "DialogViewState.h"

/// State 28: play the tutorial first? The back key goes on to the raid or the mission the player chose,
/// without the tutorial, as cancel does.
class DialogViewStateTutorialQuestion : public DialogViewState
{
public:
    DialogViewStateTutorialQuestion();

protected:
    DialogView* createDialog() override;
    void onBackButton() override;
};
