// The rating and sharing prompts: a message by how often the player put it off, a lady, cancel and OK.
#pragma once

#include "DialogView.h"

class PromptGate;

/// The body both prompts share. The message is chosen by the prompt's current step (0, 1, 2; any other step
/// shows the first); the popup grows to the twin's factor times the message's height. Cancel puts the prompt
/// off to its next step, OK asks now and ends the prompts for good; each first tells the prompt's manager and
/// writes the settings, then clicks, then asks the controller.
class DialogViewPrompt : public DialogView
{
public:
    /// What makes a twin.
    struct Look
    {
        const char* messageKeys[3];
        float growth;
        const char* ladyFrame;
        /// The lady's centre: x = the popup's left edge + ladyX × her width; y = the popup's centre +
        /// ladyYPanel × its height + ladyYSelf × her height.
        float ladyX;
        float ladyYPanel;
        float ladyYSelf;
    };

    bool init() override;

    /// The message key for a step of the twin's manager.
    const char* messageKeyOf(int step) const;
    engine::Label* getMessageLabel() const { return m_messageLabel; }

protected:
    DialogViewPrompt(GameController* controller, const Look& look) : DialogView(controller), m_look(look) {}

    /// The twin's manager (null before the managers are loaded).
    virtual PromptGate* getManager() const = 0;
    /// The two answers, in the twin's order of steps.
    virtual void onCancel() = 0;
    virtual void onOk() = 0;

private:
    void initLabels();
    void initMenu();

    const Look m_look;
    engine::Sprite* m_bottomBackground = nullptr;
    engine::Label* m_messageLabel = nullptr;
};
