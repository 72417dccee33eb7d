// The screen and dialog states of the controller's state stack.
#pragma once

/// A screen state (the bottom of the stack, entered by a change) or a dialog state (pushed over it).
enum class State : int
{
    None = 0,                 ///< the stack is empty (returned by getCurrentState, never stored)
    Privacy = 1,              ///< privacy notice and logos
    Loader = 2,               ///< the first staged loading
    MainMenu = 3,             ///< main menu
    PlayStage = 4,            ///< campaign mission play
    PlayRaid = 5,             ///< raid play
    PlayTutorial = 6,         ///< tutorial play
    Highscore = 9,            ///< highscore table
    Exit = 11,                ///< saves the stores and ends the engine
    Intro = 12,               ///< intro sequence
    Outro = 13,               ///< outro sequence
    LoadingMainMenu = 14,     ///< loading before the main menu
    LoadingPlayStage = 15,    ///< loading before stage play
    LoadingPlayRaid = 16,     ///< loading before raid play
    LoadingPlayTutorial = 17, ///< loading before tutorial play
    LoadingOutro = 18,        ///< loading before the outro
    DialogBase = 19,          ///< the id of a dialog state not yet specialised; never entered
    MissionComplete = 20,     ///< pushed when a stage level is finished
    MissionFailed = 21,       ///< pushed when a stage level is lost for good
    MissionContinue = 22,     ///< continue offer in a mission
    MissionInfo = 23,         ///< mission briefing
    RaidFinished = 24,        ///< raid result
    RaidOver = 25,            ///< raid lost for good
    RaidContinue = 26,        ///< continue offer in the raid
    TutorialFinished = 27,    ///< the tutorial was finished
    TutorialQuestion = 28,    ///< "play the tutorial first?" before play
    ConfirmStopGame = 29,     ///< confirm stopping the game
    Pause = 30,               ///< pause
    ConfirmExitGame = 31,     ///< confirm leaving the app
    Rating = 32,              ///< rating prompt
    RatingPostponed = 33,     ///< never entered; has no view
    RatingThanks = 34,        ///< never entered; has no view
    Sharing = 35,             ///< sharing prompt
    Menu = 37,                ///< in-game menu
    MenuTutorial = 38,        ///< the tutorial's in-game menu
    LevelInfo = 39,           ///< level info; has no view
    Message = 41,             ///< a message (the controller's dialog message text)
    Reward = 42,              ///< daily reward
};

/// The state's number.
constexpr int toInt(State state)
{
    return static_cast<int>(state);
}

/// A short English name of the state for traces and placeholder views ("main menu"); "unknown" for numbers
/// that are no state.
const char* getStateName(State state);

/// True for the states that lie over a screen (20 to 42).
constexpr bool isDialogState(State state)
{
    return toInt(state) >= toInt(State::MissionComplete);
}
