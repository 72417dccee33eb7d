/*
 * Turns a State into a dialog that is ready to show. createView picks the class, make allocates
 * and initialises it, and setup hands over the controller, but only once init has succeeded. A
 * failed allocation or init comes back as null, just like a State without a dialog, so callers
 * must test the result and cannot tell the two apart.
 */
#include "DialogFactory.h"

#include "DialogViewStateConfirmation.h"
#include "DialogViewStateMenu.h"
#include "DialogViewStateMenuTutorial.h"
#include "DialogViewStateMissionComplete.h"
#include "DialogViewStateMissionContinue.h"
#include "DialogViewStateMissionFailed.h"
#include "DialogViewStateMissionInfo.h"
#include "DialogViewStateMsg.h"
#include "DialogViewStatePause.h"
#include "DialogViewStateRaidContinue.h"
#include "DialogViewStateRaidFinished.h"
#include "DialogViewStateRaidOver.h"
#include "DialogViewStateRating.h"
#include "DialogViewStateReward.h"
#include "DialogViewStateSharing.h"
#include "DialogViewStateTutorialFinished.h"
#include "DialogViewStateTutorialQuestion.h"

#include <new>

namespace
{

// Until autorelease() the object belongs to this function, which deletes it when init fails.
// Afterwards the pool holds that claim, so a caller who wants to keep the view must retain it.
template <class T> T* make()
{
    T* view = new (std::nothrow) T();
    if (!view)
        return nullptr;
    if (!view->init())
    {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

// setup is called through T, before the pointer is turned into a ViewState, so it need not be part
// of the base class. A null view passes through unchanged.
template <class T> ViewState* makeSetUp(GameController* controller)
{
    T* view = make<T>();
    if (view)
        view->setup(controller);
    return view;
}

} // namespace

ViewState* DialogFactory::createView(State state, GameController* controller)
{
    switch (state)
    {
    case State::MissionComplete:
        return makeSetUp<DialogViewStateMissionComplete>(controller);
    case State::MissionFailed:
        return makeSetUp<DialogViewStateMissionFailed>(controller);
    case State::MissionContinue:
        return makeSetUp<DialogViewStateMissionContinue>(controller);
    case State::MissionInfo:
        return makeSetUp<DialogViewStateMissionInfo>(controller);
    case State::RaidFinished:
        return makeSetUp<DialogViewStateRaidFinished>(controller);
    case State::RaidOver:
        return makeSetUp<DialogViewStateRaidOver>(controller);
    case State::RaidContinue:
        return makeSetUp<DialogViewStateRaidContinue>(controller);
    case State::TutorialFinished:
        return makeSetUp<DialogViewStateTutorialFinished>(controller);
    case State::TutorialQuestion:
        return makeSetUp<DialogViewStateTutorialQuestion>(controller);
    case State::ConfirmStopGame:
    case State::ConfirmExitGame:
        // Written out because this setup also takes the State, which makeSetUp does not pass; it
        // is all that distinguishes the two confirmations here.
        if (DialogViewStateConfirmation* view = make<DialogViewStateConfirmation>())
        {
            view->setup(controller, state);
            return view;
        }
        return nullptr;
    case State::Pause:
        return makeSetUp<DialogViewStatePause>(controller);
    case State::Rating:
        return makeSetUp<DialogViewStateRating>(controller);
    case State::Sharing:
        return makeSetUp<DialogViewStateSharing>(controller);
    case State::Menu:
        return makeSetUp<DialogViewStateMenu>(controller);
    case State::MenuTutorial:
        return makeSetUp<DialogViewStateMenuTutorial>(controller);
    case State::Message:
        return makeSetUp<DialogViewStateMsg>(controller);
    case State::Reward:
        return makeSetUp<DialogViewStateReward>(controller);
    // A State added to the enum without a case above also ends here and yields null, with no
    // compiler warning about the unhandled value.
    default:
        return nullptr;
    }
}
