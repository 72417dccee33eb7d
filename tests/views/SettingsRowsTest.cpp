// The settings rows: each changes its real setting, writes the settings file when it should, and clicks.
#include "ViewsFixture.h"

#include "AudioManager.h"
#include "PlayManager.h"
#include "SettingsItemControlsView.h"
#include "SettingsItemDevicePowerView.h"
#include "SettingsItemDeviceSensitivityView.h"
#include "SettingsItemGpsView.h"
#include "SettingsItemIntroView.h"
#include "SettingsItemMusicView.h"
#include "SettingsItemRateView.h"
#include "SettingsItemShareView.h"
#include "SettingsItemSoundView.h"
#include "SettingsItemStatisticsView.h"
#include "SettingsItemTutorialView.h"
#include "Game.h"
#include "ViewKit.h"

#include "platform/GameServices.h"

#include "engine/AutoreleasePool.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using platform::GameServices;

// Puts real settings rows on a focused screen and follows a change through three places: the
// widget, the live setting in the controller or audio manager, and the settings file. A new
// SettingsFile is made for each look at the file, and m_events counts the events sent, of which
// number 4 is the click.
class SettingsRowsTest : public ViewsTest
{
protected:
    void SetUp() override
    {
        ViewsTest::SetUp();
        loadGame();
        // Comes after loadGame. The screen starts with the focus, which the rows need before they
        // act on a touch.
        screen = focusedScreen();
    }

    // Attaches a row and refreshes it, because a row that was only created does not show its
    // setting yet. A null row fails the expectation but is still handed back. Tests that touch
    // several rows give each its own height, so that a touch meets one row only.
    template <class Row> Row* add(Row* row, float y = 400.0f)
    {
        EXPECT_NE(row, nullptr);
        if (row)
        {
            row->setPosition(240.0f, y);
            screen->addChild(row);
            row->refresh();
        }
        return row;
    }

    /// A drag of the slider's ball from its centre to `toPercent` of the bar, then the release.
    void drag(ui::Slider* slider, float toPercent, bool release = true)
    {
        // The touch begins at the middle of the bar whatever percent the slider shows. The target
        // is a share of the bar's width: 30 on a bar 300 wide is x = 90.
        EventDispatcher* events = m_director->getEventDispatcher();
        const Size bar = slider->getContentSize();
        events->dispatchTouchBegan(3, slider->convertToWorldSpace(Vec2(bar.width * 0.5f, bar.height * 0.5f)));
        const Vec2 to = slider->convertToWorldSpace(Vec2(bar.width * toPercent / 100.0f, bar.height * 0.5f));
        events->dispatchTouchMoved(3, to);
        if (release)
        {
            // Without the release the touch with id 3 stays open, and the caller has to end it
            // under the same id.
            events->dispatchTouchEnded(3, to);
        }
    }

    AudioManager* audio() const { return m_controller->getAudioManager(); }

    // Takes the rows as children; lostFocus() and focus() on it stand for a dialog opening and
    // closing above them.
    TestScreen* screen = nullptr;
};

