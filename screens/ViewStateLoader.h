// The loader screen: the staged first loading behind closed gates, with a progress bar.
#pragma once

#include "ViewState.h"

#include "engine/Types.h"

#include <memory>

namespace engine
{
class Sprite;
} // namespace engine

class LoadingManager;

/// State 2, shown once per launch after the privacy screen. Opens on the closed gates, registers the GL
/// programs "shaderBrightness", "shaderGlobe" and "shaderDarkness", runs the loading steps one unit of work
/// per scheduled tick (0.01 s apart, 0.05 s while a step waits) while the bar fills, then, a tick per stage
/// behind the full bar, starts the frame loop and the music, brings in the demo map (without the intro),
/// builds the intro or the main menu behind itself (`getNextView`), asks the controller for it and opens the
/// gates.
class ViewStateLoader : public ViewState
{
public:
    /// A new screen, initialised and autoreleased; null when the initialisation fails.
    static ViewStateLoader* create();
    ~ViewStateLoader() override;

    /// The layer's initialisation, node name "StateLoader", holds the screens it replaces.
    bool init() override;
    /// Lays out the closed gates and the empty progress bar and prepares the loading steps.
    void setup(GameController* controller) override;
    /// Hides the gates and the bar until the in-animation (a zero delay) ends.
    void onInitAnimationIn() override;
    /// The gates open in 0.6 s; the next screen comes in when they are open.
    void onInitAnimationOut() override;
    /// Shows the gates and the bar and starts the loading.
    void onAnimationInEnd() override;
    void onAnimationOutEnd() override {}
    /// The back key does nothing while loading; it is consumed.
    bool handleBackButton() override { return true; }

    /// The loading steps (owned); null before setup.
    LoadingManager* getLoadingManager() const { return m_loadingManager.get(); }
    /// Replaces the loading steps before the loading starts (for tests and tools); takes ownership.
    void setLoadingManager(std::unique_ptr<LoadingManager> manager);
    /// The fill of the progress bar, or null when its image is missing.
    engine::Sprite* getProgressBarInner() const { return m_progressBarInner; }
    /// The fill image's full texture rectangle.
    const engine::Rect& getProgressRect() const { return m_progressRect; }

    /// Names under which the GL programs are registered.
    static constexpr const char* SHADER_BRIGHTNESS = "shaderBrightness";
    static constexpr const char* SHADER_DARKNESS = "shaderDarkness";
    static constexpr const char* SHADER_GLOBE = "shaderGlobe";
    /// Creates the three programs (brightness, globe, darkness) and adds them to the engine's program cache.
    static void registerPrograms();

protected:
    ViewStateLoader();

    /// Shows the manager's progress, limited to 0..100 percent, as the left part of the fill image.
    void updateProgressBar();
    void startLoading();
    /// One tick: at most one unit of loading work, then the bar; schedules the next tick or ends.
    void stepLoading();
    void endLoading();
    /// Creates and initialises the screen for `target` that is built ahead (autoreleased); null when it
    /// cannot be built.
    virtual ViewState* createNextView(State target);
    void goingToPlay();
    void goingToIntro();

private:
    void scheduleStep(float delay);
    /// The next stage of the end a tick later.
    void scheduleEndStage();

    engine::Sprite* m_progressBar = nullptr;
    engine::Sprite* m_progressBarInner = nullptr;
    engine::Rect m_progressRect;
    engine::Sprite* m_gateLeft = nullptr;
    engine::Sprite* m_gateRight = nullptr;
    std::unique_ptr<LoadingManager> m_loadingManager;
    bool m_loadingEnded = false;
    int m_endStage = 0; ///< the stage of the end that runs next
};
