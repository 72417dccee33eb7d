/*
 * Drives the first loading through actions on the screen itself: each tick does a little work and
 * schedules the next one, so frames can be drawn in between. Once the loading manager has nothing
 * left, the control passes to endLoading, which is entered again for each of its stages and keeps
 * its place in m_endStage. The last stage prepares the following screen and then asks the
 * controller to change to it. Pictures that fail to load are skipped, and the loading runs without
 * them.
 */
#include "ViewStateLoader.h"

#include "AdsManager.h"
#include "Game.h"
#include "GameController.h"
#include "LoaderGates.h"
#include "LoadingManager.h"
#include "LoadingStepAds.h"
#include "LoadingStepGame.h"
#include "LoadingStepMusic.h"
#include "LoadingStepPlay.h"
#include "LoadingStepSounds.h"
#include "LoadingStepSpritesheets.h"
#include "ScreenFactory.h"
#include "ViewBackgroundDirector.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTransform.h"
#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/Sprite.h"

#include <algorithm>

using namespace engine;

namespace
{

// Seconds between two units of loading work and between two end stages. The longer kWaitTick
// applies while a step waits, when asking more often would gain nothing.
constexpr float kTick = 0.01f;
constexpr float kWaitTick = 0.05f;

// Creates one step, initialises it and only then adds it to the manager. The manager runs the
// steps, so the calls in setup decide what is loaded and in which order.
template <class Step> void addStep(LoadingManager& manager, GameController* controller)
{
    auto* step = new Step(controller);
    step->init();
    manager.addStep(step);
}

} // namespace

ViewStateLoader::ViewStateLoader() : ViewState(State::Loader) {}

// Defined here and not in the header, because destroying the unique_ptr needs the complete
// LoadingManager, which the header only declares.
ViewStateLoader::~ViewStateLoader() = default;

ViewStateLoader* ViewStateLoader::create()
{
    auto* view = new ViewStateLoader();
    if (!view->init())
    {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ViewStateLoader::init()
{
    if (!ViewState::init())
        return false;
    setName("StateLoader");
    setHoldsPredecessors(true);
    return true;
}

void ViewStateLoader::setup(GameController* controller)
{
    ViewState::setup(controller);
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();

    m_progressBar = Sprite::create("gfx/loader/progress_bar.png");
    // The gate pointers are used only after create has reported success. The gates lie at depth 0,
    // under the bar at depth 1.
    if (LoaderGates::create(this, 0, m_gateLeft, m_gateRight))
    {
        m_gateLeft->setPosition(LoaderGates::closedLeft(m_gateLeft));
        m_gateRight->setPosition(LoaderGates::closedRight(m_gateRight));
    }
    const Vec2 barAt(origin.x + 0.5f * visible.width, origin.y + 0.5f * visible.height);
    if (m_progressBar)
    {
        m_progressBar->setPosition(barAt);
        addChild(m_progressBar, 1);
    }
    m_progressBarInner = Sprite::create("gfx/loader/progress_bar_inner.png");
    if (m_progressBarInner)
    {
        // Anchored at its left edge, the fill grows to the right when its width changes. To stay
        // centred on the bar it starts half its width left of the middle: a fill 200 wide around x
        // = 400 starts at 300.
        m_progressBarInner->setAnchorPoint(Vec2(0.0f, 0.5f));
        m_progressBarInner->setPosition(barAt.x - 0.5f * m_progressBarInner->getContentSize().width, barAt.y);
        addChild(m_progressBarInner, 1);
        // The full rectangle has to be saved before the next call cuts the width to zero.
        // updateProgressBar computes each width from this copy, so nothing is lost by repeated
        // cutting.
        m_progressRect = m_progressBarInner->getTextureRect();
        m_progressBarInner->setTextureRect(
            Rect(m_progressRect.getMinX(), m_progressRect.getMinY(), 0.0f, m_progressRect.getMaxY()));
    }

    m_loadingManager = std::make_unique<LoadingManager>();
    addStep<LoadingStepAds>(*m_loadingManager, controller);
    addStep<LoadingStepSpritesheets>(*m_loadingManager, controller);
    addStep<LoadingStepGame>(*m_loadingManager, controller);
    addStep<LoadingStepPlay>(*m_loadingManager, controller);
    addStep<LoadingStepMusic>(*m_loadingManager, controller);
    addStep<LoadingStepSounds>(*m_loadingManager, controller);
}

void ViewStateLoader::setLoadingManager(std::unique_ptr<LoadingManager> manager)
{
    // Any steps prepared by setup are destroyed with the old manager. A call before setup has no
    // lasting effect, since setup creates its own manager.
    m_loadingManager = std::move(manager);
}

void ViewStateLoader::onInitAnimationIn()
{
    addActionIn(DelayTime::create(0.0f));
    for (Sprite* sprite : {m_progressBar, m_progressBarInner, m_gateLeft, m_gateRight})
        if (sprite)
            sprite->setOpacity(0);
}

void ViewStateLoader::onAnimationInEnd()
{
    // The pictures must be visible before startLoading, because that call already does the first
    // unit of work and does not wait for a tick.
    for (Sprite* sprite : {m_progressBar, m_progressBarInner, m_gateLeft, m_gateRight})
        if (sprite)
            sprite->setOpacity(255);
    startLoading();
}

void ViewStateLoader::onInitAnimationOut()
{
    if (m_progressBar)
        m_progressBar->setVisible(false);
    if (m_progressBarInner)
        m_progressBarInner->setVisible(false);
    if (m_gateLeft && m_gateRight)
    {
        // Both gates move by the same distance in opposite directions, relative to the closed
        // position they were given in setup. The duration set below matches the 0.6 s of the
        // movement.
        const float d = LoaderGates::travel(m_gateLeft);
        addActionOut(TargetedAction::create(m_gateLeft, EaseSineIn::create(MoveBy::create(0.6f, Vec2(-d, 0.0f)))));
        addActionOut(TargetedAction::create(m_gateRight, EaseSineIn::create(MoveBy::create(0.6f, Vec2(d, 0.0f)))));
    }
    setOutDuration(0.6f);
}

void ViewStateLoader::registerPrograms()
{
    GLProgramCache* cache = GLProgramCache::getInstance();
    cache->addGLProgram(programs::createBrightness(), SHADER_BRIGHTNESS);
    cache->addGLProgram(programs::createGlobe(), SHADER_GLOBE);
    cache->addGLProgram(programs::createDarkness(), SHADER_DARKNESS);
}

void ViewStateLoader::startLoading()
{
    // Runs before the first step, so the three programs are in the cache under their names when
    // the loading steps begin.
    registerPrograms();
    stepLoading();
}

void ViewStateLoader::scheduleStep(float delay)
{
    // The action belongs to this screen, so the callback can use `this`. One call of stepLoading
    // schedules at most one further call, which keeps a single chain of ticks running.
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this] { stepLoading(); })));
}

