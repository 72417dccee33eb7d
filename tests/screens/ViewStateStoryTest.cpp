// The intro and outro: their step tables and pictures, the step durations, the typing and its colours, the
// drift of the checkered ground, the buttons and the back key of each twin, and how the screens leave.
#include "ScreensFixture.h"

#include "LanguageManager.h"
#include "ViewStateIntro.h"
#include "ViewStateOutro.h"
#include "ViewStatePlaceholder.h"

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Utf8.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace
{

constexpr Color3B kIntroLetter{74, 147, 156};
constexpr Color3B kOutroLetter{197, 67, 67};

/// Tells whether the layer's out-animation came to its end.
struct OutEndListener : ViewLayerListener
{
    void onAnimationOutEnd(ViewLayer*) override { ++ended; }
    int ended = 0;
};

class StoryTest : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        loadGame();
        // The loader has loaded the sheet by the time a story is built: its buttons are frames of it.
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("gfx/sheets/main_sheet.plist");
    }

    /// The intro (or the outro), set up and shown; its first step starts after the 0.4 s in-animation.
    ViewStateStory* showStory(State state)
    {
        ViewStateStory* story = state == State::Intro ? static_cast<ViewStateStory*>(ViewStateIntro::create())
                                                      : static_cast<ViewStateStory*>(ViewStateOutro::create());
        story->setup(m_controller.get());
        show(story);
        run(0.45f);
        m_recorder->log.clear();
        return story;
    }

    void press(ViewStateStory* story, const char* button)
    {
        Node* node = story->getChildByName(button);
        ASSERT_NE(node, nullptr) << button;
        tap(node);
    }

    /// The letters of the caption whose colour is the short name's red, by character index.
    static std::vector<int> redLetters(ViewStateStory* story)
    {
        std::vector<int> red;
        Label* caption = story->getCaption();
        for (int i = 0; caption && i < caption->getStringLength(); ++i)
            if (Sprite* letter = caption->getLetter(i); letter && letter->getColor() == ViewStateStory::kShortNameColor)
                red.push_back(i);
        return red;
    }

    static int visibleLetters(ViewStateStory* story)
    {
        int shown = 0;
        Label* caption = story->getCaption();
        for (int i = 0; caption && i < caption->getStringLength(); ++i)
            if (Sprite* letter = caption->getLetter(i); letter && letter->getOpacity() == 255)
                ++shown;
        return shown;
    }

    std::string caption(const std::string& key) const { return m_controller->getLanguageManager()->getString(key); }
};

} // namespace

TEST_F(StoryTest, StepTablesNameEveryFrameAndCaptionAndThePicturesExist)
{
    struct Twin
    {
        StoryLook look;
        std::vector<int> frames;        // frames per step
        std::vector<float> panelLength; // seconds of each step's panel sequence
    };
    const std::vector<Twin> twins{
        {ViewStateIntro::look(),
         {5, 5, 3, 3, 5, 8, 9, 7, 3, 10},
         {3.5f, 18.6f, 21.0f, 24.0f, 25.0f, 3.8f, 49.0f, 31.2f, 24.0f, 24.0f}},
        {ViewStateOutro::look(), {4, 13, 6, 7, 6, 4}, {3.6f, 3.9f, 4.8f, 4.8f, 9.6f, 6.6f}},
    };
    int pictures = 0;
    for (const Twin& twin : twins)
    {
        const std::string& name = twin.look.name;
        ASSERT_EQ(twin.look.steps.size(), twin.frames.size()) << name;
        for (size_t s = 0; s < twin.look.steps.size(); ++s)
        {
            const StoryStep& step = twin.look.steps[s];
            const int number = static_cast<int>(s) + 1;
            EXPECT_EQ(step.captionKey,
                      "IDS_" + std::string(name == "intro" ? "INTRO" : "OUTRO") + "_TEXT_" + std::to_string(number));
            EXPECT_NEAR(step.length(), twin.panelLength[s], 1e-4f) << name << " step " << number;
            int highest = 0;
            for (const StoryClip& clip : step.clips)
                for (int frame : clip.frames)
                    highest = std::max(highest, frame);
            EXPECT_EQ(highest, twin.frames[s]) << name << " step " << number;
            for (int frame = 1; frame <= highest; ++frame, ++pictures)
                EXPECT_TRUE(FileUtils::getInstance()->isFileExist(ViewStateStory::framePath(name, number, frame)))
                    << ViewStateStory::framePath(name, number, frame);
            EXPECT_FALSE(caption(step.captionKey).empty()) << step.captionKey;
        }
    }
    EXPECT_EQ(pictures, 98);
    EXPECT_EQ(ViewStateStory::framePath("intro", 10, 3), "gfx/intro/10/intro_03.png");
    // The intro's tenth step in detail: a hold, a loop three times, a run, a loop twenty times.
    const StoryLook intro = ViewStateIntro::look();
    const std::vector<StoryClip>& ten = intro.steps[9].clips;
    ASSERT_EQ(ten.size(), 4u);
    EXPECT_EQ(ten[0].frames, std::vector<int>{1});
    EXPECT_EQ(ten[1].frames, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ten[1].loops, 3u);
    EXPECT_EQ(ten[3].loops, 20u);
    // The outro's third step ends on its first frame.
    EXPECT_EQ(ViewStateOutro::look().steps[2].clips[2].frames, (std::vector<int>{2, 3, 4, 5, 6, 1}));
}

