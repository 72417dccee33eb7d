// The illustrated story screens: a comic panel playing short frame animations, a caption typed letter by
// letter, the game logo and a slowly drifting checkered background.
#pragma once

#include "ViewState.h"

#include "engine/Types.h"

#include <string>
#include <vector>

namespace engine
{
class Label;
class Node;
class Sprite;
namespace ui
{
class Button;
} // namespace ui
} // namespace engine

/// One run of panel frames, each shown `seconds`, played `loops` times in a row; without frames it is a
/// wait of `seconds` on the frame shown last.
struct StoryClip
{
    std::vector<int> frames;
    float seconds = 0.0f;
    unsigned loops = 1;

    /// Frames `first` to `last`, each shown `seconds`, `loops` times in a row.
    static StoryClip run(int first, int last, float seconds, unsigned loops = 1);
    /// A wait of `seconds`.
    static StoryClip wait(float seconds);
    /// How long the clip runs.
    float length() const;
};

/// A step of a story: the panel's clips, played one after the other, and the key of its caption.
struct StoryStep
{
    std::vector<StoryClip> clips;
    std::string captionKey;

    /// How long the panel sequence runs.
    float length() const;
};

/// What sets the intro and the outro apart.
struct StoryLook
{
    /// The folder and file prefix of the pictures: "intro" gives the intro's tile "gfx/intro/intro_bkg_part.png".
    std::string name;
    engine::Color4B background;
    engine::Color3B letterColor;
    /// The coloured logo fades in over a grey one (intro); else one opaque logo (outro).
    bool greyedLogo = false;
    /// A step lasts at least as long as its panel sequence (outro); else as its caption asks (intro).
    bool stepCoversPanel = false;
    /// After its last step the screen goes on to the main menu (intro); else it stays there (outro).
    bool leavesAfterLastStep = false;
    /// The skip button also turns the intro on launch off and saves the settings (intro).
    bool skipTurnsIntroOff = false;
    std::vector<StoryStep> steps;
};

/// The twin screens of the intro (`State` 12) and the outro (`State` 13): built ahead by the loader or the
/// loading screen, they play their steps one after the other once their in-animation (a short wait) ends.
/// Every step swaps the panel's frame animations, types its caption at one letter per 0.075 s with a typing
/// sound, and sets a timer for the next step. The next button starts the next step at once; the skip button
/// and the back key leave for the main menu through the loading screen.
///
/// Leaving (skip, back, the intro's end, the out-animation) stops the step timer and the typing for good:
/// no step starts under the closing gates and the main menu is asked for once.
class ViewStateStory : public ViewState
{
public:
    ~ViewStateStory() override;

    /// The layer's initialisation; the node name; stays visible after its out-animation until the loading
    /// screen's gates have closed over it.
    bool init() override;
    /// Lays out the background, the grid, the panel, the caption pieces, the buttons and the logos.
    void setup(GameController* controller) override;
    void onFocus() override {}
    void onLostFocus() override {}
    /// The grid drifts one frame further.
    void refresh(float dt) override;
    /// A 0.4 s wait on the screen itself.
    void onInitAnimationIn() override;
    /// Stops the steps and the typing; a 0.3 s wait on the screen itself; the gates may start to close almost
    /// at once (0.03 s).
    void onInitAnimationOut() override;
    /// The first step starts.
    void onAnimationInEnd() override;
    /// The step timer and the typing stop.
    void onAnimationOutEnd() override;
    void onTerm() override;
    /// Click, stop typing, leave for the main menu (intro on launch unchanged); consumed in every case.
    bool handleBackButton() override;

    /// Node names of the two buttons (children of the screen).
    static constexpr const char* NEXT_BUTTON = "next";
    static constexpr const char* SKIP_BUTTON = "skip";
    /// Tag of the step timer, an action on the screen node.
    static constexpr int kTagStepTimer = 1201;
    /// Key of the scheduled typing.
    static constexpr const char* TYPE_WRITE_KEY = "typeWrite";
    /// Seconds between two typed letters.
    static constexpr float kTypeInterval = 0.075f;
    /// The colour of the game's short name in a caption.
    static constexpr engine::Color3B kShortNameColor{255, 0, 0};
    static constexpr const char* SHORT_NAME = "HRF";

