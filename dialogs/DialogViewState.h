// Base of the dialog states: the dimming overlay over the screen, one dialog, and the back key.
#pragma once

#include "ViewState.h"

namespace engine
{
class EventListenerTouchOneByOne;
}

class CustomDrawNode;
class DialogView;

/// A layer that the state manager lays over the screen when the controller pushes a dialog State. It dims
/// everything beneath with a full-screen overlay, which also swallows every touch that the dialog's own
/// buttons do not take, so a tap beside a dialog never reaches the screen below. It holds one dialog, slides
/// it in and out and times the overlay's fade to the slide (the overlay reaches its opacity at 0.8 of the
/// slide), and answers the back key for its dialog while it has the focus.
///
/// Subclasses give the State, the node name, the dialog (createDialog), where it rests (the share of the
/// visible height) and the back key's action (onBackButton). A dialog that could not be built leaves a
/// state that only dims, animates without delay and still answers the back key.
class DialogViewState : public ViewState
{
public:
    ~DialogViewState() override;

    /// The layer's initialisation and the node name; false when the layer fails.
    bool init() override;
    /// Stores the controller, builds the overlay, then the dialog placed at rest.
    void setup(GameController* controller) override;
    /// The subclass's back-key action while focused; always true: the key goes no further.
    bool handleBackButton() override;

    void onInitAnimationIn() override;
    void onInitAnimationOut() override;
    void onAnimationInEnd() override;
    void onAnimationInStopped() override;
    void onAnimationOutEnd() override;

    /// The overlay (null when it could not be made) and the dialog (null when it could not be built).
    CustomDrawNode* getOverlay() const { return m_overlay; }
    DialogView* getDialogView() const { return m_dialogView; }

    /// The overlay's opacity while the dialog rests, and the share of the slide its fade takes.
    static constexpr uint8_t kOverlayOpacity = 180;
    static constexpr float kOverlayFadeShare = 0.8f;
    /// Where a dialog rests unless its state says otherwise (a share of the visible height).
    static constexpr float kDefaultHeight = 0.55f;

protected:
    /// `state` is the State id (the plain base is 19), `name` the node name, `heightShare` the height at
    /// which the dialog's centre rests as a share of the visible height.
    explicit DialogViewState(State state = State::DialogBase, const char* name = "StateDialog",
                             float heightShare = kDefaultHeight);

    /// The dialog of this state, built with the controller; null when it cannot be built. Base: none.
    virtual DialogView* createDialog() { return nullptr; }
    /// The back key's action, run only while the state has the focus. Base: nothing.
    virtual void onBackButton() {}
    /// The click event (custom event 4 with 0 and 0.0).
    void click();

    CustomDrawNode* m_overlay = nullptr;
    DialogView* m_dialogView = nullptr;

private:
    const char* m_name;
    float m_heightShare;
    engine::RefPtr<engine::EventListenerTouchOneByOne> m_touchGuard;
};
