// The sharing prompt over the main menu.
#pragma once

#include "DialogViewState.h"

/// State 35: the sharing prompt; the back key puts it off, as cancel does: postpone, write the
/// settings, click, close.
class DialogViewStateSharing : public DialogViewState
{
public:
    DialogViewStateSharing();

protected:
    DialogView* createDialog() override;
    void onBackButton() override;
};
