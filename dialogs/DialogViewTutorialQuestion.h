// Asks whether to play the tutorial before the raid or the mission the player chose.
#pragma once

#include "DialogView.h"

#include "engine/ui/CheckBox.h"

/// Tutorial question (State 28): the question, a check box that stops the offer ("do not ask again") with its
/// text, OK (play the tutorial) and cancel (go on to the raid or the mission the player chose) on the popup
/// strip, and the lady at the panel's lower-left corner. The panel takes the height its content needs,
/// lower or higher than its image. The check box writes the setting at once, whatever button follows.
class DialogViewTutorialQuestion : public DialogView
{
public:
    /// Null when it cannot be built.
    static DialogViewTutorialQuestion* create(GameController* controller);
    bool init() override;

    /// The check box's listener: checked stops the offer, unchecked brings it back; each writes the settings.
    void onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBox::EventType type);

    engine::Label* getQuestionLabel() const { return m_questionLabel; }
    engine::Label* getCheckLabel() const { return m_checkLabel; }
    engine::ui::CheckBox* getCheckBox() const { return m_checkBox; }

private:
    friend class DialogView;
    explicit DialogViewTutorialQuestion(GameController* controller) : DialogView(controller) {}

    void initLabels(float panelWidth);
    void initMenu();

    engine::Sprite* m_bottomBackground = nullptr;
    engine::Label* m_questionLabel = nullptr;
    engine::Label* m_checkLabel = nullptr;
    engine::ui::CheckBox* m_checkBox = nullptr;
};
