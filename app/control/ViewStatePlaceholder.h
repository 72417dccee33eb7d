// The stand-in for a screen or dialog state that has no class of its own yet.
#pragma once

#include "ViewState.h"

#include <string>

namespace engine
{
class Label;
}

class CustomDrawNode;

/// Shows its state's number and name and answers the back key as that state's screen or dialog does; the
/// intro goes on to the main menu loading after a moment. Dialog states lay a dimming overlay over the
/// screen. The launch and loading screens (1, 2, 14 to 18) have their own classes: for those it is only
/// the labelled stand-in the state manager falls back on, with no behaviour.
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

    /// The text shown.
    std::string getText() const;

    /// Seconds before the intro goes on to the main menu.
    static constexpr float kIntroSeconds = 2.0f;
    /// Fade of the in and out animations.
    static constexpr float kFadeSeconds = 0.25f;

private:
    explicit ViewStatePlaceholder(State state);

    bool isDialog() const { return isDialogState(m_state); }
    /// The intro goes on to the main menu loading after `seconds`, unless it loses the focus first.
    void walkOnAfter(float seconds);

    engine::Label* m_label = nullptr;
    CustomDrawNode* m_overlay = nullptr;
};