TEST_F(StoryTest, StepDurationCountsTheCaptionsBytesAndForTheOutroCoversThePanel)
{
    const StoryLook intro = ViewStateIntro::look(), outro = ViewStateOutro::look();
    const std::string ascii = "Lodz", accented = "Łódź"; // four letters each, seven bytes for the second
    EXPECT_FLOAT_EQ(ViewStateStory::stepDuration(intro, intro.steps[0], ascii), 2.0f + 0.075f * 4);
    EXPECT_FLOAT_EQ(ViewStateStory::stepDuration(intro, intro.steps[0], accented), 2.0f + 0.075f * 7);
    EXPECT_EQ(text::decodeUtf8(accented).size(), 4u);
    // A long caption outlasts the outro's panel; a short one waits for the panel to finish.
    const std::string longCaption(100, 'a');
    EXPECT_FLOAT_EQ(ViewStateStory::stepDuration(outro, outro.steps[0], longCaption), 2.0f + 7.5f);
    EXPECT_FLOAT_EQ(ViewStateStory::stepDuration(outro, outro.steps[4], ascii), 9.6f);
    // The intro never waits for its panel.
    EXPECT_FLOAT_EQ(ViewStateStory::stepDuration(intro, intro.steps[6], ascii), 2.3f);
}

TEST_F(StoryTest, LayoutOfBothTwins)
{
    for (State state : {State::Intro, State::Outro})
    {
        ViewStateStory* story = showStory(state);
        const bool intro = state == State::Intro;
        EXPECT_EQ(story->getName(), intro ? "ViewStateIntro" : "ViewStateOutro");
        EXPECT_TRUE(story->isWaitsForSuccessor());
        EXPECT_EQ(story->getStepCount(), intro ? 10 : 6);
        ASSERT_NE(story->getPanel(), nullptr);
        EXPECT_NEAR(story->getPanel()->getPositionX(), 240.0f, 1e-3f);
        EXPECT_NEAR(story->getPanel()->getPositionY(), 480.0f, 1e-3f);
        EXPECT_GT(story->getPanel()->getContentSize().width, 0.0f);
        // The caption band spans the screen; the caption sits on it, half of its 44-point size.
        Sprite* band = story->getCaptionBackground();
        EXPECT_FLOAT_EQ(band->getBoundingBox().size.width, 480.0f);
        ASSERT_NE(story->getCaption(), nullptr);
        EXPECT_EQ(story->getCaption()->getPosition(), band->getPosition());
        EXPECT_FLOAT_EQ(story->getCaption()->getScale(), 0.5f);
        EXPECT_TRUE(story->getCaption()->isAliased());
        // The logos over everything at the top; the grey one fades out over the intro's first step.
        EXPECT_NEAR(story->getLogo()->getPositionX(), 240.0f, 1e-3f);
        EXPECT_NEAR(story->getLogo()->getPositionY(), 680.0f, 1e-3f);
        EXPECT_EQ(story->getLogo()->getLocalZOrder(), 2);
        EXPECT_EQ(story->getLogoGreyed() != nullptr, intro);
        EXPECT_EQ(story->getLogo()->getOpacity(), intro ? 0 : 255);
        // Both buttons on one row under the caption, the skip button at the panel's right, scaled.
        auto* next = dynamic_cast<ui::Button*>(story->getChildByName(ViewStateStory::NEXT_BUTTON));
        auto* skip = dynamic_cast<ui::Button*>(story->getChildByName(ViewStateStory::SKIP_BUTTON));
        ASSERT_NE(next, nullptr);
        ASSERT_NE(skip, nullptr);
        EXPECT_FLOAT_EQ(next->getPositionX(), 240.0f);
        EXPECT_FLOAT_EQ(skip->getPositionY(), next->getPositionY());
        EXPECT_FLOAT_EQ(skip->getScale(), 0.75f);
        EXPECT_GT(skip->getPositionX(), 240.0f);
        EXPECT_LT(next->getPositionY() + 0.5f * next->getContentSize().height, band->getPositionY());
        EXPECT_GT(next->getPositionY() - 0.5f * next->getContentSize().height, 0.0f);
        if (intro)
        {
            run(7.5f);
            EXPECT_EQ(story->getLogo()->getOpacity(), 255);
            EXPECT_EQ(story->getLogoGreyed()->getOpacity(), 0);
        }
        m_host->removeAllViews();
    }
}

