// Says the tutorial is done; OK goes on to the raid or the mission the player had chosen.
#pragma once

#include "DialogView.h"

/// Tutorial finished (State 27): the message, wrapping at 0.75 of the panel, over one OK button on the popup
/// strip, with the lady standing at the panel's lower-left corner.
class DialogViewTutorialFinished : public DialogView
{
public:
    /// Null when it cannot be built.
    static DialogViewTutorialFinished* create(GameController* controller);
    bool init() override;

    /// What leaving either tutorial dialog without the tutorial does (its OK, the question's cancel, the back
    /// key): the click, then the loading of the raid when the player chose the raid, else of the mission.
    static void goOnToTheChosenPlay(GameController* controller);

private:
    friend class DialogView;
    explicit DialogViewTutorialFinished(GameController* controller) : DialogView(controller) {}

    void initLabels();
    void initMenu();

    engine::Sprite* m_bottomBackground = nullptr;
};
