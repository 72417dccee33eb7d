// Where the launch, loading and menu screens are made, and the screens they build ahead.
#pragma once

#include "State.h"

class GameController;
class ViewState;

/// Builds the screens of this folder for the state manager, and the screens that the loader and the
/// loading screens prepare ahead of a state change.
class ScreenFactory
{
public:
    /// The screen for `state`, initialised (autoreleased) and set up with `controller`: the privacy screen
    /// (1), the loader (2), the main menu (3), the highscore table (9), the intro (12), the outro (13), a
    /// loading screen (14 to 18, set up with its target) or a play screen (4 to 6, when no loading screen built
    /// it ahead). Null for every other state,
    /// and null for a loading state while `current` (the state manager's current screen) is a loading screen:
    /// a second change to a loading state while one runs is ignored, so the running one keeps the state it
    /// was entered from. Dialog states (20 to 42) come from the dialogs' own factory.
    static ViewState* createView(State state, GameController* controller, ViewState* current);
    /// The screen that the loader or a loading screen prepares for `target` (intro, main menu, play states,
    /// outro), created and initialised (autoreleased) but not set up; null when it cannot be built.
    static ViewState* createScreen(State target);
};