TEST_F(StoryTest, TypingShowsOneLetterPerTickWithASoundAndSkipsBlanks)
{
    ViewStateStory* story = showStory(State::Intro);
    story->typeText("AB CD");
    ASSERT_NE(story->getCaption(), nullptr);
    EXPECT_EQ(story->getCaption()->getStringLength(), 5);
    EXPECT_EQ(visibleLetters(story), 0);
    EXPECT_EQ(story->getCaption()->getLetter(0)->getColor(), kIntroLetter);
    EXPECT_TRUE(story->isScheduled(ViewStateStory::TYPE_WRITE_KEY));
    m_recorder->log.clear();
    // Two ticks, then the blank (no sound), then the last two.
    const std::vector<int> expected{1, 2, 2, 3, 4};
    for (int tick = 0; tick < 5; ++tick)
    {
        story->typeWrite(ViewStateStory::kTypeInterval);
        EXPECT_EQ(visibleLetters(story), expected[tick]) << tick;
    }
    EXPECT_EQ(m_recorder->count("event 36"), 4);
    EXPECT_EQ(story->getLetterIndex(), 0);
    EXPECT_FALSE(story->isScheduled(ViewStateStory::TYPE_WRITE_KEY));

    // Through the scheduler: a new caption starts from its first letter and is typed at 0.075 s a letter.
    story->typeText("HELLO");
    EXPECT_EQ(visibleLetters(story), 0);
    run(3 * ViewStateStory::kTypeInterval + 0.01f);
    EXPECT_EQ(visibleLetters(story), 3);
    run(2 * ViewStateStory::kTypeInterval);
    EXPECT_EQ(visibleLetters(story), 5);
    EXPECT_FALSE(story->isScheduled(ViewStateStory::TYPE_WRITE_KEY));

    // An accented caption is typed by its letters, not its bytes: eight bytes, four ticks, four sounds.
    story->typeText("Żółć");
    ASSERT_EQ(story->getCaption()->getStringLength(), 4);
    m_recorder->log.clear();
    for (int tick = 0; tick < 4; ++tick)
        story->typeWrite(ViewStateStory::kTypeInterval);
    EXPECT_EQ(visibleLetters(story), 4);
    EXPECT_EQ(m_recorder->count("event 36"), 4);
    EXPECT_FALSE(story->isScheduled(ViewStateStory::TYPE_WRITE_KEY));
}

TEST_F(StoryTest, OnlyTheFirstShortNameIsRedCountedInCharacters)
{
    struct Case
    {
        std::string text;
        std::vector<int> red;
    };
    const std::vector<Case> cases{
        {"No short name here", {}},
        {"The HRF flies", {4, 5, 6}},
        {"HRF and HRF again", {0, 1, 2}},
        {"hrf and Hrf stay plain", {}},
        {"Żółć HRF", {5, 6, 7}}, // four two-byte letters before it
        {"HR", {}},
    };
    for (State state : {State::Intro, State::Outro})
    {
        ViewStateStory* story = showStory(state);
        for (const Case& c : cases)
        {
            story->typeText(c.text);
            EXPECT_EQ(redLetters(story), c.red) << c.text;
            // Every other letter has the twin's letter colour.
            Label* caption = story->getCaption();
            for (int i = 0; i < caption->getStringLength(); ++i)
            {
                Sprite* letter = caption->getLetter(i);
                if (letter && std::find(c.red.begin(), c.red.end(), i) == c.red.end())
                {
                    EXPECT_EQ(letter->getColor(), state == State::Intro ? kIntroLetter : kOutroLetter) << c.text;
                }
            }
        }
        m_host->removeAllViews();
    }
}

