/*
 * Creates the tutorial question, but takes the back key's action from DialogViewTutorialFinished,
 * whose static function also serves the question's cancel button and does the click itself.
 */
#include "DialogViewStateTutorialQuestion.h"

#include "DialogViewTutorialFinished.h"
#include "DialogViewTutorialQuestion.h"
#include "GameController.h"

DialogViewStateTutorialQuestion::DialogViewStateTutorialQuestion()
    : DialogViewState(State::TutorialQuestion, "DialogTutorialQuestion", 0.6f)
{
}

DialogView* DialogViewStateTutorialQuestion::createDialog()
{
    return DialogViewTutorialQuestion::create(m_controller);
}

void DialogViewStateTutorialQuestion::onBackButton()
{
    DialogViewTutorialFinished::goOnToTheChosenPlay(m_controller);
}