TEST_F(SettingsRowsTest, EveryRowIsBuiltAndLaidOut)
{
    const float w = 400.0f;
    GameController* c = m_controller.get();
    // The order is fixed: the casts below pick rows by index, and static_cast would not notice a
    // wrong type.
    std::vector<SettingsItemView*> rows = {
        SettingsItemMusicView::create(c, w),
        SettingsItemSoundView::create(c, w),
        SettingsItemControlsView::create(c, w),
        SettingsItemDeviceSensitivityView::create(c, w),
        SettingsItemDevicePowerView::create(c, w),
        SettingsItemTutorialView::create(c, w),
        SettingsItemGpsView::create(c, w),
        SettingsItemRateView::create(c, w),
        SettingsItemShareView::create(c, w),
        SettingsItemIntroView::create(c, w),
        SettingsItemStatisticsView::create(c, w, [](Ref*) {}),
    };
    for (SettingsItemView* row : rows)
    {
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->getContentSize().width, w);
        EXPECT_GT(row->getContentSize().height, 0.0f);
        EXPECT_NE(row->getContentSize().height, 120.0f) << "init measures the row";
    }
    // A slider row: the slider's top lies 10 below the title, the pair moved up into the row's height.
    auto* music = static_cast<SettingsItemMusicView*>(rows[0]);
    // With a title 40 high and a slider 30 high the row is 80 high. The title's centre is at 0.5 *
    // (80 - 20) = 30 and the slider's at 30 - 45 = -15, so the title ends at 10 and the slider
    // begins at 0.
    const float lh = music->getTitleLabel()->getContentSize().height;
    const float sh = music->getSlider()->getContentSize().height;
    EXPECT_FLOAT_EQ(music->getContentSize().height, lh + sh + 10.0f);
    EXPECT_FLOAT_EQ(music->getTitleLabel()->getPositionY(), 0.5f * (lh + sh + 10.0f - 0.5f * lh));
    EXPECT_FLOAT_EQ(music->getTitleLabel()->getPositionY() - music->getSlider()->getPositionY(),
                    0.5f * lh + 0.5f * sh + 10.0f);
    EXPECT_EQ(music->getSlider()->getPercent(), 50) << "50 until the first refresh";
    // Check-box and button rows: title on the left quarter, control on the right quarter.
    auto* tutorial = static_cast<SettingsItemTutorialView*>(rows[5]);
    // Positions count from the row's middle, so the quarters of a row 400 wide lie at -100 and
    // 100.
    EXPECT_FLOAT_EQ(tutorial->getTitleLabel()->getPositionX(), -100.0f);
    EXPECT_FLOAT_EQ(tutorial->getCheckBox()->getPositionX(), 100.0f);
    EXPECT_FLOAT_EQ(static_cast<SettingsItemGpsView*>(rows[6])->getTitleLabel()->getDimensions().width, 160.0f);
    EXPECT_FLOAT_EQ(static_cast<SettingsItemRateView*>(rows[7])->getButton()->getPositionX(), 100.0f);
    EXPECT_EQ(SettingsItemStatisticsView::create(c, w, nullptr), nullptr) << "the callback must not be empty";
}

// Compares the settings in memory with the file: both start from the same saved values, then only
// memory changes, and showing the new values must leave the file behind.
TEST_F(SettingsRowsTest, ShowingTheSettingsFiresNothing)
{
    // The rows show a setting through the widgets' setters, which send no event: no click, no setter run
    // again from a rounded percent, no file written.
    m_controller->setTutorialActive(false);
    m_controller->setIntroOnLaunch(false);
    audio()->setMusicVolume(0.5f);
    // Puts known values into the file, from which the later changes in memory can be told apart.
    m_controller->saveConfig();
    auto* music = add(SettingsItemMusicView::create(m_controller.get(), 400), 600.0f);
    auto* tutorial = add(SettingsItemTutorialView::create(m_controller.get(), 400), 450.0f);
    auto* intro = add(SettingsItemIntroView::create(m_controller.get(), 400), 300.0f);

    // Changes the settings behind the rows' backs, so that only the refresh calls below can bring
    // the widgets up to date.
    audio()->setMusicVolume(0.337f);
    m_controller->setTutorialActive(true);
    m_controller->setIntroOnLaunch(true);
    music->refresh();
    tutorial->refresh();
    intro->refresh();
    // The percent is cut, not rounded. Had the slider reported it back, the volume would now be
    // 0.33.
    EXPECT_EQ(music->getSlider()->getPercent(), 33);
    EXPECT_TRUE(tutorial->getCheckBox()->isSelected());
    EXPECT_TRUE(intro->getCheckBox()->isSelected());
    EXPECT_FLOAT_EQ(audio()->getMusicVolume(), 0.337f) << "the shown 33 does not come back as the volume";
    EXPECT_EQ(m_events.count(4), 0);
    // The default passed here is the opposite of the expected value, so a missing key would fail
    // the test too.
    EXPECT_FALSE(SettingsFile().getBoolForKey("prefTutAct", true)) << "the file keeps what was saved";
    EXPECT_FALSE(SettingsFile().getBoolForKey("prefIntroOnLaunch", true));

    m_controller->setTutorialActive(false);
    tutorial->refresh();
    EXPECT_FALSE(tutorial->getCheckBox()->isSelected());
    EXPECT_EQ(m_events.count(4), 0);
}

