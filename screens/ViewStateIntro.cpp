/*
 * Supplies the data of the intro, its colours, switches and ten steps, and hands it to the story
 * base class, which receives it once, in the constructor.
 */
#include "ViewStateIntro.h"

StoryLook ViewStateIntro::look()
{
    StoryLook look;
    look.name = "intro";
    look.background = engine::Color4B(24, 25, 43, 255);
    look.letterColor = engine::Color3B{74, 147, 156};
    look.greyedLogo = true;
    look.leavesAfterLastStep = true;
    look.skipTurnsIntroOff = true;
    // The order of the entries is the order of the steps. Each entry pairs a list of clips with
    // the text key of its caption, so a clip list and its key must be moved together; the last
    // step has the most clips, four.
    look.steps = {
        {{StoryClip::run(1, 5, 0.3f), StoryClip::wait(2.0f)}, "IDS_INTRO_TEXT_1"},
        {{StoryClip::run(1, 2, 0.3f), StoryClip::run(3, 5, 0.3f, 20)}, "IDS_INTRO_TEXT_2"},
        {{StoryClip::run(1, 1, 1.0f), StoryClip::run(2, 3, 0.5f, 20)}, "IDS_INTRO_TEXT_3"},
        {{StoryClip::run(1, 3, 0.4f, 20)}, "IDS_INTRO_TEXT_4"},
        {{StoryClip::run(1, 1, 1.0f), StoryClip::run(2, 5, 0.3f, 20)}, "IDS_INTRO_TEXT_5"},
        {{StoryClip::run(1, 1, 1.0f), StoryClip::run(2, 8, 0.4f)}, "IDS_INTRO_TEXT_6"},
        {{StoryClip::run(1, 1, 1.0f), StoryClip::run(2, 9, 0.3f, 20)}, "IDS_INTRO_TEXT_7"},
        {{StoryClip::run(1, 4, 0.3f), StoryClip::run(5, 7, 0.5f, 20)}, "IDS_INTRO_TEXT_8"},
        {{StoryClip::run(1, 3, 0.4f, 20)}, "IDS_INTRO_TEXT_9"},
        {{StoryClip::run(1, 1, 1.5f), StoryClip::run(1, 4, 0.3f, 3), StoryClip::run(5, 7, 0.3f),
          StoryClip::run(8, 10, 0.3f, 20)},
         "IDS_INTRO_TEXT_10"},
    };
    return look;
}

// look() is static, so it can be called here, before the base class and this object exist.
ViewStateIntro::ViewStateIntro() : ViewStateStory(State::Intro, look()) {}

ViewStateIntro* ViewStateIntro::create()
{
    auto* view = new ViewStateIntro();
    // Autorelease comes only after a successful init; until then the screen is deleted directly.
    if (!view->init())
    {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}
