/*
 * Builds a popup with a message and two or three buttons and passes their taps to the callbacks
 * given at creation. Both create overloads end in build(), which makes panel, strip and text alike
 * and takes the button step as a member pointer. A tap runs the stored callback and nothing more,
 * so closing the popup is left to that callback.
 */
#include "DialogViewConfirmation.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"

using namespace engine;

DialogViewConfirmation::DialogViewConfirmation(GameController* controller, std::string text, Callback ok,
                                               Callback cancel, Callback restart)
    : DialogView(controller), m_text(std::move(text)), m_okCallback(std::move(ok)), m_cancelCallback(std::move(cancel)),
      m_restartCallback(std::move(restart))
{
}

DialogViewConfirmation* DialogViewConfirmation::create(GameController* controller, const std::string& text, Callback ok,
                                                       Callback cancel)
{
    // The two-button layout has no restart button, so its callback stays empty.
    return createDialog<DialogViewConfirmation>(controller, text, std::move(ok), std::move(cancel), Callback());
}

DialogViewConfirmation* DialogViewConfirmation::create(GameController* controller, const std::string& text, Callback ok,
                                                       Callback restart, Callback cancel)
{
    // The constructor takes cancel before restart, the reverse of this overload, so the two swap
    // places here; as they share one type, a mix-up would compile. createDialog is no substitute,
    // because it calls init(), which lays out two buttons.
    auto* dialog = new (std::nothrow)
        DialogViewConfirmation(controller, text, std::move(ok), std::move(cancel), std::move(restart));
    if (!dialog)
        return nullptr;
    if (!dialog->initTriple())
    {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DialogViewConfirmation::init()
{
    return build(&DialogViewConfirmation::initMenu);
}

bool DialogViewConfirmation::initTriple()
{
    return build(&DialogViewConfirmation::initMenuTriple);
}

// The order is binding: the strip must exist before the buttons, which become its children, and it
// is placed last because a long message can push the panel's lower edge down.
bool DialogViewConfirmation::build(void (DialogViewConfirmation::*initButtons)())
{
    if (!Node::init())
        return false;
    initPopupPanel();
    m_bottomBackground = addBottomStrip("gfx/dialogs/popup_bottom.png");
    initLabels();
    (this->*initButtons)();
    placePopupStrip(m_bottomBackground);
    return true;
}

void DialogViewConfirmation::initLabels()
{
    growToLabel(addMessageLabel(m_text));
}

void DialogViewConfirmation::call(const Callback& callback, const char* button)
{
    // The button is the sender; an empty callable makes its button do nothing.
    if (callback)
        callback(m_bottomBackground ? m_bottomBackground->getChildByName(button) : nullptr);
}

// The shares 0.3 and 0.7 stand equally far from the strip's middle.
void DialogViewConfirmation::initMenu()
{
    addButton(m_bottomBackground, "gfx/dialogs/button_ok.png", kButtonOk, 0.3f, 0.2f,
              [this] { call(m_okCallback, kButtonOk); });
    addButton(m_bottomBackground, "gfx/dialogs/button_cancel.png", kButtonCancel, 0.7f, 0.2f,
              [this] { call(m_cancelCallback, kButtonCancel); });
}

// The buttons stand at the quarter points of the strip, with restart in the middle and its height
// factor halved to 0.1.
void DialogViewConfirmation::initMenuTriple()
{
    addButton(m_bottomBackground, "gfx/dialogs/button_ok.png", kButtonOk, 0.25f, 0.2f,
              [this] { call(m_okCallback, kButtonOk); });
    addButton(m_bottomBackground, "gfx/dialogs/button_restart.png", kButtonRestart, 0.5f, 0.1f,
              [this] { call(m_restartCallback, kButtonRestart); });
    addButton(m_bottomBackground, "gfx/dialogs/button_cancel.png", kButtonCancel, 0.75f, 0.2f,
              [this] { call(m_cancelCallback, kButtonCancel); });
}
