// The director: the running scene, the frame loop and the shared managers.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

#include <vector>

namespace engine
{

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

/// Runs scenes and drives the frame. One instance, reached through getInstance(); main thread only.
///
/// One frame (mainLoop): the scheduler ticks with dt (main-thread queue, the action manager, updates, timers);
/// scene changes requested so far are applied; when a renderer is set the running scene is drawn between
/// beginFrame and endFrame; the autorelease pool is drained. While the animation is stopped mainLoop does
/// nothing, so the platform loop may keep calling it.
class Director
{
public:
    /// The director, created on first use.
    static Director* getInstance();
    /// Tears the director down (see reset) and deletes it; the next getInstance() makes a fresh one.
    static void destroyInstance();
    /// Back to a fresh state: exits and releases every scene, drops every action, callback and listener, drains
    /// the autorelease pool, and starts over with new managers, a default view and no renderer. For tests and
    /// shutdown.
    void reset();

    /// The view (never null).
    GLView* getOpenGLView() const { return _view.get(); }
    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }

    /// The design size in effect, in points.
    Size getWinSize() const;
    /// The frame size in pixels.
    Size getWinSizeInPixels() const;
    /// The visible size in points.
    Size getVisibleSize() const;
    /// The visible origin in points.
    Vec2 getVisibleOrigin() const;
    /// The safe area in points.
    Rect getSafeAreaRect() const;
    /// A window pixel (y down) as a design point (y up).
    Vec2 convertToGL(const Vec2& windowPixel) const;
    /// A design point as a window pixel (y down).
    Vec2 convertToUI(const Vec2& point) const;

    /// Runs the first scene, at once (onEnter runs before this returns). Replaces the scene when one runs.
    void runWithScene(Scene* scene);
    /// Replaces the running scene (the old one exits and is cleaned up) at the next safe point of the frame.
    void replaceScene(Scene* scene);
    /// Suspends the running scene (it exits without cleanup) and runs `scene` at the next safe point.
    void pushScene(Scene* scene);
    /// Ends the running scene and resumes the one below at the next safe point; ends the director when none.
    void popScene();
    /// Pops every scene but the bottom one.
    void popToRootScene();
    /// The running scene, or null.
    Scene* getRunningScene() const { return _runningScene; }
    /// Number of scenes on the stack.
    size_t getSceneCount() const { return _scenes.size(); }

    /// One frame of `dt` seconds (the platform passes 1/60).
    void mainLoop(float dt);
    /// One frame of the animation interval.
    void mainLoop();
    /// Seconds per frame (1/60 by default).
    void setAnimationInterval(float seconds) { _animationInterval = seconds; }
    float getAnimationInterval() const { return _animationInterval; }
    /// dt of the last frame.
    float getDeltaTime() const { return _deltaTime; }
    /// Frames run so far.
    unsigned getTotalFrames() const { return _totalFrames; }
    /// Stops the frame loop (mainLoop does nothing until startAnimation).
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    /// Freezes time: frames still draw and apply scene changes but the scheduler does not tick.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }
    /// Asks the platform loop to finish (it reads isEnded()).
    void end() { _ended = true; }
    bool isEnded() const { return _ended; }

    /// The renderer to draw into (not owned; may be null: frames then only tick).
    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }
    /// Colour the frame is cleared to.
    void setClearColor(const Color4B& color) { _clearColor = color; }
    Color4B getClearColor() const { return _clearColor; }

private:
    Director();
    ~Director();
    void setup();
    void teardown();
    void applySceneChange();
    void enterScene(Scene* scene);
    void exitScene(Scene* scene, bool cleanup);

    enum class Change
    {
        Replace,
        Push,
        Pop,
        PopToRoot,
    };

    RefPtr<GLView> _view;
    RefPtr<Scheduler> _scheduler;
    RefPtr<ActionManager> _actionManager;
    RefPtr<EventDispatcher> _eventDispatcher;
    std::vector<RefPtr<Scene>> _scenes;
    Scene* _runningScene = nullptr;
    std::vector<std::pair<Change, RefPtr<Scene>>> _pending;
    Renderer* _renderer = nullptr;
    Color4B _clearColor{0, 0, 0, 255};
    float _animationInterval = 1.0f / 60.0f;
    float _deltaTime = 0.0f;
    unsigned _totalFrames = 0;
    bool _animating = true;
    bool _paused = false;
    bool _ended = false;
};

} // namespace engine
