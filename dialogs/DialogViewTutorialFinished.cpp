/*
 * Lays out the closing message of the tutorial and holds the one exit path that both tutorial
 * dialogs and their states' back keys share. The panel is sized to the message first; the strip
 * and the lady are placed afterwards.
 */
#include "DialogViewTutorialFinished.h"

#include "CustomEventType.h"
#include "GameController.h"

#include "engine/Sprite.h"

using namespace engine;

DialogViewTutorialFinished* DialogViewTutorialFinished::create(GameController* controller)
{
    return createDialog<DialogViewTutorialFinished>(controller);
}

bool DialogViewTutorialFinished::init()
{
    if (!Node::init())
        return false;
    initPopupPanel();
    m_bottomBackground = addBottomStrip("gfx/dialogs/popup_bottom.png");
    initLabels();
    initMenu();
    placePopupStrip(m_bottomBackground);
    // Added last: she stands over the panel and the text.
    if (Sprite* lady = Sprite::createWithSpriteFrameName("gfx/tutorial/lady_0.png"))
    {
        // Read only now, as initLabels() may have grown the panel. For a 400 by 300 panel and a
        // 100 by 200 lady the centre is (-170, -30).
        const Size panel = getContentSize();
        const Size size = lady->getContentSize();
        lady->setPosition(-0.5f * panel.width + 0.3f * size.width, -0.5f * panel.height + 0.6f * size.height);
        addChild(lady);
    }
    return true;
}

void DialogViewTutorialFinished::initLabels()
{
    growToLabel(addMessageLabel(textOf("IDS_DIALOG_TITLE_TUTORIAL_FINISHED"), 0.75f));
}

void DialogViewTutorialFinished::initMenu()
{
    addButton(m_bottomBackground, "gfx/dialogs/button_ok.png", kButtonOk, 0.5f, 0.1f,
              [this] { goOnToTheChosenPlay(m_controller); });
}

void DialogViewTutorialFinished::goOnToTheChosenPlay(GameController* controller)
{
    // Static code has no dialog to call click() on, so it sends the click event through the
    // controller itself.
    controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    if (controller->isRaidSelected())
        controller->doLoadingPlayRide();
    else
        controller->doLoadingPlayStage();
}