void ViewStateLoader::stepLoading()
{
    // Once the end has begun, a further call does nothing; otherwise it would enter endLoading
    // again and skip ahead a stage.
    if (m_loadingEnded || !m_loadingManager)
        return;
    // While a step waits, neither the work nor the bar advances; the question is simply put again
    // after 0.05 s.
    if (m_loadingManager->isWaiting())
    {
        scheduleStep(kWaitTick);
        return;
    }
    if (m_loadingManager->isNext())
        m_loadingManager->next();
    updateProgressBar();
    // Asked again after the work, because next() may have used up the last unit. The end then
    // begins in this same call, with the bar already updated. A manager without any steps also
    // arrives here at once.
    if (!m_loadingManager->isNext())
        endLoading();
    else
        scheduleStep(kTick);
}

void ViewStateLoader::updateProgressBar()
{
    if (!m_progressBarInner || !m_loadingManager)
        return;
    // The limits keep the fill inside its picture: a progress of 130 is drawn as 100. For a
    // picture rectangle that starts at 0 and is 200 wide, 40 percent gives a width of 80.
    const int percent = std::clamp(m_loadingManager->getProgress(), 0, 100);
    m_progressBarInner->setTextureRect(Rect(m_progressRect.getMinX(), m_progressRect.getMinY(),
                                            m_progressRect.getMaxX() * static_cast<float>(percent) / 100.0f,
                                            m_progressRect.getMaxY()));
}

void ViewStateLoader::endLoading()
{
    // The end runs in stages, one a tick (a frame apart) behind the full bar, so that no frame carries all of
    // it: the frame loop and the music, then the demo map (its first draw comes with that frame), then the
    // screen built ahead, then the gates open 0.1 s later as before.
    m_loadingEnded = true;
    GameController* controller = getController();
    const bool intro = controller->isIntroOnLaunch();
    // The counter is raised before the stage runs, so the next call finds the following stage.
    // Without the intro the calls see 0, 1 and 2. With the intro the first stage raises it once
    // more, the second call sees 2 and stage 1 is left out.
    switch (m_endStage++)
    {
    case 0:
        controller->doStart();
        controller->dispatchEvent(intro ? CustomEventType::IntroMusic : CustomEventType::MainMenuMusic, 0, 0.0f);
        if (intro)
            ++m_endStage; // no demo map behind the intro
        scheduleEndStage();
        return;
    case 1:
        if (Game* game = controller->getGame())
            game->loadMapBackground();
        if (ViewBackgroundDirector* background = controller->getViewBackgroundDirector())
            background->enterMainMenu();
        if (AdsManager* ads = controller->getAdsManager())
            ads->hideBanner();
        scheduleEndStage();
        return;
    default:
        break;
    }

    // A screen that cannot be built is left to the state manager, which then builds it the usual way.
    if (ViewState* next = createNextView(intro ? State::Intro : State::MainMenu))
    {
        setNextView(next);
        next->setup(controller);
        next->setAddOnTop(false);
    }

    // The flag is captured by value, since the local variable is gone when the callback runs. It
    // also ensures that the controller is asked for the same screen that was built above.
    runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create(
                                                            [this, intro]
                                                            {
                                                                if (intro)
                                                                    goingToIntro();
                                                                else
                                                                    goingToPlay();
                                                            })));
}

void ViewStateLoader::scheduleEndStage()
{
    runAction(Sequence::create(DelayTime::create(kTick), CallFunc::create([this] { endLoading(); })));
}

void ViewStateLoader::goingToPlay()
{
    getController()->doMainMenu();
}

void ViewStateLoader::goingToIntro()
{
    getController()->doIntro();
}

// Virtual, so a derived class can put another screen in place of the factory's.
ViewState* ViewStateLoader::createNextView(State target)
{
    return ScreenFactory::createScreen(target);
}
