// A message from a language key over one OK button.
#pragma once

#include "DialogView.h"

/// Message (State 41): the text of the key it was given over one OK button on the dialog strip, which closes it.
class DialogViewMsg : public DialogView
{
public:
    /// Null when it cannot be built; `textKey` is the language key of the message.
    static DialogViewMsg* create(GameController* controller, const std::string& textKey);
    bool init() override;
    const std::string& getTextKey() const { return m_textKey; }

private:
    friend class DialogView;
    DialogViewMsg(GameController* controller, std::string textKey)
        : DialogView(controller), m_textKey(std::move(textKey))
    {
    }

    void initLabels();
    void initMenu();

    engine::Sprite* m_bottomBackground = nullptr;
    std::string m_textKey;
};
