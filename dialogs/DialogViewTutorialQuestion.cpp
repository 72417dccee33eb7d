/*
 * Builds the tutorial question and keeps its check box in step with the controller's tutorial
 * setting. init() creates the parts first, measures them, then derives their positions and the
 * panel's height from those measurements. The buttons choose what to load, while the check box
 * saves its setting independently of them.
 */
#include "DialogViewTutorialQuestion.h"

#include "DialogViewTutorialFinished.h"
#include "GameController.h"

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

#include <algorithm>

using namespace engine;

DialogViewTutorialQuestion* DialogViewTutorialQuestion::create(GameController* controller)
{
    return createDialog<DialogViewTutorialQuestion>(controller);
}

bool DialogViewTutorialQuestion::init()
{
    if (!Node::init())
        return false;
    // An empty sprite stands in when the image does not load, so the width can be read below
    // without a null check.
    Scale9Sprite* panel = Scale9Sprite::create("gfx/dialogs/popup.9.png");
    if (!panel)
        panel = Scale9Sprite::create();
    addChild(panel);
    m_background = panel;
    const float w0 = panel->getContentSize().width; // the content size is set once, after the layout

    // The zero height lets the text wrap at half the panel's width and take as many lines as it
    // needs; the resulting height feeds the layout.
    m_checkLabel = Label::createWithTTF(textOf("IDS_DIALOG_TITLE_TUTORIAL_QUESTION_2"), kMenuFont, 18.0f,
                                        Size(0.5f * w0, 0.0f), TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (m_checkLabel)
    {
        m_checkLabel->setColor(Color3B(kTextColor.r, kTextColor.g, kTextColor.b));
        addChild(m_checkLabel);
    }
    m_checkBox = ui::CheckBox::create("gfx/menu/check_box_normal.png", "gfx/menu/check_box_normal_press.png",
                                      "gfx/menu/check_box_active.png", "gfx/menu/check_box_normal_disable.png",
                                      "gfx/menu/check_box_active_disable.png", ui::Widget::TextureResType::PLIST);
    if (m_checkBox)
    {
        m_checkBox->addEventListener([this](Ref* sender, ui::CheckBox::EventType type)
                                     { onCheckBoxEvent(sender, type); });
        // The box has the opposite sense of the setting: it is ticked when the tutorial is not
        // active.
        m_checkBox->setSelected(!m_controller->isTutorialActive());
        addChild(m_checkBox);
    }
    // The check row is as tall as the taller of the box and its text; a part that could not be
    // created counts as zero.
    const float r = std::max(m_checkBox ? m_checkBox->getContentSize().height : 0.0f,
                             m_checkLabel ? m_checkLabel->getContentSize().height : 0.0f);

    m_bottomBackground = addBottomStrip("gfx/dialogs/popup_bottom.png");
    initLabels(w0);
    initMenu();

    const float q = m_questionLabel ? m_questionLabel->getContentSize().height : 0.0f;
    // With a question height q of 60 and a row height r of 30, y1 is 15, y2 is -45 and h is 180.
    // Around centred anchors the question spans -15 to 45 and the row -60 to -30, which leaves a
    // gap of 15 between them.
    const float y1 = 0.25f * (q + 30.0f + r) - 15.0f;
    const float y2 = y1 - 0.5f * q - 15.0f - 0.5f * r;
    if (m_questionLabel)
        m_questionLabel->setPosition(0.0f, y1);
    if (m_checkLabel)
        m_checkLabel->setPosition(-0.1f * w0, y2);
    if (m_checkBox)
        m_checkBox->setPosition(0.3f * w0, y2);
    // The computed height replaces the image's, lower or higher.
    const float h = 1.5f * q + r + 60.0f;
    // The strip is placed after this, once the panel has its final height.
    resizePanel(Size(w0, h));
    placePopupStrip(m_bottomBackground);

    if (Sprite* lady = Sprite::createWithSpriteFrameName("gfx/tutorial/lady_0.png"))
    {
        const Size size = lady->getContentSize();
        lady->setPosition(-0.5f * w0 + 0.3f * size.width, -0.5f * h + 0.6f * size.height);
        addChild(lady);
    }
    return true;
}

void DialogViewTutorialQuestion::initLabels(float panelWidth)
{
    m_questionLabel = Label::createWithTTF(textOf("IDS_DIALOG_TITLE_TUTORIAL_QUESTION"), kMenuFont, 24.0f,
                                           Size(0.7f * panelWidth, 0.0f), TextHAlignment::CENTER, TextVAlignment::TOP);
    // A missing label is tolerated: init() goes on and counts its height as zero.
    if (!m_questionLabel)
        return;
    m_questionLabel->setTextColor(kTextColor);
    // Provisional: init() moves the label to y1 once the check row's height is known too.
    m_questionLabel->setPosition(Vec2::ZERO);
    addChild(m_questionLabel);
}

void DialogViewTutorialQuestion::initMenu()
{
    addButton(m_bottomBackground, "gfx/dialogs/button_ok.png", kButtonOk, 0.3f, 0.2f,
              [this]
              {
                  click();
                  m_controller->doLoadingPlayTutorial();
              });
    // No click() here, unlike OK above, because the shared function already sends one.
    addButton(m_bottomBackground, "gfx/dialogs/button_cancel.png", kButtonCancel, 0.7f, 0.2f,
              [this] { DialogViewTutorialFinished::goOnToTheChosenPlay(m_controller); });
}

void DialogViewTutorialQuestion::onCheckBoxEvent(Ref* sender, ui::CheckBox::EventType type)
{
    // The box has already changed its look when this runs, so a refused tap must be undone by
    // setting it back.
    if (!isActive())
    {
        // The dialog is leaving: the tap changes nothing, so the box shows the setting as it stays.
        if (m_checkBox)
            m_checkBox->setSelected(!m_controller->isTutorialActive());
        return;
    }
    switch (type)
    {
    case ui::CheckBox::EventType::SELECTED:
        click();
        // Ticking turns the tutorial off, the inverse of the event's name; it is saved at once, so
        // the choice holds even if the dialog is then left by the back key.
        m_controller->setTutorialActive(false);
        m_controller->saveConfig();
        break;
    case ui::CheckBox::EventType::UNSELECTED:
        click();
        m_controller->setTutorialActive(true);
        m_controller->saveConfig();
        break;
    }
}
