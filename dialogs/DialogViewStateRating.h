// The rating prompt over the main menu.
#pragma once

#include "DialogViewState.h"

/// State 32: the rating prompt; the back key puts it off, as cancel does: postpone, write the
/// settings, click, close.
class DialogViewStateRating : public DialogViewState
{
public:
    DialogViewStateRating();

protected:
    DialogView* createDialog() override;
    void onBackButton() override;
};
