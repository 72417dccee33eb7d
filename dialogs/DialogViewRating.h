// Asks the player to rate the game.
#pragma once

#include "DialogViewPrompt.h"

/// Rating prompt (State 32). Cancel and the back key put the prompt off; OK rates now and stops the prompts.
class DialogViewRating : public DialogViewPrompt
{
public:
    /// Null when it cannot be built.
    static DialogViewRating* create(GameController* controller);

    /// Cancel's steps, also the back key's: postpone, write the settings, click, close.
    static void putOff(GameController* controller);
    /// OK's steps: stop the prompts, write the settings, click, rate.
    static void answer(GameController* controller);

protected:
    PromptGate* getManager() const override;
    void onCancel() override { putOff(m_controller); }
    void onOk() override { answer(m_controller); }

private:
    friend class DialogView;
    explicit DialogViewRating(GameController* controller);
};
