// The images of the main menu's buttons.
#pragma once

#include <string>

class Game;

/// Fixed image paths of the main menu's buttons.
class SkinManager
{
public:
    /// `game` is not owned.
    explicit SkinManager(Game* game) : m_game(game) {}

    std::string getSkinMenuMainStart() const { return "gfx/menu_main/menu_play.png"; }
    std::string getSkinMenuMainSettings() const { return "gfx/menu_main/menu_settings.png"; }
    std::string getSkinMenuMainHomepage() const { return "gfx/menu_main/menu_homepage.png"; }
    std::string getSkinMenuMainHelp() const { return "gfx/menu_main/menu_help.png"; }
    std::string getSkinMenuMainFacebook() const { return "gfx/menu_main/menu_facebook.png"; }
    std::string getSkinMenuMainRateMe() const { return "gfx/menu_main/menu_rate_me.png"; }
    std::string getSkinMenuMainShare() const { return "gfx/menu_main/menu_share.png"; }
    std::string getSkinMenuMainSoundOn() const { return "gfx/menu_main/menu_sound_on.png"; }
    std::string getSkinMenuMainSoundOff() const { return "gfx/menu_main/menu_sound_off.png"; }
    std::string getSkinMenuMainMusicOn() const { return "gfx/menu_main/menu_music_on.png"; }
    std::string getSkinMenuMainMusicOff() const { return "gfx/menu_main/menu_music_off.png"; }
    /// The game the skins were made for.
    Game* getGame() const { return m_game; }

private:
    Game* m_game = nullptr;
};
