// Confirming to stop the game in progress or to leave the app.
#pragma once

#include "DialogViewState.h"

namespace engine
{
class Ref;
}

/// States 29 (stop the game: OK to the main menu, restart, cancel back to play) and 31 (leave the app: OK
/// exits, cancel stays), told apart by the State given to setup; both carry the same node name and rest at
/// the same height. The back key cancels.
class DialogViewStateConfirmation : public DialogViewState
{
public:
    DialogViewStateConfirmation();

    using DialogViewState::setup;
    /// Takes `state` (29 or 31) as its State, then builds the overlay and that state's dialog.
    virtual void setup(GameController* controller, State state);

    /// The buttons' callbacks: each clicks, then asks the controller; the sender is ignored.
    void menuMainMenuCallback(engine::Ref* sender);
    void menuRestartCallback(engine::Ref* sender);
    void menuExitCallback(engine::Ref* sender);
    void menuCancelCallback(engine::Ref* sender);

protected:
    DialogView* createDialog() override;
    void onBackButton() override;
};
