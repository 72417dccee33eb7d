#include "ViewStateOutro.h"

StoryLook ViewStateOutro::look()
{
    StoryLook look;
    look.name = "outro";
    look.background = engine::Color4B(47, 23, 35, 255);
    look.letterColor = engine::Color3B{197, 67, 67};
    look.stepCoversPanel = true;
    look.steps = {
        {{StoryClip::run(1, 2, 0.3f, 4), StoryClip::run(1, 4, 0.3f)}, "IDS_OUTRO_TEXT_1"},
        {{StoryClip::run(1, 13, 0.3f)}, "IDS_OUTRO_TEXT_2"},
        {{StoryClip::run(1, 1, 1.0f), StoryClip::wait(2.0f), StoryClip{{2, 3, 4, 5, 6, 1}, 0.3f, 1}},
         "IDS_OUTRO_TEXT_3"},
        {{StoryClip::run(1, 7, 0.4f), StoryClip::wait(2.0f)}, "IDS_OUTRO_TEXT_4"},
        {{StoryClip::run(1, 6, 0.4f, 4)}, "IDS_OUTRO_TEXT_5"},
        {{StoryClip::run(1, 4, 0.4f), StoryClip::wait(5.0f)}, "IDS_OUTRO_TEXT_6"},
    };
    return look;
}

ViewStateOutro::ViewStateOutro() : ViewStateStory(State::Outro, look()) {}

ViewStateOutro* ViewStateOutro::create()
{
    auto* view = new ViewStateOutro();
    if (!view->init())
    {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}