TEST_F(SettingsRowsTest, SlidersShowTheirSettingInWholePercent)
{
    // 0.29f is stored slightly below 0.29, and cutting its exact hundredfold, 28.9999992, would
    // give 28. The row must still show 29, while a true fraction as in 0.337 is dropped and shows
    // 33.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.337f, 33}, {0.7f, 70}, {0.29f, 29}, {0.9f, 90}, {1.0f, 100}};
    for (const auto& [value, percent] : cases)
    {
        SCOPED_TRACE(value);
        audio()->setMusicVolume(value);
        audio()->setSoundVolume(value);
        m_controller->setDeviceSensitivity(value);
        m_controller->setDevicePower(value);
        // This row is never refreshed, so it keeps the starting 50 whatever the volume is.
        EXPECT_EQ(SettingsItemMusicView::create(m_controller.get(), 400)->getSlider()->getPercent(), 50);
        // All four rows lie on the same spot, which does no harm here as nothing is touched.
        auto* music = add(SettingsItemMusicView::create(m_controller.get(), 400));
        auto* sound = add(SettingsItemSoundView::create(m_controller.get(), 400));
        auto* sens = add(SettingsItemDeviceSensitivityView::create(m_controller.get(), 400));
        auto* power = add(SettingsItemDevicePowerView::create(m_controller.get(), 400));
        EXPECT_EQ(music->getSlider()->getPercent(), percent);
        EXPECT_EQ(sound->getSlider()->getPercent(), percent);
        EXPECT_EQ(sens->getSlider()->getPercent(), percent);
        EXPECT_EQ(power->getSlider()->getPercent(), percent);
        // Clears the screen so that the rows of one value do not pile up under the next.
        screen->removeAllChildren();
    }
}

