// The main menu set up on a loaded game with the sprite sheet, shown on a plain host and given time to come in;
// the game-services stand-in answers when a test pumps it.
#pragma once

#include "ScreensFixture.h"
#include "ViewStateMainMenu.h"

#include "platform/GameServices.h"

class MainMenuTest : public ScreensTest
{
protected:
    using Page = ViewStateMainMenu::ScreenType;

    void SetUp() override;
    void TearDown() override;

    /// Loads the game model and the sprite sheet (the loader's steps), as a launch has them before the menu.
    void loadAll();
    /// A main menu set up and shown, its in-animation over (focused, main page laid out); loads first unless a
    /// test did, so that what it changed in the model stays.
    ViewStateMainMenu* openMenu();
    /// Lets the game-services stand-in answer what it was asked, then runs a frame for the main-thread relay.
    void answerServices();
    /// A dialog stand-in laid over the menu, which takes the focus away as the state manager's push does.
    void pushDialog();
    /// The centre of `page` relative to the screen's centre, in widths (0: in place, 1: one width right).
    float offsetOf(Page page) const;
    /// How many click events were dispatched.
    int clicks() const { return m_recorder->count("event 4"); }

    ViewStateMainMenu* m_menu = nullptr;
    bool m_loaded = false;
    platform::GameServices* m_services = nullptr;
};
