// Asks the player to confirm a step that ends what is going on: a text over two or three buttons.
#pragma once

#include "DialogView.h"

namespace engine
{
class Ref;
}

/// Shows a given text (already translated) over OK and cancel, or OK, restart and cancel, and calls back
/// whatever its creator bound to each button; it has no action of its own and dispatches no click itself.
/// A callable left empty makes its button do nothing.
class DialogViewConfirmation : public DialogView
{
public:
    using Callback = std::function<void(engine::Ref*)>;

    /// The two-button form: OK and cancel. Null when it cannot be built.
    static DialogViewConfirmation* create(GameController* controller, const std::string& text, Callback ok,
                                          Callback cancel);
    /// The three-button form, the buttons from left to right: OK, restart, cancel. Null when it cannot be built.
    static DialogViewConfirmation* create(GameController* controller, const std::string& text, Callback ok,
                                          Callback restart, Callback cancel);

    /// Builds the two-button form.
    bool init() override;
    /// Builds the three-button form.
    bool initTriple();

    const std::string& getText() const { return m_text; }

private:
    friend class DialogView;
    DialogViewConfirmation(GameController* controller, std::string text, Callback ok, Callback cancel,
                           Callback restart);

    void initLabels();
    void initMenu();
    void initMenuTriple();
    /// The panel, the strip, the label, then the buttons of `initButtons` and the strip's place.
    bool build(void (DialogViewConfirmation::*initButtons)());
    /// Calls `callback` with the button named `button` as sender, when it was given.
    void call(const Callback& callback, const char* button);

    std::string m_text;
    engine::Sprite* m_bottomBackground = nullptr;
    Callback m_okCallback;
    Callback m_cancelCallback;
    Callback m_restartCallback;
};