TEST_F(StoryTest, GridDriftStaysInItsBoundsAndTurnsAtThem)
{
    ViewStateStory* story = showStory(State::Outro);
    const Vec2 start = story->getGridPosition();
    EXPECT_GE(start.x, 0.0f);
    EXPECT_LT(start.x, 200.0f); // the first position lies in the lower half of each range
    EXPECT_LT(start.y, 250.0f);
    EXPECT_EQ(story->getGrid()->getOpacity(), 128);

    // Just under the top of the x range, moving up: it stops on the bound and turns.
    story->setGridPosition(Vec2(399.8f, 250.0f));
    const float speedX = std::abs(story->getGridSpeed().x);
    EXPECT_FLOAT_EQ(speedX, 0.4f);
    while (story->getGridSpeed().x < 0.0f)
        story->refresh(kFrame); // until it moves up again
    story->setGridPosition(Vec2(399.8f, 250.0f));
    story->refresh(kFrame);
    EXPECT_FLOAT_EQ(story->getGridPosition().x, 400.0f);
    EXPECT_LT(story->getGridSpeed().x, 0.0f);
    EXPECT_EQ(story->getGrid()->getPosition(), story->getGridPosition());
    // Across to 0 in 1000 frames, never out of bounds, then back up.
    int frames = 0;
    while (story->getGridSpeed().x < 0.0f && frames < 2000)
    {
        story->refresh(kFrame);
        ++frames;
        ASSERT_GE(story->getGridPosition().x, 0.0f);
        ASSERT_LE(story->getGridPosition().y, 500.0f);
        ASSERT_GE(story->getGridPosition().y, 0.0f);
    }
    EXPECT_NEAR(frames, 1000, 1);
    EXPECT_FLOAT_EQ(story->getGridPosition().x, 0.0f);
    for (int i = 0; i < 3000; ++i)
    {
        story->refresh(kFrame);
        ASSERT_TRUE(story->getGridPosition().x >= 0.0f && story->getGridPosition().x <= 400.0f);
        ASSERT_TRUE(story->getGridPosition().y >= 0.0f && story->getGridPosition().y <= 500.0f);
    }
}

TEST_F(StoryTest, NextCutsTheTypingAndStartsTheNextStepAtOnce)
{
    ViewStateStory* story = showStory(State::Intro);
    ASSERT_EQ(story->getStep(), 1);
    run(0.5f);
    ASSERT_GT(visibleLetters(story), 0);
    press(story, ViewStateStory::NEXT_BUTTON);
    EXPECT_EQ(m_recorder->count("event 4"), 1);
    EXPECT_EQ(story->getStep(), 2);
    EXPECT_EQ(story->getCaption()->getString(), caption("IDS_INTRO_TEXT_2"));
    EXPECT_EQ(visibleLetters(story), 0);
    EXPECT_EQ(story->getLetterIndex(), 0);
    // The timer restarted: step 3 comes a full step-2 duration after the press, not earlier.
    const float duration =
        ViewStateStory::stepDuration(story->getLook(), story->getLook().steps[1], caption("IDS_INTRO_TEXT_2"));
    run(duration - 0.1f);
    EXPECT_EQ(story->getStep(), 2);
    run(0.2f);
    EXPECT_EQ(story->getStep(), 3);
}

TEST_F(StoryTest, TheIntroGoesToTheMainMenuAfterItsLastStepTheOutroStays)
{
    for (State state : {State::Intro, State::Outro})
    {
        m_controller->changeState(state);
        ViewStateStory* story = showStory(state);
        for (int i = 1; i < story->getStepCount(); ++i)
            press(story, ViewStateStory::NEXT_BUTTON);
        ASSERT_EQ(story->getStep(), story->getStepCount());
        // On the last step, next goes on within a frame (intro) or only stops the typing (outro).
        run(0.3f);
        const int typed = visibleLetters(story);
        press(story, ViewStateStory::NEXT_BUTTON);
        frames(2);
        if (state == State::Intro)
        {
            EXPECT_EQ(m_controller->getCurrentState(), State::LoadingMainMenu);
        }
        else
        {
            run(30.0f);
            EXPECT_EQ(m_controller->getCurrentState(), State::Outro);
            EXPECT_EQ(visibleLetters(story), typed);
            EXPECT_FALSE(story->isLeaving());
        }
        m_host->removeAllViews();
    }

    // Left alone, the intro plays its ten steps and goes on by itself.
    m_controller->changeState(State::Intro);
    ViewStateStory* intro = showStory(State::Intro);
    run(120.0f);
    EXPECT_EQ(intro->getStep(), 11);
    EXPECT_EQ(m_recorder->only("state"), std::vector<std::string>{"state 14"});
}

