// The guided tutorial's play screen: nine scripted steps over the tutorial map.
#pragma once

#include "ViewStatePlay.h"

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"

#include <string>

class TutorialGameView;

/// State 6: an instructor in an info panel explains, a finger shows where to tap and how to steer; each
/// explanation pauses the game until a tap, and the next comes when the map has scrolled far enough. After the
/// last step the map stops and the aircraft leaves, which finishes the tutorial level.
///
/// The explanation's pause holds: while an explanation waits for its tap, a dialog that resumes the game on
/// closing (the tutorial menu, the stop confirmation, the pause after the background) finds the game paused
/// again at once, so the map never scrolls under the explanation.
class ViewStatePlayTutorial : public ViewStatePlay
{
public:
    /// Constructed and initialised (autoreleased), not set up; null when init fails.
    static ViewStatePlayTutorial* create();

    void onInitAnimationIn() override;
    void onGameResumed() override;
    void onLevelFinished() override;
    void onPress(InputBase* input) override;
    void refresh(float dt) override;

    /// The info panel: background, text, instructor and the two hands; placed, hidden hands aside.
    void initInfoPanel();
    /// The text of `key` and the instructor's `pose` (0 to 2; other poses leave the instructor as she is).
    void updateInfoPanel(const std::string& key, int pose);
    void showInfoPanel(bool animated);
    void hideInfoPanel();
    /// Goes to the next step and runs its entry; after the last step the aircraft flies away and the step
    /// stays at the count.
    void runNextStep();
    /// The tests that end the steering and distance steps.
    void refreshSteps(float dt);

    TutorialGameView* getGameView() const { return m_gameView; }
    int getStep() const { return m_step; }
    int getStepCount() const { return m_stepCount; }
    /// Steps 3, 5 and 7: an explanation waits for its tap with the game paused.
    bool isExplaining() const;
    engine::Node* getInfoPanel() const { return m_infoPanel; }
    engine::Label* getInfoText() const { return m_infoText; }
    engine::Scale9Sprite* getPanelBackground() const { return m_panelBackground; }
    engine::Sprite* getLady() const { return m_lady; }

    /// The distance the map must have scrolled to end steps 2, 4, 6 and 8.
    static float distanceOfStep(int step);
    /// How far a steering vector must lean to end step 1.
    static constexpr float kSteerThreshold = 0.2f;

protected:
    ViewStatePlayTutorial() : ViewStatePlay(State::PlayTutorial, "ViewStatePlayTutorial") {}

    engine::Node* initGame() override;
    void setupPlay() override;
    const char* menuPressedImage() const override { return "gfx/menu/button_red.png"; }
    void onMenuButton() override;

private:
    void showStep0();
    void showStep1();
    void showStep2();
    /// Steps 3, 5 and 7: the tapping finger, the panel with `key`, the game paused.
    void showExplanation(const std::string& key);
    /// Steps 4, 6 and 8: the panel goes and the game resumes.
    void showFlight();
    float distance() const;

    TutorialGameView* m_gameView = nullptr; // a child
    engine::Node* m_infoPanel = nullptr;    // children, owned by the node tree
    int m_step = -1;
    int m_stepCount = 9;
    engine::Label* m_infoText = nullptr;
    engine::Scale9Sprite* m_panelBackground = nullptr;
    engine::Sprite* m_lady = nullptr;
};
