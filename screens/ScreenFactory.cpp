/*
 * Chooses and creates the screen for a state. createView hands dialog states to DialogFactory and
 * gives the other screens it makes their controller through setup. createScreen only creates, so
 * whoever calls it directly has to call setup before the screen is used. Both return null for
 * states they do not handle.
 */
#include "ScreenFactory.h"

#include "DialogFactory.h"
#include "ViewStateHighscore.h"
#include "ViewStateIntro.h"
#include "ViewStateLoader.h"
#include "ViewStateLoading.h"
#include "ViewStateMainMenu.h"
#include "ViewStateOutro.h"
#include "ViewStatePlayRaid.h"
#include "ViewStatePlayStage.h"
#include "ViewStatePlayTutorial.h"
#include "ViewStatePrivacy.h"

ViewState* ScreenFactory::createView(State state, GameController* controller, ViewState* current)
{
    // Dialog states are taken out first, so the switch below deals with full screens only.
    if (isDialogState(state))
        return DialogFactory::createView(state, controller);
    switch (state)
    {
    case State::Privacy:
        if (ViewStatePrivacy* view = ViewStatePrivacy::create())
        {
            view->setup(controller);
            return view;
        }
        return nullptr;
    case State::Loader:
        if (ViewStateLoader* view = ViewStateLoader::create())
        {
            view->setup(controller);
            return view;
        }
        return nullptr;
    case State::MainMenu:
        if (ViewStateMainMenu* view = ViewStateMainMenu::create())
        {
            view->setup(controller);
            return view;
        }
        return nullptr;
    case State::Highscore:
        if (ViewStateHighscore* view = ViewStateHighscore::create())
        {
            view->setup(controller);
            return view;
        }
        return nullptr;
    case State::Intro:
    case State::Outro:
        // Built through createScreen, so a screen made here is of the same class as one prepared
        // ahead for that state.
        if (ViewState* view = createScreen(state))
        {
            view->setup(controller);
            return view;
        }
        return nullptr;
    case State::LoadingMainMenu:
    case State::LoadingPlayStage:
    case State::LoadingPlayRaid:
    case State::LoadingPlayTutorial:
    case State::LoadingOutro:
        // The cast gives null when `current` is null or another kind of screen, and a loading
        // screen is then built as usual.
        if (dynamic_cast<ViewStateLoading*>(current))
            return nullptr;
        if (ViewStateLoading* view = ViewStateLoading::create(state))
        {
            // The loading screen receives two states: create gets the loading state itself, and
            // setup gets the target derived from it.
            view->setup(controller, ViewStateLoading::getTargetOf(state));
            return view;
        }
        return nullptr;
    case State::PlayStage:
    case State::PlayRaid:
    case State::PlayTutorial:
        if (ViewState* view = createScreen(state))
        {
            view->setup(controller);
            return view;
        }
        return nullptr;
    default:
        return nullptr;
    }
}

ViewState* ScreenFactory::createScreen(State target)
{
    // The screens of every target state; the placeholder is what the state manager would build otherwise.
    switch (target)
    {
    // createView has its own main menu case, so this one serves callers that ask createScreen
    // directly.
    case State::MainMenu:
        return ViewStateMainMenu::create();
    case State::PlayStage:
        return ViewStatePlayStage::create();
    case State::PlayRaid:
        return ViewStatePlayRaid::create();
    case State::PlayTutorial:
        return ViewStatePlayTutorial::create();
    case State::Intro:
        return ViewStateIntro::create();
    case State::Outro:
        return ViewStateOutro::create();
    // Privacy, Loader, Highscore and the loading states end up here too: they can be made through
    // createView but not prepared ahead.
    default:
        return nullptr;
    }
}
