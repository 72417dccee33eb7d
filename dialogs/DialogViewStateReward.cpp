/*
 * Creates the reward dialog and passes the back key to its static collect(), so leaving this way
 * still collects.
 */
#include "DialogViewStateReward.h"

#include "DialogViewReward.h"
#include "GameController.h"

DialogViewStateReward::DialogViewStateReward() : DialogViewState(State::Reward, "DialogViewStateReward", 0.55f) {}

DialogView* DialogViewStateReward::createDialog()
{
    return DialogViewReward::create(m_controller);
}

void DialogViewStateReward::onBackButton()
{
    DialogViewReward::collect(m_controller);
}
