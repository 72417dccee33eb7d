/*
 * Owns the view, scheduler, action manager and event dispatcher, and drives them once per frame.
 * Scene changes are queued and applied between the scheduler update and drawing, so callbacks run
 * by the update never swap the scene under themselves. _scenes is the stack of scenes, and
 * _runningScene is its entered top, or null while one scene leaves. The autorelease pool is
 * drained at the end of each frame.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Controller.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine
{

namespace
{
Director* s_director = nullptr;
} // namespace

Director* Director::getInstance()
{
    // The pointer is set before setup runs, so a getInstance call made during setup finds this
    // object instead of creating another.
    if (!s_director)
    {
        s_director = new Director();
        s_director->setup();
    }
    return s_director;
}

void Director::destroyInstance()
{
    if (!s_director)
        return;
    // Teardown runs while s_director is still set, because scene callbacks and destructors may ask
    // for the instance.
    s_director->teardown();
    delete s_director;
    s_director = nullptr;
}

Director::Director() = default;

Director::~Director() = default;

void Director::setup()
{
    _view = makeRef<GLView>();
    _scheduler = makeRef<Scheduler>();
    _actionManager = makeRef<ActionManager>();
    _eventDispatcher = makeRef<EventDispatcher>();
    ActionManager* actions = _actionManager.get();
    // Actions advance as a scheduled update of their own. The lambda holds a plain pointer, so
    // teardown unschedules it before letting go of the action manager.
    _scheduler->scheduleUpdate(actions, Scheduler::PRIORITY_SYSTEM, false, [actions](float dt) { actions->update(dt); });
}

void Director::teardown()
{
    _pending.clear();
    if (_runningScene)
        exitScene(_runningScene, true);
    // exitScene has already cleaned up the running scene. The others were exited when a push
    // covered them, so they need only the cleanup.
    for (auto& scene : _scenes)
        if (scene.get() != _runningScene)
            scene->cleanup();
    _runningScene = nullptr;
    // Scenes may be freed here; their nodes still reach the old managers through their own references.
    _scenes.clear();
    _scheduler->unscheduleAll();
    _scheduler->removeAllFunctionsToBePerformedInMainThread();
    _actionManager->removeAllActions();
    _eventDispatcher->removeAllEventListeners();
    // Drained while the managers still exist, since destructors that run here may reach them
    // through the director.
    AutoreleasePool::getInstance().clear();
    Controller::removeAll();

    _view = nullptr;
    _scheduler = nullptr;
    _actionManager = nullptr;
    _eventDispatcher = nullptr;
    _renderer = nullptr;
    // reset() goes on with the same Director object, so these fields must be put back to their
    // starting values by hand.
    _clearColor = Color4B(0, 0, 0, 255);
    _animationInterval = 1.0f / 60.0f;
    _deltaTime = 0.0f;
    _totalFrames = 0;
    _animating = true;
    _paused = false;
    _ended = false;
}

void Director::reset()
{
    teardown();
    setup();
}

Size Director::getWinSize() const
{
    return _view->getDesignResolutionSize();
}

Size Director::getWinSizeInPixels() const
{
    return _view->getFrameSize();
}

Size Director::getVisibleSize() const
{
    return _view->getVisibleSize();
}

Vec2 Director::getVisibleOrigin() const
{
    return _view->getVisibleOrigin();
}

Rect Director::getSafeAreaRect() const
{
    return _view->getSafeAreaRect();
}

Vec2 Director::convertToGL(const Vec2& windowPixel) const
{
    return _view->convertPixelToDesign(windowPixel);
}

Vec2 Director::convertToUI(const Vec2& point) const
{
    return _view->convertDesignToPixel(point);
}

// --- Scenes ----------------------------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene)
{
    if (!scene)
        return;
    // Only the first scene is entered at once; with a scene already on the stack the call becomes
    // a queued replace.
    if (_runningScene || !_scenes.empty())
    {
        replaceScene(scene);
        return;
    }
    _scenes.emplace_back(scene);
    enterScene(scene);
}

void Director::replaceScene(Scene* scene)
{
    if (scene)
        _pending.emplace_back(Change::Replace, scene);
}

void Director::pushScene(Scene* scene)
{
    if (scene)
        _pending.emplace_back(Change::Push, scene);
}

void Director::popScene()
{
    _pending.emplace_back(Change::Pop, nullptr);
}

void Director::popToRootScene()
{
    _pending.emplace_back(Change::PopToRoot, nullptr);
}

void Director::enterScene(Scene* scene)
{
    // Set before the callbacks, so onEnter already sees this scene as the running one.
    _runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::exitScene(Scene* scene, bool cleanup)
{
    // Keeps the scene alive until its last callback has returned, even if a callback drops the
    // other references.
    RefPtr<Scene> keep(scene);
    scene->onExitTransitionDidStart();
    scene->onExit();
    if (cleanup)
        scene->cleanup();
}

void Director::applySceneChange()
{
    // Scene callbacks may queue further changes; they apply in this same pass, in order.
    while (!_pending.empty())
    {
        // Taken off the queue before it is handled, because the callbacks below may append to
        // _pending and move its storage.
        auto [change, scene] = std::move(_pending.front());
        _pending.erase(_pending.begin());
        RefPtr<Scene> leaving = _scenes.empty() ? nullptr : _scenes.back();
        switch (change)
        {
        case Change::Replace:
            if (leaving)
            {
                _runningScene = nullptr;
                exitScene(leaving.get(), true);
                _scenes.back() = scene;
            }
            else
            {
                _scenes.push_back(scene);
            }
            enterScene(scene.get());
            break;
        case Change::Push:
            if (leaving)
            {
                _runningScene = nullptr;
                // A covered scene is exited without cleanup, because a later pop may enter it
                // again.
                exitScene(leaving.get(), false);
            }
            _scenes.push_back(scene);
            enterScene(scene.get());
            break;
        case Change::Pop:
            if (!leaving)
                break;
            _runningScene = nullptr;
            exitScene(leaving.get(), true);
            _scenes.pop_back();
            // Popping the last scene ends the director; otherwise the scene below is entered
            // again.
            if (_scenes.empty())
                end();
            else
                enterScene(_scenes.back().get());
            break;
        case Change::PopToRoot:
            // With no scene or just the root there is nothing to pop, and the root is not entered
            // again. With A, B and C stacked, C is exited and cleaned up, B, already exited when C
            // covered it, is only cleaned up, and A is entered.
            if (_scenes.size() <= 1)
                break;
            _runningScene = nullptr;
            exitScene(leaving.get(), true);
            _scenes.pop_back();
            while (_scenes.size() > 1)
            {
                _scenes.back()->cleanup();
                _scenes.pop_back();
            }
            enterScene(_scenes.back().get());
            break;
        }
    }
}

// --- Frame -----------------------------------------------------------------------------------------------------

void Director::mainLoop()
{
    // Without a measured time the frame advances by the fixed interval, 1/60 second after a
    // teardown.
    mainLoop(_animationInterval);
}

void Director::mainLoop(float dt)
{
    if (!_animating)
        return;
    _deltaTime = dt;
    // Held for the frame: a callback may reset the director meanwhile.
    RefPtr<Scheduler> scheduler = _scheduler;
    RefPtr<GLView> view = _view;
    // Pausing stops the scheduler and the actions it drives; scene changes and drawing go on.
    if (!_paused)
        scheduler->update(dt);
    applySceneChange();
    // Without a renderer the frame still updates, drains the pool and is counted.
    if (_renderer && _runningScene)
    {
        RefPtr<Scene> scene(_runningScene);
        int width = 0, height = 0;
        view->getRenderSize(width, height);
        _renderer->beginFrame(width, height, _clearColor);
        scene->visit(*_renderer, view->getDesignToRenderTransform(), 0);
        _renderer->endFrame();
    }
    // Drained last, so objects autoreleased during this frame stay usable until its drawing is
    // done.
    AutoreleasePool::getInstance().clear();
    ++_totalFrames;
}

} // namespace engine
