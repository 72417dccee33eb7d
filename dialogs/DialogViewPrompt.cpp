/*
 * Builds the body of both prompts from the twin's look: message, two buttons and the lady. The
 * step of the twin's manager picks the message, and the buttons lead to the twin's own answers.
 */
#include "DialogViewPrompt.h"

#include "GameController.h"
#include "PromptGate.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

using namespace engine;

bool DialogViewPrompt::init()
{
    if (!Node::init())
        return false;
    initPopupPanel();
    m_bottomBackground = addBottomStrip("gfx/dialogs/dialog_bottom_bkg.png");
    initLabels();
    initMenu();
    placeDialogStrip(m_bottomBackground);
    // Added last, against the popup as it grew: she stands over it and the message.
    if (Sprite* lady = Sprite::createWithSpriteFrameName(m_look.ladyFrame))
    {
        const Size popup = getContentSize();
        const Size size = lady->getContentSize();
        // With a popup 400 wide, a lady 100 wide and ladyX 0.5, her centre is at -150, her left
        // edge level with the popup's.
        lady->setPosition(-0.5f * popup.width + m_look.ladyX * size.width,
                          m_look.ladyYPanel * popup.height + m_look.ladyYSelf * size.height);
        addChild(lady);
    }
    return true;
}

const char* DialogViewPrompt::messageKeyOf(int step) const
{
    // The step is an array index, so anything but 1 and 2, such as 3 or -1, falls back to 0.
    return step == 1 || step == 2 ? m_look.messageKeys[step] : m_look.messageKeys[0];
}

void DialogViewPrompt::initLabels()
{
    const PromptGate* manager = getManager();
    m_messageLabel = addMessageLabel(textOf(messageKeyOf(manager ? manager->getCurrentStep() : 0)));
    growToLabel(m_messageLabel, m_look.growth);
}

void DialogViewPrompt::initMenu()
{
    addButton(m_bottomBackground, "gfx/dialogs/button_cancel.png", kButtonCancel, 0.25f, 0.0f, [this] { onCancel(); });
    addButton(m_bottomBackground, "gfx/dialogs/button_ok.png", kButtonOk, 0.75f, 0.0f, [this] { onOk(); });
}
