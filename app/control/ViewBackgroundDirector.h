// The view director of the backgrounds behind the screens.
#pragma once

#include "StateListener.h"
#include "ViewDirector.h"

class GameController;

/// Lies below the screen state machine in the main scene, so every screen draws over its views. It does not
/// follow the states by itself: the loader and the loading screens switch it to the menu background and off.
class ViewBackgroundDirector : public ViewDirector, public StateListener
{
public:
    /// Two-phase creation; autoreleased; null when init fails.
    static ViewBackgroundDirector* create();
    ~ViewBackgroundDirector() override;
    /// The director's node initialisation.
    bool init() override;
    /// Stores the controller (not owned) and becomes its state listener.
    void setController(GameController* controller);
    GameController* getController() const { return m_controller; }

    /// A new menu background comes in (an earlier one leaves first, 0.2 s each).
    void enterMainMenu();
    /// Every background view is terminated and removed at once.
    void enterPlay();
    /// Shutdown: removes every view and lets go of the controller.
    void term();

    void onStateChanged() override {}
    void onStatePushed() override {}
    void onStatePopped() override {}

private:
    ViewBackgroundDirector() = default;

    GameController* m_controller = nullptr;
};