    /// The seconds a step lasts with `caption`: 2 + 0.075 × its length in bytes, and for the outro at least
    /// the length of the step's panel sequence.
    static float stepDuration(const StoryLook& look, const StoryStep& step, const std::string& caption);
    /// The picture of frame `frame` of step `step`: "gfx/intro/03/intro_02.png".
    static std::string framePath(const std::string& name, int step, int frame);

    /// Puts `text` into the caption, hides every letter in the letter colour, colours the first "HRF" red and
    /// starts typing.
    void typeText(const std::string& text);
    /// One typing tick: shows the next letter with a typing sound; at the end it stops typing.
    void typeWrite(float dt);
    /// The next step, or after the last one the end of the story; nothing once the screen is leaving.
    void nextStepCallback();
    /// The next button: click, stop typing, the next step at once.
    void menuNextCallback();
    /// The skip button: click, stop typing, (intro) turn the intro on launch off and save, leave.
    void menuForwardCallback();

    const StoryLook& getLook() const { return m_look; }
    /// Steps started so far (0 before the first).
    int getStep() const { return m_step; }
    int getStepCount() const { return static_cast<int>(m_look.steps.size()); }
    /// The next letter to reveal.
    int getLetterIndex() const { return m_letterIndex; }
    /// True once the screen has begun to leave.
    bool isLeaving() const { return m_leaving; }
    /// The caption; null before the first step (or when its font is missing).
    engine::Label* getCaption() const { return m_caption; }
    engine::Sprite* getPanel() const { return m_panel; }
    engine::Sprite* getLogo() const { return m_logo; }
    /// The grey logo (intro only), else null.
    engine::Sprite* getLogoGreyed() const { return m_logoGreyed; }
    engine::Sprite* getCaptionBackground() const { return m_captionBackground; }
    engine::Node* getGrid() const { return m_grid; }
    const engine::Vec2& getGridPosition() const { return m_gridPosition; }
    const engine::Vec2& getGridSpeed() const { return m_gridSpeed; }
    /// Places the grid's drift (tests start it near a bound).
    void setGridPosition(const engine::Vec2& at) { m_gridPosition = at; }
    /// The drift range: 0 to 400 across, 0 to 500 up.
    static constexpr float kGridRangeX = 400.0f;
    static constexpr float kGridRangeY = 500.0f;

protected:
    ViewStateStory(State state, StoryLook look);

    void initGrid();
    void updateGrid(float dt);
    void initItems();
    void initLogo(float x, float y);
    /// Starts step `number` (1-based) and returns its duration in seconds.
    float runStep(int number);
    /// The step timer: `nextStepCallback` after `duration` seconds, replacing a timer that runs.
    void runNextCallback(float duration);
    /// Stops the step timer and the typing for good.
    void leave();
    /// Asks for the main menu through the loading screen, once.
    void leaveToMainMenu();

private:
    std::string picture(const std::string& file) const;
    void createCaption();
    void releaseStepTextures(int number);

    StoryLook m_look;
    engine::Sprite* m_logoGreyed = nullptr;
    engine::Sprite* m_logo = nullptr;
    engine::Sprite* m_panel = nullptr;
    engine::Label* m_caption = nullptr;
    engine::Sprite* m_captionTop = nullptr;
    engine::Sprite* m_captionBottom = nullptr;
    engine::Sprite* m_captionBackground = nullptr;
    engine::ui::Button* m_next = nullptr;
    engine::ui::Button* m_skip = nullptr;
    engine::Node* m_grid = nullptr;
    engine::Rect m_gridBounds;
    int m_gridCellWidth = 80;
    int m_gridCellHeight = 80;
    engine::Vec2 m_gridSpeed;
    engine::Vec2 m_gridStart;
    engine::Vec2 m_gridPosition;
    int m_letterIndex = 0;
    int m_step = 0;
    bool m_leaving = false;
};
