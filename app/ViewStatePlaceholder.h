// The stand-in for a screen or dialog state that has no class of its own yet.
#pragma once

#include "ViewState.h"

#include <memory>

namespace engine
{
class Label;
}

class CustomDrawNode;
class LoadingManager;

/// Shows its state's number and name and answers the back key as that state's screen or dialog does. The
/// screens that lead on by themselves walk on: the privacy notice asks for the loader after a moment; the
/// loader runs the staged loading one sub-step per tick with its progress in whole percent, then starts the
/// game and goes to the intro or the main menu with the next screen built ahead; the intro goes on to the
/// main menu loading after a moment; a loading screen loads its target, builds it ahead and goes there.
/// Dialog states lay a dimming overlay over the screen.
class ViewStatePlaceholder : public ViewState
{
public:
    /// Two-phase creation for `state`; autoreleased; null when init fails.
    static ViewStatePlaceholder* create(State state);
    ~ViewStatePlaceholder() override;

    /// The layer's initialisation with the screen flags of the state.
    bool init() override;
    void setup(GameController* controller) override;
    bool handleBackButton() override;

    void onInitAnimationIn() override;
    void onInitAnimationOut() override;
    void onAnimationInStart() override;
    void onAnimationInEnd() override;
    void onAnimationInStopped() override;
    void onAnimationOutStart() override;
    void onAnimationOutEnd() override;
    void onLostFocus() override;

    /// The loader's staged loading (state 2 only; null otherwise).
    LoadingManager* getLoadingManager() const { return m_loading.get(); }
    /// The progress shown by the loader, 0 to 100.
    int getShownProgress() const { return m_shownProgress; }
    /// The text shown.
    std::string getText() const;

    /// Seconds before the privacy notice asks for the loader.
    static constexpr float kPrivacySeconds = 1.0f;
    /// Seconds before the intro goes on to the main menu.
    static constexpr float kIntroSeconds = 2.0f;
    /// Fade of the in and out animations.
    static constexpr float kFadeSeconds = 0.25f;

private:
    explicit ViewStatePlaceholder(State state);

    bool isDialog() const { return isDialogState(m_state); }
    void after(float seconds, void (ViewStatePlaceholder::*step)());
    void updateText();
    void startLoader();
    void stepLoader();
    void endLoader();
    void startLoading();
    void walkOn();
    /// Builds the screen of `state` ahead, below this one, and keeps it as the next view.
    void prepare(State state);
    State getTarget() const;

    engine::Label* m_label = nullptr;
    CustomDrawNode* m_overlay = nullptr;
    std::unique_ptr<LoadingManager> m_loading;
    int m_shownProgress = 0;
};
