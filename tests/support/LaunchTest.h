// The real application launched on the headless engine by the test itself: its controller, its state
// manager's top view and dialogs, and frames run by time or until a state comes.
#pragma once

#include "GameApp.h"
#include "HeadlessTest.h"
#include "State.h"

#include <memory>
#include <string>

class DialogViewState;
class GameController;
class ViewState;

class LaunchTest : public HeadlessTest
{
protected:
    /// The application, when the test made one, is told it ends and goes; then the engine goes.
    void TearDown() override;

    GameController* controller() const { return m_app->getController(); }
    /// The state manager's current screen.
    ViewState* current() const;
    /// The top layer as a dialog state; null when the top is no dialog state.
    DialogViewState* topDialogState() const;
    /// Runs whole frames for `seconds`, rounded down.
    void runFor(float seconds);
    /// Runs frames until the controller's state is `state` (at most `seconds`); true when it got there.
    bool runUntil(State state, float seconds);
    /// A finger's tap on the top dialog's button `name`; false when the top dialog has no such button.
    bool tapDialog(const std::string& name);
    /// The back key, pressed and released.
    void pressBack();

    std::unique_ptr<GameApp> m_app;
};
