#include "DialogViewStateTutorialQuestion.h"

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
    click();
    if (m_controller->isRaidSelected())
        m_controller->doLoadingPlayRide();
    else
        m_controller->doLoadingPlayStage();
}
