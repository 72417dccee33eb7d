// Where the dialog states are made for the state manager.
#pragma once

#include "State.h"

class GameController;
class ViewState;

/// Builds the dialog state of a pushed State: constructed, initialised, autoreleased and set up with the
/// controller (the confirmation state with the State itself).
class DialogFactory
{
public:
    /// The dialog state of `state`; null for every State without one (screens, 19, 33, 34, 39).
    static ViewState* createView(State state, GameController* controller);
};
