// The pause dialog: play waits under it while the app is away; OK goes back to play.
#pragma once

#include "DialogView.h"

/// Pause (State 30): "IDS_PAUSE_GAME" over one OK button on the dialog strip, which closes the dialog and
/// resumes play when play lies beneath.
class DialogViewPause : public DialogView
{
public:
    /// Null when it cannot be built.
    static DialogViewPause* create(GameController* controller);
    bool init() override;

private:
    friend class DialogView;
    explicit DialogViewPause(GameController* controller) : DialogView(controller) {}

    void initLabels();
    void initMenu();

    engine::Sprite* m_bottomBackground = nullptr;
};
