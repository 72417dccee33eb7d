/*
 * Creates the end-of-tutorial dialog; the back key runs the same static function as its OK button,
 * so both ways out click once and load the same play.
 */
#include "DialogViewStateTutorialFinished.h"

#include "DialogViewTutorialFinished.h"
#include "GameController.h"

DialogViewStateTutorialFinished::DialogViewStateTutorialFinished()
    : DialogViewState(State::TutorialFinished, "DialogTutorialFinished", 0.6f)
{
}

DialogView* DialogViewStateTutorialFinished::createDialog()
{
    return DialogViewTutorialFinished::create(m_controller);
}

void DialogViewStateTutorialFinished::onBackButton()
{
    DialogViewTutorialFinished::goOnToTheChosenPlay(m_controller);
}
