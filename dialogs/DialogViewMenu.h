// The in-game menu of missions and raids: the main menu, a restart or back to play.
#pragma once

#include "DialogView.h"

/// In-game menu (State 37): back to the main menu on the left, restart in the middle (a little lower),
/// cancel (back to play) on the right, on the popup strip.
class DialogViewMenu : public DialogView
{
public:
    /// Null when it cannot be built.
    static DialogViewMenu* create(GameController* controller);
    bool init() override;

private:
    friend class DialogView;
    explicit DialogViewMenu(GameController* controller) : DialogView(controller) {}

    void initLabels();
    void initMenu();

    engine::Sprite* m_bottomBackground = nullptr;
};
