/*
 * Leads the player through numbered steps, with m_step as the state everything else reads. Steps 0
 * and 1 explain shooting and steering before the game starts, 2, 4, 6 and 8 are flights that end
 * at a set distance, and 3, 5 and 7 pause the game behind an explanation until a tap. A press or
 * the per-frame check calls runNextStep, which raises the step and then shows it. After the last
 * step the aircraft flies off.
 */
#include "ViewStatePlayTutorial.h"

#include "CockpitView.h"
#include "GameController.h"
#include "InputsManager.h"
#include "LanguageManager.h"
#include "TutorialGameView.h"
#include "TutorialMapLayerView.h"

#include "Game.h"
#include "Player.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTransform.h"
#include "engine/Director.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace
{

Size visibleSize()
{
    return Director::getInstance()->getVisibleSize();
}

Vec2 panelPlace()
{
    const Size size = visibleSize();
    return Vec2(0.5f * size.width, 0.6f * size.height);
}

} // namespace

ViewStatePlayTutorial* ViewStatePlayTutorial::create()
{
    auto* state = new ViewStatePlayTutorial();
    if (!state->init())
    {
        delete state;
        return nullptr;
    }
    state->autorelease();
    return state;
}

Node* ViewStatePlayTutorial::initGame()
{
    m_gameView = TutorialGameView::create(m_controller);
    if (!m_gameView)
        return nullptr;
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    // A missing game still loads the view, with a null map.
    m_gameView->load(game ? game->getMapTutorial() : nullptr);
    m_playView = m_gameView;
    return m_gameView;
}

void ViewStatePlayTutorial::setupPlay()
{
    // The panel and its hands must exist before the first step, which shows, fills and hides them.
    initInfoPanel();
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    if (Player* player = game ? game->getPlayer() : nullptr)
        player->bridges = 0;
    if (m_cockpit)
        m_cockpit->setEnabled(true);
    runNextStep();
}

void ViewStatePlayTutorial::onMenuButton()
{
    m_controller->doMenuTutorial();
}

void ViewStatePlayTutorial::onInitAnimationIn()
{
    m_controller->incAnimation();
    if (m_cockpit)
    {
        // Everything is moved out and only the frames come back; the controls follow in step 1,
        // when the text turns to them.
        m_cockpit->allOut();
        m_cockpit->animateFramesIn();
    }
    if (m_menuButton)
    {
        const Vec2 place = m_menuButton->getPosition();
        m_menuButton->setPositionY(visibleSize().height + 0.5f * m_menuButton->getContentSize().height);
        m_menuButton->runAction(
            Sequence::create(DelayTime::create(1.5f), EaseSineIn::create(MoveTo::create(0.85f, place))));
    }
    addActionIn(DelayTime::create(0.3f));
    setInDuration(0.3f);
}

void ViewStatePlayTutorial::initInfoPanel()
{
    m_infoPanel = Node::create();
    m_infoPanel->setPosition(panelPlace());
    addChild(m_infoPanel, 10);

    m_panelBackground = Scale9Sprite::create("gfx/tutorial/popup.9.png");
    if (m_panelBackground)
        m_infoPanel->addChild(m_panelBackground);
    const float width = m_panelBackground ? m_panelBackground->getContentSize().width : 0.8f * visibleSize().width;
    m_infoText = Label::createWithTTF("", "fonts/menu_font.ttf", 22);
    if (m_infoText)
    {
        // Height 0 lets the label grow with its wrapped lines; updateInfoPanel measures that
        // height to size the panel.
        m_infoText->setDimensions(0.75f * width, 0);
        m_infoText->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
        m_infoText->setTextColor(Color4B(121, 248, 157, 255));
        m_infoPanel->addChild(m_infoText);
    }
    m_lady = Sprite::createWithSpriteFrameName("gfx/tutorial/lady_1.png");
    if (m_lady)
        m_infoPanel->addChild(m_lady);
    // Places the hands 1.4 finger heights below the panel's middle and sets m_finger and
    // m_fingerMove, which the steps switch on and off.
    addHands(m_infoPanel, -1.4f);
}

