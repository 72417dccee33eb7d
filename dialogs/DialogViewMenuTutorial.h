// The tutorial's in-game menu: leave for the raid, back to the tutorial, or restart it.
#pragma once

#include "DialogView.h"

/// Tutorial menu (State 38): back (leave for the raid) on the left, OK (back to the tutorial) in the middle
/// (a little lower), restart the tutorial on the right, on the popup strip.
class DialogViewMenuTutorial : public DialogView
{
public:
    /// Null when it cannot be built.
    static DialogViewMenuTutorial* create(GameController* controller);
    bool init() override;

private:
    friend class DialogView;
    explicit DialogViewMenuTutorial(GameController* controller) : DialogView(controller) {}

    void initLabels();
    void initMenu();

    engine::Sprite* m_bottomBackground = nullptr;
};
