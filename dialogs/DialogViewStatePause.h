// The pause dialog over play.
#pragma once

#include "DialogViewState.h"

/// State 30: play is paused; the back key goes back to play, as OK does.
class DialogViewStatePause : public DialogViewState
{
public:
    DialogViewStatePause();

protected:
    DialogView* createDialog() override;
    void onBackButton() override;
};
