// The intro: ten illustrated steps of the game's story, shown at launch while the intro on launch is set.
#pragma once

#include "ViewStateStory.h"

/// State 12, built ahead by the loader. Ten steps on a dark blue ground with a teal caption; the coloured
/// logo fades in over a grey one. After the last step, or when skipped, the game goes to the main menu
/// through the loading screen; the skip button also turns the intro on launch off.
class ViewStateIntro : public ViewStateStory
{
public:
    /// A new screen, initialised and autoreleased; null when the initialisation fails.
    static ViewStateIntro* create();
    /// The intro's look and its ten steps.
    static StoryLook look();

protected:
    ViewStateIntro();
};
