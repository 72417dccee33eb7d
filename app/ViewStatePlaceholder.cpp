/*
 * Stands in for any screen or dialog: it shows a text, fades in and out, and moves on by itself
 * where the state calls for it. init sets the state's flags and setup builds the child nodes. The
 * end of the fade-in starts the automatic part, a chain of delayed steps scheduled through
 * after(). The loader repeats stepLoader until endLoader, and loading screens run startLoading;
 * both build the next view ahead and finish in walkOn, which asks the controller for the next
 * state. Losing focus cancels the pending step.
 */
#include "ViewStatePlaceholder.h"

#include "AdsManager.h"
#include "CustomDrawNode.h"
#include "Game.h"
#include "GameController.h"
#include "LoadingManager.h"
#include "LoadingStepAds.h"
#include "LoadingStepGame.h"
#include "LoadingStepMusic.h"
#include "LoadingStepPlay.h"
#include "LoadingStepSounds.h"
#include "LoadingStepSpritesheets.h"
#include "Logo.h"
#include "RatingManager.h"
#include "SharingManager.h"
#include "ViewBackgroundDirector.h"
#include "ViewStateManager.h"

#include "engine/ActionColor.h"
#include "engine/ActionInstant.h"
#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/Label.h"

#include <string>

using namespace engine;

namespace
{

// Shared by all delayed steps, so a single stop call cancels whichever one is pending.
constexpr int kTagWalk = 333;
constexpr Color4B kDim{76, 40, 88, 255};
constexpr uint8_t kDimOpacity = 180;

} // namespace

