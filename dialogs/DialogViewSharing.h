// Asks the player to share the game.
#pragma once

#include "DialogViewPrompt.h"

/// Sharing prompt (State 35). Cancel and the back key put the prompt off; OK shares now and stops the prompts.
class DialogViewSharing : public DialogViewPrompt
{
public:
    /// Null when it cannot be built.
    static DialogViewSharing* create(GameController* controller);

    /// Cancel's steps, also the back key's: postpone, write the settings, click, close.
    static void putOff(GameController* controller);
    /// OK's steps: stop the prompts, write the settings, click, share.
    static void answer(GameController* controller);

protected:
    PromptGate* getManager() const override;
    void onCancel() override { putOff(m_controller); }
    void onOk() override { answer(m_controller); }

private:
    friend class DialogView;
    explicit DialogViewSharing(GameController* controller);
};
