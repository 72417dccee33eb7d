/*
 * Links a screen state to the controller its subclasses work through.
 */
#include "ViewState.h"

void ViewState::setup(GameController* controller)
{
    m_controller = controller;
}