void ViewStatePlayTutorial::updateInfoPanel(const std::string& key, int pose)
{
    if (!m_infoPanel)
        return;
    if (m_infoText)
    {
        LanguageManager* language = m_controller ? m_controller->getLanguageManager() : nullptr;
        // The text is set first because the panel's height depends on it. Without a language
        // manager the key itself is shown.
        m_infoText->setString(language ? language->getString(key) : key);
    }
    Size panel;
    if (m_panelBackground)
    {
        const float labelHeight = m_infoText ? m_infoText->getContentSize().height : 0.0f;
        // The height is one and a half times the text, but at least 150: a label 80 high gives
        // 150, one 120 high gives 180. The width stays as it was.
        panel = Size(m_panelBackground->getContentSize().width, std::max(150.0f, 1.5f * labelHeight));
        m_panelBackground->setContentSize(panel);
        m_infoPanel->setContentSize(panel);
        if (m_infoText)
            m_infoText->setPosition(m_panelBackground->getPosition() - Vec2(0, 10));
    }
    static const char* const kFrames[] = {"gfx/tutorial/lady_0.png", "gfx/tutorial/lady_1.png",
                                          "gfx/tutorial/lady_2.png"};
    // A pose outside 0 to 2 would read past the frame table; it leaves the figure as it is, though
    // text and panel have already changed.
    if (!m_lady || pose < 0 || pose > 2)
        return;
    m_lady->setSpriteFrame(kFrames[pose]);
    const float W = panel.width, H = panel.height;
    // Read after the frame change, because the offsets below depend on the size of the new
    // picture.
    const Size lady = m_lady->getContentSize();
    switch (pose)
    {
    case 0:
        // Positions count from the panel's middle. For a panel of 400 by 180 and a figure of 100
        // by 200 this gives x = -200 + 20 = -180 and y = -90 + 120 = 30. Without a background the
        // panel counts as 0 by 0.
        m_lady->setPosition(-W / 2 + 0.2f * lady.width, -H / 2 + 0.6f * lady.height);
        break;
    case 1:
        m_lady->setPosition(-W / 2 + 0.65f * lady.width, H / 2);
        break;
    default:
        m_lady->setPosition(-W / 2 + 0.3f * lady.width, -H / 2 + 0.6f * lady.height);
        break;
    }
}

void ViewStatePlayTutorial::showInfoPanel(bool animated)
{
    if (!m_infoPanel)
        return;
    // Cancels a hide still under way; its closing callback would otherwise make the panel
    // invisible again just after it was shown.
    m_infoPanel->stopAllActions();
    m_infoPanel->setVisible(true);
    const Vec2 place = panelPlace();
    if (animated)
    {
        // Starts left of the screen. Step 0 calls this before the panel has a size, so on a 960
        // wide screen it starts at -480; with a width of 400 it starts at -760.
        m_infoPanel->setPosition(-0.5f * visibleSize().width - 0.7f * m_infoPanel->getContentSize().width,
                                 place.y);
        m_infoPanel->runAction(EaseBackOut::create(MoveTo::create(0.5f, place)));
    }
    else
    {
        m_infoPanel->setPosition(place);
    }
}

void ViewStatePlayTutorial::hideInfoPanel()
{
    if (!m_infoPanel)
        return;
    m_infoPanel->stopAllActions();
    const Vec2 away(0.5f * visibleSize().width + 0.7f * m_infoPanel->getContentSize().width,
                    m_infoPanel->getPositionY());
    Node* panel = m_infoPanel;
    // The panel stays visible during the 0.5 s move and is switched off only at its end, so
    // showInfoPanel has to make it visible again.
    m_infoPanel->runAction(Sequence::create(EaseBackIn::create(MoveTo::create(0.5f, away)),
                                            CallFunc::create([panel] { panel->setVisible(false); })));
}

bool ViewStatePlayTutorial::isExplaining() const
{
    return m_step == 3 || m_step == 5 || m_step == 7;
}

float ViewStatePlayTutorial::distanceOfStep(int step)
{
    // Distances are measured from the start of the flight, not from the previous step: step 4 ends
    // at 2000, which is 1200 after step 2 ended at 800.
    switch (step)
    {
    case 2:
        return 800.0f;
    case 4:
        return 2000.0f;
    case 6:
        return 2850.0f;
    case 8:
        return 3500.0f;
    default:
        return 0.0f;
    }
}

float ViewStatePlayTutorial::distance() const
{
    TutorialMapLayerView* layer = m_gameView ? m_gameView->getMapLayer() : nullptr;
    // Without a layer the distance is 0, so no flight step can end.
    return layer ? layer->getDistance() : 0.0f;
}

void ViewStatePlayTutorial::runNextStep()
{
    if (m_step >= m_stepCount)
        return;
    // The step is raised before anything is shown, since pausing or resuming the game below can
    // lead back to onGameResumed, which reads m_step.
    ++m_step;
    if (m_step == m_stepCount)
    {
        if (TutorialMapLayerView* layer = m_gameView ? m_gameView->getMapLayer() : nullptr)
        {
            // The end of the tutorial: the map stands still while the aircraft leaves. Further
            // calls stop at the check at the top.
            layer->stopScrolling();
            layer->movePlayerAway();
        }
        return;
    }
    switch (m_step)
    {
    case 0:
        showStep0();
        break;
    case 1:
        showStep1();
        break;
    case 2:
        showStep2();
        break;
    case 3:
        showExplanation("IDS_TUTORIAL_INFO_3");
        break;
    case 5:
        showExplanation("IDS_TUTORIAL_INFO_4");
        break;
    case 7:
        showExplanation("IDS_TUTORIAL_INFO_5");
        break;
    default:
        // Steps 4, 6 and 8 come here, each resuming the game that the explanation before it
        // paused.
        showFlight();
        break;
    }
}

