/*
 * Maps each State to a fixed English text through a single switch, for display and tracing rather
 * than for storage or comparison. The returned pointers refer to string literals, so they stay
 * valid for the whole run and the caller must not free them. Nothing is allocated or remembered
 * between calls.
 */
#include "State.h"

const char* getStateName(State state)
{
    // There is no default case, so a compiler that checks enum switches can warn when a new State
    // has no text here.
    switch (state)
    {
    case State::None:
        return "none";
    case State::Privacy:
        return "privacy";
    case State::Loader:
        return "loader";
    case State::MainMenu:
        return "main menu";
    case State::PlayStage:
        return "stage play";
    case State::PlayRaid:
        return "raid play";
    case State::PlayTutorial:
        return "tutorial play";
    case State::Highscore:
        return "highscore";
    case State::Exit:
        return "exit";
    case State::Intro:
        return "intro";
    case State::Outro:
        return "outro";
    case State::LoadingMainMenu:
        return "loading main menu";
    case State::LoadingPlayStage:
        return "loading stage";
    case State::LoadingPlayRaid:
        return "loading raid";
    case State::LoadingPlayTutorial:
        return "loading tutorial";
    case State::LoadingOutro:
        return "loading outro";
    // DialogBase is 19, one below the limit in isDialogState, so it reads "dialog" here yet does
    // not count as a dialog state there.
    case State::DialogBase:
        return "dialog";
    case State::MissionComplete:
        return "mission complete";
    case State::MissionFailed:
        return "mission failed";
    case State::MissionContinue:
        return "mission continue";
    case State::MissionInfo:
        return "mission info";
    case State::RaidFinished:
        return "raid finished";
    case State::RaidOver:
        return "raid over";
    case State::RaidContinue:
        return "raid continue";
    case State::TutorialFinished:
        return "tutorial finished";
    case State::TutorialQuestion:
        return "tutorial question";
    case State::ConfirmStopGame:
        return "confirm stop game";
    case State::Pause:
        return "pause";
    case State::ConfirmExitGame:
        return "confirm exit";
    case State::Rating:
        return "rating";
    case State::RatingPostponed:
        return "rating postponed";
    case State::RatingThanks:
        return "rating thanks";
    case State::Sharing:
        return "sharing";
    case State::Menu:
        return "menu";
    case State::MenuTutorial:
        return "tutorial menu";
    case State::LevelInfo:
        return "level info";
    case State::Message:
        return "message";
    case State::Reward:
        return "daily reward";
    }
    // Reached by a number cast to State that falls in a gap of the enum, such as 7, 8, 10, 36 or
    // 40.
    return "unknown";
}