ViewStatePlaceholder* ViewStatePlaceholder::create(State state)
{
    auto* view = new ViewStatePlaceholder(state);
    if (!view->init())
    {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ViewStatePlaceholder::ViewStatePlaceholder(State state) : ViewState(state) {}

ViewStatePlaceholder::~ViewStatePlaceholder() = default;

bool ViewStatePlaceholder::init()
{
    if (!ViewState::init())
    {
        return false;
    }
    setName("StatePlaceholder");
    // Lets the fade of this view's own opacity reach the label, the logo and the overlay.
    setCascadeOpacityEnabled(true);
    // Dialogs, the main menu and other unlisted states keep the flags as ViewState set them.
    switch (m_state)
    {
    case State::Privacy:
    case State::Loader:
    case State::LoadingMainMenu:
    case State::LoadingPlayStage:
    case State::LoadingPlayRaid:
    case State::LoadingPlayTutorial:
    case State::LoadingOutro:
        setHoldsPredecessors(true);
        break;
    case State::PlayStage:
    case State::PlayRaid:
    case State::PlayTutorial:
    case State::Intro:
    case State::Outro:
        setWaitsForSuccessor(true);
        break;
    default:
        break;
    }
    return true;
}

void ViewStatePlaceholder::setup(GameController* controller)
{
    ViewState::setup(controller);
    Director* director = Director::getInstance();
    const Size size = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    if (isDialog())
    {
        m_overlay = CustomDrawNode::create();
        m_overlay->drawSolidRect(origin, Vec2(origin.x + size.width, origin.y + size.height), Color4F(kDim));
        m_overlay->setOpacity(kDimOpacity);
        addChild(m_overlay);
    }
    m_label =
        Label::createWithTTF("", "fonts/main_font.ttf", 28.0f, Size(0.9f * size.width, 0.0f), TextHAlignment::CENTER);
    if (m_label)
    {
        // With a visible height of 800, a dialog's text is centred at 320 and a screen's at 400,
        // so a dialog does not write straight over the placeholder text below it.
        m_label->setPosition(origin.x + 0.5f * size.width, origin.y + (isDialog() ? 0.4f : 0.5f) * size.height);
        addChild(m_label, 1);
    }
    // The main menu and the highscore table show the game's logo at the top, as their screens will.
    if (m_state == State::MainMenu || m_state == State::Highscore)
    {
        if (Logo* logo = Logo::create())
        {
            logo->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
            // The anchor is the logo's middle, so half its height is taken off as well as the 5%
            // margin. With a height of 800 and a logo 100 high, the centre is at 710 and the top
            // edge at 760.
            logo->setPosition(origin.x + 0.5f * size.width, origin.y + size.height - 0.5f * logo->getContentSize().height -
                                                                 0.05f * size.height);
            addChild(logo, 1);
            logo->startAnimation();
        }
    }
    if (m_state == State::Privacy && m_controller)
    {
        m_controller->loadLanguageManager(); // its texts are needed before the loader runs
    }
    if (m_state == State::Loader)
    {
        // The steps are only set up and queued here; none is advanced before startLoader, after
        // the fade-in.
        m_loading = std::make_unique<LoadingManager>();
        LoadingStep* steps[] = {new LoadingStepAds(controller),   new LoadingStepSpritesheets(controller),
                                new LoadingStepGame(controller),  new LoadingStepPlay(controller),
                                new LoadingStepMusic(controller), new LoadingStepSounds(controller)};
        for (LoadingStep* step : steps)
        {
            step->init();
            m_loading->addStep(step);
        }
    }
    // Comes last, once the label exists; a loader starts out showing 0%.
    updateText();
}

// Builds the state's number and name on one line; the loader adds a second line such as 45%.
std::string ViewStatePlaceholder::getText() const
{
    std::string text = std::to_string(toInt(m_state)) + " " + getStateName(m_state);
    if (m_state == State::Loader)
    {
        text += "\n" + std::to_string(m_shownProgress) + "%";
    }
    return text;
}

void ViewStatePlaceholder::updateText()
{
    if (m_label)
    {
        m_label->setString(getText());
    }
}

// Runs `step` on this view once the delay is over. It does not cancel a step that is already
// pending, so callers schedule at most one on each path and do it last, which keeps a single chain
// going.
void ViewStatePlaceholder::after(float seconds, void (ViewStatePlaceholder::*step)())
{
    auto* sequence =
        Sequence::create({DelayTime::create(seconds), CallFunc::create([this, step] { (this->*step)(); })});
    sequence->setTag(kTagWalk);
    runAction(sequence);
}

// ---------------------------------------------------------------------------------------------------------
// Animations

void ViewStatePlaceholder::onInitAnimationIn()
{
    // Starts out transparent, so the view does not flash at full opacity before the fade begins.
    setOpacity(0);
    addActionIn(TargetedAction::create(this, FadeTo::create(kFadeSeconds, 255)));
    if (m_overlay)
    {
        m_overlay->setOpacity(0);
        // The overlay ends at its dim value, not at 255. Its opacity is multiplied by the view's
        // on the way: halfway through, about 90 of its own at half view opacity shows as roughly
        // 45.
        addActionIn(TargetedAction::create(m_overlay, FadeTo::create(kFadeSeconds, kDimOpacity)));
    }
    setInDuration(kFadeSeconds);
}

void ViewStatePlaceholder::onInitAnimationOut()
{
    addActionOut(TargetedAction::create(this, FadeTo::create(kFadeSeconds, 0)));
    if (m_overlay)
    {
        addActionOut(TargetedAction::create(m_overlay, FadeTo::create(kFadeSeconds, 0)));
    }
    // Must match the length of the fades above, as the in duration does for the way in.
    setOutDuration(kFadeSeconds);
}

void ViewStatePlaceholder::onAnimationInStart()
{
    // Only dialogs report their animations to the controller: incAnimation at the start of a fade,
    // resetAnimation at its end.
    if (isDialog() && m_controller)
    {
        m_controller->incAnimation();
    }
}

void ViewStatePlaceholder::onAnimationInEnd()
{
    if (isDialog())
    {
        if (m_controller)
        {
            m_controller->resetAnimation();
        }
        return;
    }
    // The delayed steps use m_controller without a null check and rely on this test, as they are
    // all started from here.
    if (!m_controller || !isFocused())
    {
        return;
    }
    switch (m_state)
    {
    case State::Privacy:
        after(kPrivacySeconds, &ViewStatePlaceholder::walkOn);
        break;
    case State::Loader:
        startLoader();
        break;
    case State::Intro:
        after(kIntroSeconds, &ViewStatePlaceholder::walkOn);
        break;
    case State::LoadingMainMenu:
    case State::LoadingPlayStage:
    case State::LoadingPlayRaid:
    case State::LoadingPlayTutorial:
    case State::LoadingOutro:
        // startLoading makes all its calls in one go, so the screen is given a second to be seen
        // first.
        after(1.0f, &ViewStatePlaceholder::startLoading);
        break;
    // Menus, play screens and the outro schedule nothing; they wait for input or for the
    // controller.
    default:
        break;
    }
}

void ViewStatePlaceholder::onAnimationInStopped()
{
    // Gives the same answer to incAnimation as a normal end, for a fade-in that is cut short.
    if (isDialog() && m_controller)
    {
        m_controller->resetAnimation();
    }
}

void ViewStatePlaceholder::onAnimationOutStart()
{
    if (isDialog() && m_controller)
    {
        m_controller->incAnimation();
    }
}

void ViewStatePlaceholder::onAnimationOutEnd()
{
    if (isDialog() && m_controller)
    {
        m_controller->resetAnimation();
    }
}

void ViewStatePlaceholder::onLostFocus()
{
    // A screen that was left never walks on by itself.
    stopAllActionsByTag(kTagWalk);
}

// ---------------------------------------------------------------------------------------------------------
// The loader

void ViewStatePlaceholder::startLoader()
{
    // The programs are registered before the first loading step runs; code that looks them up has
    // to use exactly these names.
    GLProgramCache* cache = GLProgramCache::getInstance();
    cache->addGLProgram(programs::createBrightness(), "shaderBrightness");
    cache->addGLProgram(programs::createGlobe(), "shaderGlobe");
    cache->addGLProgram(programs::createDarkness(), "shaderDarkness");
    stepLoader();
}

void ViewStatePlaceholder::stepLoader()
{
    // Ends the chain without rescheduling when focus has gone.
    if (!m_loading || !isFocused())
    {
        return;
    }
    // While the manager waits, it is polled every 0.05 s and neither advanced nor redrawn.
    if (m_loading->isWaiting())
    {
        after(0.05f, &ViewStatePlaceholder::stepLoader);
        return;
    }
    if (m_loading->isNext())
    {
        m_loading->next();
    }
    m_shownProgress = m_loading->getShownProgress();
    updateText();
    // Asked again because next() may just have used up the last sub-step. The loader then ends in
    // this same tick, with the final progress already on the label; a manager with nothing to do
    // also ends here.
    if (!m_loading->isNext())
    {
        endLoader();
        return;
    }
    // The short delay returns control to the frame loop, so the new percentage can be drawn
    // between sub-steps.
    after(0.01f, &ViewStatePlaceholder::stepLoader);
}

void ViewStatePlaceholder::endLoader()
{
    // The game is started before the next view is chosen and built.
    m_controller->doStart();
    if (m_controller->isIntroOnLaunch())
    {
        // This path leaves out the menu's map and background, because the intro goes on through
        // LoadingMainMenu, which sets them up.
        m_controller->dispatchEvent(CustomEventType::IntroMusic, 0, 0.0f);
        prepare(State::Intro);
    }
    else
    {
        m_controller->dispatchEvent(CustomEventType::MainMenuMusic, 0, 0.0f);
        if (Game* game = m_controller->getGame())
        {
            game->loadMapBackground();
        }
        if (ViewBackgroundDirector* background = m_controller->getViewBackgroundDirector())
        {
            background->enterMainMenu();
        }
        if (AdsManager* ads = m_controller->getAdsManager())
        {
            ads->hideBanner();
        }
        prepare(State::MainMenu);
    }
    // walkOn asks isIntroOnLaunch again, so the answer must stay the same during this delay or the
    // view built ahead would belong to the other state.
    after(0.1f, &ViewStatePlaceholder::walkOn);
}

// Needs m_controller to be set. Without a manager, or when createView gives null, the next view is
// set to null.
void ViewStatePlaceholder::prepare(State state)
{
    ViewStateManager* manager = m_controller->getViewStateManager();
    ViewState* next = manager ? manager->createView(state) : nullptr;
    if (next)
    {
        next->setAddOnTop(false);
    }
    setNextView(next);
}

// ---------------------------------------------------------------------------------------------------------
// Loading screens and walking on

State ViewStatePlaceholder::getTarget() const
{
    switch (m_state)
    {
    case State::LoadingMainMenu:
        return State::MainMenu;
    case State::LoadingPlayStage:
        return State::PlayStage;
    case State::LoadingPlayRaid:
        return State::PlayRaid;
    case State::LoadingPlayTutorial:
        return State::PlayTutorial;
    case State::LoadingOutro:
        return State::Outro;
    default:
        // Not reached from startLoading, which is scheduled for the five loading states only.
        return State::None;
    }
}

void ViewStatePlaceholder::startLoading()
{
    Game* game = m_controller->getGame();
    ViewBackgroundDirector* background = m_controller->getViewBackgroundDirector();
    const State target = getTarget();
    static constexpr CustomEventType kMusic[] = {CustomEventType::MainMenuMusic, CustomEventType::StageMusic,
                                                 CustomEventType::RaidMusic, CustomEventType::TutorialMusic,
                                                 CustomEventType::OutroMusic};
    // The table is indexed by distance from LoadingMainMenu, so the five loading states must be
    // numbered consecutively in the table's order. LoadingMainMenu gives index 0, MainMenuMusic;
    // LoadingPlayRaid gives 2, RaidMusic. A state inserted between them needs an entry here.
    m_controller->dispatchEvent(kMusic[toInt(m_state) - toInt(State::LoadingMainMenu)], 0, 0.0f);
    if (target == State::MainMenu)
    {
        if (game)
        {
            game->loadMapBackground();
        }
        if (background)
        {
            background->enterMainMenu();
        }
        if (AdsManager* ads = m_controller->getAdsManager())
        {
            ads->hideBanner();
        }
    }
    else if (background)
    {
        // Taken for the outro too, as it is for every target but the main menu.
        background->enterPlay();
    }
    if (game)
    {
        // The level is loaded before prepare builds its screen, and played only after that, so the
        // view is created with the level in place but not yet started. The main menu and the outro
        // match no branch here.
        if (target == State::PlayStage)
        {
            game->loadLevelStage();
        }
        else if (target == State::PlayRaid)
        {
            game->loadLevelRaid();
        }
        else if (target == State::PlayTutorial)
        {
            game->loadTutorial();
        }
    }
    prepare(target);
    if (game)
    {
        if (target == State::PlayStage)
        {
            game->playLevelStage();
        }
        else if (target == State::PlayRaid)
        {
            game->playLevelRaid();
        }
        else if (target == State::PlayTutorial)
        {
            game->playTutorial();
        }
        // Saves for every target, including those that started no level.
        game->save();
    }
    after(0.5f, &ViewStatePlaceholder::walkOn);
}

// Asks the controller for the state that follows this one; a state with no automatic successor
// does nothing.
void ViewStatePlaceholder::walkOn()
{
    switch (m_state)
    {
    case State::Privacy:
        m_controller->doLoading();
        break;
    case State::Loader:
        if (m_controller->isIntroOnLaunch())
        {
            m_controller->doIntro();
        }
        else
        {
            m_controller->doMainMenu();
        }
        break;
    case State::Intro:
        // Goes through the loading screen and not straight to the menu, since the menu's map is
        // loaded there.
        m_controller->doLoadingMainMenu();
        break;
    case State::LoadingMainMenu:
        m_controller->doMainMenu();
        break;
    case State::LoadingPlayStage:
        m_controller->doPlayStage();
        break;
    case State::LoadingPlayRaid:
        m_controller->doPlayRaid();
        break;
    case State::LoadingPlayTutorial:
        m_controller->doPlayTutorial();
        break;
    case State::LoadingOutro:
        m_controller->doOutro();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Keys

bool ViewStatePlaceholder::handleBackButton()
{
    if (!m_controller || !isFocused())
    {
        // The key counts as handled even when it is ignored, here as well as at the end.
        return true;
    }
    GameController* c = m_controller;
    auto click = [c] { c->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f); };
    switch (m_state)
    {
    case State::MainMenu:
        click();
        c->doConfirmExitGame();
        break;
    case State::PlayStage:
    case State::PlayRaid:
    case State::PlayTutorial:
        click();
        c->doConfirmStopGame();
        break;
    case State::Highscore:
        click();
        c->doMainMenu();
        break;
    case State::Intro:
    case State::Outro:
        click();
        // Cancels the intro's pending walkOn, which would otherwise ask for the main menu loading
        // a second time.
        stopAllActionsByTag(kTagWalk);
        c->doLoadingMainMenu();
        break;
    case State::MissionComplete:
    case State::MissionFailed:
    case State::RaidFinished:
    case State::RaidOver:
        click();
        // Result screens click but stay open; the back key makes no choice for the player.
        break;
    case State::MissionContinue:
    case State::RaidContinue:
        click();
        c->doContinueCancel();
        break;
    case State::TutorialFinished:
    case State::TutorialQuestion:
        click();
        // The tutorial stands before a game, so back goes on to the selected mode instead of
        // returning to the menu.
        if (c->isRaidSelected())
        {
            c->doLoadingPlayRide();
        }
        else
        {
            c->doLoadingPlayStage();
        }
        break;
    case State::Pause:
        click();
        c->doPauseCancel();
        break;
    case State::Rating:
        click();
        if (RatingManager* rating = c->getRatingManager())
        {
            // Postponed before saveConfig, so that whatever this changes in the config is included
            // in the save.
            rating->postpone();
        }
        c->saveConfig();
        c->doDialogRatingCancel();
        break;
    case State::Sharing:
        click();
        if (SharingManager* sharing = c->getSharingManager())
        {
            sharing->postpone();
        }
        c->saveConfig();
        c->doDialogSharingCancel();
        break;
    case State::Reward:
        click();
        // Leaving with the back key still collects the reward before the dialog closes.
        c->collectReward();
        c->doDialogCancel();
        break;
    case State::MissionInfo:
    case State::ConfirmStopGame:
    case State::ConfirmExitGame:
    case State::Menu:
    case State::MenuTutorial:
    case State::Message:
        click();
        c->doDialogCancel();
        break;
    default:
        break; // privacy, loader and loading screens consume the key and do nothing
    }
    return true;
}