TEST_F(StoryTest, SkipAndBackByTwin)
{
    struct Case
    {
        State state;
        const char* input; // a button name, or null for the back key
        bool introOnLaunchAfter;
    };
    const std::vector<Case> cases{
        {State::Intro, ViewStateStory::SKIP_BUTTON, false},
        {State::Intro, nullptr, true},
        {State::Outro, ViewStateStory::SKIP_BUTTON, true},
        {State::Outro, nullptr, true},
    };
    for (const Case& c : cases)
    {
        const std::string what =
            std::string(c.state == State::Intro ? "intro " : "outro ") + (c.input ? c.input : "back");
        writeSettings({{"prefIntroOnLaunch", true}});
        m_controller->changeState(c.state);
        ViewStateStory* story = showStory(c.state);
        if (c.input)
            press(story, c.input);
        else
            EXPECT_TRUE(story->handleBackButton());
        EXPECT_EQ(m_recorder->only("event 4").size(), 1u) << what;
        EXPECT_EQ(m_controller->getCurrentState(), State::LoadingMainMenu) << what;
        EXPECT_EQ(m_controller->isIntroOnLaunch(), c.introOnLaunchAfter) << what;
        EXPECT_EQ(savedSetting("prefIntroOnLaunch", true), c.introOnLaunchAfter) << what;
        EXPECT_FALSE(story->isScheduled(ViewStateStory::TYPE_WRITE_KEY)) << what;
        m_host->removeAllViews();
    }

    // Without the focus nothing acts, but the back key is still consumed.
    m_controller->changeState(State::Outro);
    ViewStateStory* story = showStory(State::Outro);
    story->lostFocus();
    press(story, ViewStateStory::SKIP_BUTTON);
    press(story, ViewStateStory::NEXT_BUTTON);
    EXPECT_TRUE(story->handleBackButton());
    EXPECT_TRUE(m_recorder->log.empty());
    EXPECT_EQ(story->getStep(), 1);
}

TEST_F(StoryTest, LeavingStopsTheStepTimerAndTheTypingForGood)
{
    // After the skip button no further step starts and no letter is typed, however long the screen stays.
    m_controller->changeState(State::Intro);
    ViewStateStory* story = showStory(State::Intro);
    press(story, ViewStateStory::SKIP_BUTTON);
    EXPECT_TRUE(story->isLeaving());
    EXPECT_EQ(story->getActionByTag(ViewStateStory::kTagStepTimer), nullptr);
    run(20.0f);
    EXPECT_EQ(story->getStep(), 1);
    EXPECT_EQ(m_recorder->count("event 36"), 0);
    EXPECT_EQ(m_recorder->only("state"), std::vector<std::string>{"state 14"});
    m_host->removeAllViews();

    // Once the intro has asked for the main menu, neither a later press nor its timer asks again (the
    // controller's own guard is lifted here by a state change).
    m_recorder->log.clear();
    m_controller->changeState(State::Intro);
    story = showStory(State::Intro);
    for (int i = 0; i < 10; ++i)
        press(story, ViewStateStory::NEXT_BUTTON);
    frames(2);
    ASSERT_EQ(m_recorder->count("state 14"), 1);
    m_controller->changeState(State::Intro);
    press(story, ViewStateStory::NEXT_BUTTON);
    press(story, ViewStateStory::SKIP_BUTTON);
    EXPECT_TRUE(story->handleBackButton());
    run(5.0f);
    EXPECT_EQ(m_recorder->count("state 14"), 1);
    m_host->removeAllViews();
}

TEST_F(StoryTest, AStepDueDuringTheOutAnimationNeitherStartsNorCutsTheAnimationShort)
{
    for (State state : {State::Intro, State::Outro})
    {
        ViewStateStory* story = showStory(state);
        OutEndListener listener;
        story->addListener(&listener);
        RefPtr<ViewStateStory> keep(story);
        const float duration = ViewStateStory::stepDuration(story->getLook(), story->getLook().steps[0],
                                                            caption(story->getLook().steps[0].captionKey));
        // Replace the screen 0.1 s before its step timer would fire: the out-animation lasts 0.3 s.
        run(duration - 0.15f); // 0.05 s of the step ran in showStory
        ASSERT_EQ(story->getStep(), 1);
        ViewStatePlaceholder* successor = ViewStatePlaceholder::create(State::MainMenu);
        successor->setup(m_controller.get());
        m_host->changeView(successor, true);
        run(1.0f);
        EXPECT_EQ(story->getStep(), 1);
        EXPECT_EQ(listener.ended, 1);
        EXPECT_TRUE(story->isLeaving());
        story->removeListener(&listener);
        m_host->removeAllViews();
    }
}