void ViewStatePlayTutorial::showStep0()
{
    if (m_gameView)
        m_gameView->hidePlayer();
    showInfoPanel(true);
    updateInfoPanel("IDS_TUTORIAL_INFO_1", 1);
    // Only the tapping finger stays, as a tap is what leads on from this step.
    if (m_fingerMove)
        m_fingerMove->setVisible(false);
}

void ViewStatePlayTutorial::showStep1()
{
    if (m_finger)
        m_finger->setVisible(false);
    if (m_fingerMove)
        m_fingerMove->setVisible(true);
    updateInfoPanel("IDS_TUTORIAL_INFO_2", 2);
    if (m_cockpit)
        m_cockpit->animateControlsIn();
    if (m_gameView)
    {
        // The aircraft was hidden in step 0, so it is shown before it flies in.
        m_gameView->showPlayer();
        m_gameView->movePlayerIn();
    }
}

void ViewStatePlayTutorial::showStep2()
{
    if (m_finger)
        m_finger->setVisible(false);
    if (m_fingerMove)
        m_fingerMove->setVisible(false);
    // Nothing is resumed here, unlike in showFlight: the game has not started yet, and
    // refreshSteps starts it.
    hideInfoPanel();
}

void ViewStatePlayTutorial::showExplanation(const std::string& key)
{
    if (m_finger)
        m_finger->setVisible(true);
    if (m_fingerMove)
        m_fingerMove->setVisible(false);
    showInfoPanel(true);
    updateInfoPanel(key, 0);
    if (Game* game = m_controller ? m_controller->getGame() : nullptr)
        game->pauseGame();
}

void ViewStatePlayTutorial::showFlight()
{
    if (m_finger)
        m_finger->setVisible(false);
    if (m_fingerMove)
        m_fingerMove->setVisible(false);
    hideInfoPanel();
    // The step is already a flight by now, so onGameResumed lets the event through and the
    // scrolling begins again.
    if (Game* game = m_controller ? m_controller->getGame() : nullptr)
        game->resumeGame();
}

void ViewStatePlayTutorial::onGameResumed()
{
    // A dialog closing over an explanation resumes the game; the explanation still waits for its tap.
    if (isExplaining())
    {
        // Pauses again and skips the base handler, so the map doesn't start to scroll behind the
        // text.
        if (Game* game = m_controller ? m_controller->getGame() : nullptr)
            game->pauseGame();
        return;
    }
    ViewStatePlay::onGameResumed();
}

void ViewStatePlayTutorial::onLevelFinished()
{
    if (m_gameView)
        m_gameView->hidePlayer();
}

void ViewStatePlayTutorial::onPress(InputBase*)
{
    switch (m_step)
    {
    case 0:
    case 1:
    case 3:
    case 5:
    case 7:
        // A tap leads on from step 1 as well, even if the player hasn't steered.
        runNextStep();
        break;
    case 2:
    case 4:
    case 6:
    case 8:
    {
        Game* game = m_controller ? m_controller->getGame() : nullptr;
        const Player* player = game ? game->getPlayer() : nullptr;
        // During a flight a press only shoots; the game is started by refreshSteps, not by the
        // press.
        if (m_gameView && player && player->lives > 0)
            m_gameView->shot();
        break;
    }
    default:
        break;
    }
}

void ViewStatePlayTutorial::refresh(float dt)
{
    ViewStatePlay::refresh(dt);
    // Runs after the view's own refresh, so the step is checked once the frame's movement is done.
    refreshSteps(dt);
}

void ViewStatePlayTutorial::refreshSteps(float)
{
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    switch (m_step)
    {
    case 1:
    {
        const Vec2 v = m_inputs ? m_inputs->getVelocity() : Vec2();
        // Steering far enough along either axis, in either direction, completes the steering
        // lesson.
        if (std::fabs(v.x) >= kSteerThreshold || std::fabs(v.y) >= kSteerThreshold)
            runNextStep();
        break;
    }
    case 2:
        // Tried on every frame, because startGame refuses until the screen has focus and the
        // aircraft is in; once the game runs, the call does nothing.
        startGame();
        [[fallthrough]];
    case 4:
    case 6:
    case 8:
        // The running check keeps a game paused by a dialog from moving on. In step 2, a distance
        // of 799 stays and 800 opens the next explanation.
        if (game && game->isGameRunning() && distance() >= distanceOfStep(m_step))
            runNextStep();
        break;
    default:
        break;
    }
}