// The two effects come at different moments: moving the ball changes the volume, and only the
// release writes it.
TEST_F(SettingsRowsTest, DraggingAVolumeSetsItAtOnceAndWritesTheFileOnRelease)
{
    audio()->setMusicVolume(0.5f);
    // The file must hold 0.5 beforehand, or the check made during the drag could not tell an old
    // value from a new one.
    m_controller->saveConfig();
    auto* music = add(SettingsItemMusicView::create(m_controller.get(), 400));
    drag(music->getSlider(), 0.0f, false);
    EXPECT_FLOAT_EQ(audio()->getMusicVolume(), 0.0f) << "the mixer hears it while the ball moves";
    // The default of -1 is no possible volume, so a missing key cannot pass for a written one.
    EXPECT_FLOAT_EQ(SettingsFile().getFloatForKey("prefMusicVolume", -1), 0.5f) << "not written yet";
    // Ends the drag that was left open, under the same id 3 and at the bar's left end, so that the
    // release itself does not move the ball away from 0.
    m_director->getEventDispatcher()->dispatchTouchEnded(3, music->getSlider()->convertToWorldSpace(Vec2(0, 5)));
    EXPECT_FLOAT_EQ(SettingsFile().getFloatForKey("prefMusicVolume", -1), 0.0f);

    auto* sound = add(SettingsItemSoundView::create(m_controller.get(), 400), 250.0f);
    drag(sound->getSlider(), 100.0f);
    EXPECT_FLOAT_EQ(audio()->getSoundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(SettingsFile().getFloatForKey("prefSoundVolume", -1), 1.0f);
    EXPECT_EQ(m_events.count(4), 0) << "sliders do not click";
}

TEST_F(SettingsRowsTest, TiltSlidersReachTheController)
{
    auto* sens = add(SettingsItemDeviceSensitivityView::create(m_controller.get(), 400), 500.0f);
    auto* power = add(SettingsItemDevicePowerView::create(m_controller.get(), 400), 250.0f);
    drag(sens->getSlider(), 30.0f);
    drag(power->getSlider(), 80.0f);
    // The slider works in whole percent, so a drag to 30 may end one step off. 0.29 is 0.01 away
    // and passes, 0.28 does not.
    EXPECT_NEAR(m_controller->getDeviceSensitivity(), 0.3f, 0.011f);
    EXPECT_NEAR(m_controller->getDevicePower(), 0.8f, 0.011f);
    // The file is held against the value the controller really has, not against the drag's target,
    // so this check needs no tolerance.
    EXPECT_FLOAT_EQ(SettingsFile().getFloatForKey("prefDevSens", -1), m_controller->getDeviceSensitivity());
    EXPECT_FLOAT_EQ(SettingsFile().getFloatForKey("prefDevPow", -1), m_controller->getDevicePower());
}

TEST_F(SettingsRowsTest, SlidersUnderADialogLeaveTheSettingAlone)
{
    audio()->setMusicVolume(0.6f);
    auto* music = add(SettingsItemMusicView::create(m_controller.get(), 400));
    // The row stays visible and in place; only the focus is gone, as when a dialog lies over the
    // screen.
    screen->lostFocus();
    drag(music->getSlider(), 0.0f);
    EXPECT_FLOAT_EQ(audio()->getMusicVolume(), 0.6f);
    // The ball must not move either, or the row would show a value that is not in force.
    EXPECT_EQ(music->getSlider()->getPercent(), 60);
}

TEST_F(SettingsRowsTest, ControlsIconsSwitchTheSteering)
{
    // Starts from the mode that the first tap will leave, so that the icons, the title and the
    // file all have to change.
    m_controller->setCurrentControls(ControlsType::Tilt);
    m_controller->saveConfig();
    auto* row = add(SettingsItemControlsView::create(m_controller.get(), 400));
    const std::string title = ViewKit::text(m_controller.get(), "IDS_SETTINGS_CONTROLS");
    EXPECT_EQ(row->getTitleLabel()->getString(),
              title + " (" + ViewKit::text(m_controller.get(), "IDS_SETTINGS_CONTROLS_DEVICE") + ")");
    EXPECT_TRUE(shows(row->getTouchIcon(), "gfx/menu/control_touch_off.png"));
    EXPECT_TRUE(shows(row->getDeviceIcon(), "gfx/menu/control_device_on.png"));

    tap(row->getTouchIcon());
    EXPECT_EQ(m_controller->getCurrentControls(), ControlsType::Touch);
    // Touch is stored as 0 and Tilt as 1, which is checked after the switch back below.
    EXPECT_EQ(SettingsFile().getIntegerForKey("prefControlsType", -1), 0);
    EXPECT_EQ(m_events.count(4), 1);
    EXPECT_TRUE(shows(row->getTouchIcon(), "gfx/menu/control_touch_on.png"));
    EXPECT_TRUE(shows(row->getDeviceIcon(), "gfx/menu/control_device_off.png"));
    EXPECT_EQ(row->getTitleLabel()->getString(),
              title + " (" + ViewKit::text(m_controller.get(), "IDS_SETTINGS_CONTROLS_TOUCH") + ")");

    // The mode in force: nothing changes, nothing is written, no click.
    tap(row->getTouchIcon());
    // Still the one click from the real switch.
    EXPECT_EQ(m_events.count(4), 1);
    // A touch beside both icons.
    tapAt(row->convertToWorldSpace(Vec2(0, 0)));
    EXPECT_EQ(m_controller->getCurrentControls(), ControlsType::Touch);

    tap(row->getDeviceIcon());
    EXPECT_EQ(m_controller->getCurrentControls(), ControlsType::Tilt);
    EXPECT_EQ(SettingsFile().getIntegerForKey("prefControlsType", -1), 1);
    // Two real switches make two clicks; the tap on the active icon and the one beside the icons
    // added none.
    EXPECT_EQ(m_events.count(4), 2);
}

// Takes the conditions one at a time: scrolled out of the list's window, screen without focus, row
// hidden, and finally all in order. Only the last tap may switch.
TEST_F(SettingsRowsTest, ControlsIconsActOnlyWhereTheListShowsThemUnderAFocusedScreen)
{
    auto* scroll = ui::ScrollView::create();
    scroll->setDirection(ui::ScrollView::Direction::VERTICAL);
    scroll->setContentSize(Size(480, 200));
    // The window shows 200 of the 1000 units. Scrolled to the bottom, the row at 600 lies well
    // above the window's upper edge at 200.
    scroll->setInnerContainerSize(Size(480, 1000));
    scroll->setPosition(Vec2(0, 0));
    screen->addChild(scroll);
    auto* row = SettingsItemControlsView::create(m_controller.get(), 400);
    row->setPosition(240, 600); // in the list, above its window
    scroll->addChild(row);
    scroll->jumpToBottom();
    row->refresh();
    // The taps go to the device icon, so they can prove something only if Touch is in force at the
    // start.
    ASSERT_EQ(m_controller->getCurrentControls(), ControlsType::Touch);
    const Vec2 at = centreOf(row->getDeviceIcon());
    // Without this a change of layout could bring the icon into the window, and the next check
    // would no longer test what it is meant to.
    ASSERT_GT(at.y, 200.0f) << "the icon lies outside the list's window";
    tapAt(at);
    EXPECT_EQ(m_controller->getCurrentControls(), ControlsType::Touch);

    // A second row outside the list, so that the window has no part in the remaining checks.
    auto* shown = add(SettingsItemControlsView::create(m_controller.get(), 400), 500.0f);
    screen->lostFocus();
    tap(shown->getDeviceIcon());
    EXPECT_EQ(m_controller->getCurrentControls(), ControlsType::Touch);
    shown->setVisible(false);
    // The focus is back, which leaves the row's visibility as the only thing that holds the tap
    // off.
    screen->focus();
    tap(shown->getDeviceIcon());
    EXPECT_EQ(m_controller->getCurrentControls(), ControlsType::Touch) << "a hidden page keeps still";
    shown->setVisible(true);
    tap(shown->getDeviceIcon());
    EXPECT_EQ(m_controller->getCurrentControls(), ControlsType::Tilt);
    // One click in all, from the tap that switched.
    EXPECT_EQ(m_events.count(4), 1);
}

TEST_F(SettingsRowsTest, OtherSteeringValuesLeaveTheRowAsItWas)
{
    // A number that matches neither mode. The refresh in add() then keeps the plain title without
    // a mode in brackets, and both icons stay on.
    m_controller->setCurrentControls(static_cast<ControlsType>(7));
    auto* row = add(SettingsItemControlsView::create(m_controller.get(), 400));
    EXPECT_EQ(row->getTitleLabel()->getString(), ViewKit::text(m_controller.get(), "IDS_SETTINGS_CONTROLS"));
    EXPECT_TRUE(shows(row->getTouchIcon(), "gfx/menu/control_touch_on.png"));
    EXPECT_TRUE(shows(row->getDeviceIcon(), "gfx/menu/control_device_on.png"));
}

TEST_F(SettingsRowsTest, TutorialAndIntroBoxes)
{
    // The two settings start opposite to each other, so the taps test one box being cleared and
    // one being set.
    m_controller->setTutorialActive(true);
    m_controller->setIntroOnLaunch(false);
    auto* tutorial = add(SettingsItemTutorialView::create(m_controller.get(), 400), 500.0f);
    auto* intro = add(SettingsItemIntroView::create(m_controller.get(), 400), 300.0f);
    EXPECT_TRUE(tutorial->getCheckBox()->isSelected());
    EXPECT_FALSE(intro->getCheckBox()->isSelected());

    tap(tutorial->getCheckBox());
    tap(intro->getCheckBox());
    EXPECT_FALSE(m_controller->isTutorialActive());
    EXPECT_TRUE(m_controller->isIntroOnLaunch());
    // Each default is again the opposite of what is expected, so only a written key can pass.
    EXPECT_FALSE(SettingsFile().getBoolForKey("prefTutAct", true));
    EXPECT_TRUE(SettingsFile().getBoolForKey("prefIntroOnLaunch", false));
    EXPECT_EQ(m_events.count(4), 2);

    screen->lostFocus();
    // The tap comes without focus: the setting, the box and the click count all have to stay as
    // they were.
    tap(tutorial->getCheckBox());
    EXPECT_FALSE(m_controller->isTutorialActive());
    EXPECT_FALSE(tutorial->getCheckBox()->isSelected()) << "the box goes back";
    EXPECT_EQ(m_events.count(4), 2);
}

TEST_F(SettingsRowsTest, ButtonsClickAndAct)
{
    Ref* sender = nullptr;
    int calls = 0;
    auto* rate = add(SettingsItemRateView::create(m_controller.get(), 400), 600.0f);
    auto* share = add(SettingsItemShareView::create(m_controller.get(), 400), 450.0f);
    // The callback holds references to sender and calls, which live in the test body and so
    // outlast each tap.
    auto* stats = add(SettingsItemStatisticsView::create(m_controller.get(), 400,
                                                         [&](Ref* s)
                                                         {
                                                             sender = s;
                                                             ++calls;
                                                         }),
                      300.0f);
    tap(rate->getButton());
    tap(share->getButton());
    EXPECT_EQ(m_events.count(4), 2);
    tap(stats->getButton());
    EXPECT_EQ(calls, 1);
    // The callback gets the button that was tapped, not the row around it.
    EXPECT_EQ(sender, stats->getButton());
    EXPECT_EQ(m_events.count(4), 2) << "the statistics row leaves the click to its callback";
    screen->lostFocus();
    tap(stats->getButton());
    tap(rate->getButton());
    EXPECT_EQ(calls, 1);
    // Without focus the callback is not called and the rate button sends no click.
    EXPECT_EQ(m_events.count(4), 2);
}

class GameServicesRowTest : public SettingsRowsTest
{
protected:
    void SetUp() override
    {
        GameServices::Config config;
        config.mode = platform::CallbackQueue::Mode::Manual;
        config.latency = 0.1;
        plugin = GameServices::install(config);
        SettingsRowsTest::SetUp();
        m_controller->getPlayManager()->init();
        row = add(SettingsItemGpsView::create(m_controller.get(), 400));
        ASSERT_NE(row, nullptr);
        // Forgets the calls made during the set-up, so that each test compares only the requests
        // it caused itself.
        plugin->clearCalls();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the controller and the rows go first, the services they may still
        // use go last.
        SettingsRowsTest::TearDown();
        GameServices::uninstall();
    }

    /// The stand-in answers on its own thread; the next frame hands the answer to the main thread.
    void answer()
    {
        // Moves the queue's clock on by exactly the configured latency of 0.1, which makes the
        // open request due. Without the frame at the end the answer would not have reached the row
        // yet.
        plugin->getQueue().advance(0.1);
        plugin->getQueue().pumpOnThread();
        frames(1);
    }
    // The lock is nothing more than a disabled check box, which also keeps a second tap from
    // sending another request.
    bool locked() const { return !row->getCheckBox()->isEnabled(); }
    std::string title() const { return row->getTitleLabel()->getString(); }
    std::string text(const char* key) const { return ViewKit::text(m_controller.get(), key); }

    // Belongs to GameServices and must not be used after uninstall().
    GameServices* plugin = nullptr;
    // Belongs to the screen. A test that takes the row away sets this to null, since the other
    // helpers read through it.
    SettingsItemGpsView* row = nullptr;
};

TEST_F(GameServicesRowTest, SigningInLocksTheBoxUntilTheAnswer)
{
    EXPECT_FALSE(row->getCheckBox()->isSelected());
    EXPECT_EQ(title(), text("IDS_SETTINGS_GPS_GOOGLEPLAY_OUT"));
    tap(row->getCheckBox());
    // The tap sends exactly one request; the list would also show a repeated one.
    EXPECT_EQ(plugin->getCalls(), std::vector<std::string>{"signIn ui"});
    EXPECT_EQ(title(), text("IDS_SETTINGS_GPS_GOOGLEPLAY_CONNECTING"));
    EXPECT_TRUE(locked());
    EXPECT_EQ(m_events.count(4), 1);
    // A refresh in the middle of a request must not show the stored state again, or the box would
    // open while the answer is still due.
    row->refresh();
    EXPECT_TRUE(locked()) << "showing the page again does not unlock the box";

    answer();
    EXPECT_FALSE(locked());
    EXPECT_TRUE(row->getCheckBox()->isSelected());
    EXPECT_EQ(title(), text("IDS_SETTINGS_GPS_GOOGLEPLAY"));
    EXPECT_TRUE(SettingsFile().getBoolForKey("prefPlayAct", false));

    tap(row->getCheckBox());
    // Signing out waits for its answer too and locks the box in the same way.
    EXPECT_TRUE(locked());
    answer();
    EXPECT_FALSE(locked());
    EXPECT_FALSE(row->getCheckBox()->isSelected());
    EXPECT_EQ(title(), text("IDS_SETTINGS_GPS_GOOGLEPLAY_OUT"));
    EXPECT_FALSE(SettingsFile().getBoolForKey("prefPlayAct", true));
    EXPECT_EQ(plugin->getCalls(), (std::vector<std::string>{"signIn ui", "signOut"}));
}

TEST_F(GameServicesRowTest, AFailedSignInUnlocksTheBoxToo)
{
    // Two codes with names and one without, so that the unlocking does not depend on the code
    // being known. Each failure leaves the box empty and enabled, ready for the next round.
    for (int code : {GameServices::kConnectionFailed, GameServices::kSignInCancelled, 1234})
    {
        SCOPED_TRACE(code);
        // Set before the tap, so that the request is answered with this code.
        plugin->setSignInOutcome(code);
        tap(row->getCheckBox());
        ASSERT_TRUE(locked());
        answer();
        EXPECT_FALSE(locked());
        EXPECT_FALSE(row->getCheckBox()->isSelected());
        EXPECT_EQ(title(), text("IDS_SETTINGS_GPS_GOOGLEPLAY_OUT"));
    }
}

TEST_F(GameServicesRowTest, NoRequestNoLock)
{
    // Signed in elsewhere while the page showed the old state: selecting sends nothing, so nothing would unlock.
    plugin->signIn(false);
    plugin->getQueue().advance(0.1);
    // Delivers the answer on the test's own thread, where answer() goes through another thread and
    // a frame.
    plugin->getQueue().pump();
    // Drops the sign-in made above from the record, so that an empty list speaks for the tap
    // alone.
    plugin->clearCalls();
    // The premise of the test: the manager is signed in while the row's box is still empty.
    ASSERT_TRUE(m_controller->getPlayManager()->isSignedIn());
    tap(row->getCheckBox());
    EXPECT_TRUE(plugin->getCalls().empty());
    EXPECT_FALSE(locked());
    EXPECT_TRUE(row->getCheckBox()->isSelected());
    EXPECT_EQ(title(), text("IDS_SETTINGS_GPS_GOOGLEPLAY"));
    // Showing the state in code fires nothing.
    row->refresh();
    EXPECT_TRUE(plugin->getCalls().empty());
    // The tap itself does click, though it sent no request; the refresh adds nothing.
    EXPECT_EQ(m_events.count(4), 1);
}

TEST_F(GameServicesRowTest, WithoutTheGameServicesNothingLocks)
{
    // The services go after the row was built, so the tap finds nobody to ask. A lock set now
    // would never be lifted, as no answer can come. TearDown calls uninstall() once more
    // afterwards.
    GameServices::uninstall();
    tap(row->getCheckBox());
    EXPECT_FALSE(locked());
    EXPECT_FALSE(row->getCheckBox()->isSelected());
    EXPECT_EQ(title(), text("IDS_SETTINGS_GPS_GOOGLEPLAY_OUT"));
}

TEST_F(GameServicesRowTest, AnyConnectionChangeUnlocksAndTheRowLeavesWithItsPage)
{
    tap(row->getCheckBox());
    ASSERT_TRUE(locked());
    // Throws the open request away, so the row's own sign-in can no longer unlock it.
    plugin->getQueue().clear(); // the answer is lost
    // A sign-in started elsewhere (the main menu's achievements button) answers and unlocks the row.
    m_controller->getPlayManager()->signIn();
    answer();
    EXPECT_FALSE(locked());
    screen->removeChild(row);
    // The pool is emptied next and may destroy the row, after which this pointer must not be read.
    row = nullptr;
    // Lets go of references still waiting in the pool, so that the row is gone before the next
    // answer arrives.
    AutoreleasePool::getInstance().clear();
    m_controller->getPlayManager()->signOut();
    plugin->getQueue().advance(0.1);
    plugin->getQueue().pumpOnThread();
    frames(1); // no row to tell any more
}

TEST_F(GameServicesRowTest, ARowTakenOffTheScreenMayOutliveTheController)
{
    // A screen's rows leave the scene before the controller goes, but the autorelease pool may release one
    // only at shutdown, after the controller: by then the row must have let go of the game services.
    row->retain();
    // The reference taken above keeps the row alive after the screen has dropped it.
    screen->removeChild(row);
    m_controller->getPlayManager()->signIn();
    answer(); // no longer heard by the row that left
    // The listener belongs to the fixture, so it is taken off while the game and its events
    // manager still exist.
    if (Game* game = m_controller->getGame())
    {
        game->getCustomEventsManager()->removeListener(&m_events);
    }
    // The controller is shut down and destroyed while the row still exists, the reverse of the
    // usual order.
    m_controller->term();
    m_controller.reset();
    // Gives back the test's own reference, so the row's destructor may run here at the earliest,
    // with no controller left.
    row->release(); // reads no controller (under the sanitizers a read would be a use after free)
    row = nullptr;
}
