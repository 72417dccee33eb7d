// The outro: six illustrated steps of the story's end, shown after a finished raid.
#pragma once

#include "ViewStateStory.h"

/// State 13, built ahead by the loading screen (state 18). Six steps on a dark red ground with a red
/// caption and the coloured logo from the start; it stays on its last step until the player leaves with
/// the skip button or the back key.
class ViewStateOutro : public ViewStateStory
{
public:
    /// A new screen, initialised and autoreleased; null when the initialisation fails.
    static ViewStateOutro* create();
    /// The outro's look and its six steps.
    static StoryLook look();

protected:
    ViewStateOutro();
};
