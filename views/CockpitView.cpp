/*
 * Builds the cockpit from pictures and panels, slides its pieces in and out, and turns game events
 * into stick and face animations. `create` only sizes the node and starts listening; `load` must
 * follow to make the pieces. Those that cannot be made stay null and are skipped later. The entry
 * slides take a piece's current position as its resting place, so they rely on the places
 * `initPanels` gave. The update methods pass values on to the panels, while two flags, for jamming
 * and low fuel, decide which face reactions may show.
 */
#include "CockpitView.h"

#include "CustomEventsManager.h"
#include "Game.h"
#include "GameController.h"
#include "PanelCoins.h"
#include "PanelCounter.h"
#include "PanelFace.h"
#include "PanelFuel.h"
#include "PanelLifes.h"
#include "PanelPoints.h"
#include "ViewKit.h"

#include "engine/Actions.h"
#include "engine/Scale9Sprite.h"

using namespace engine;

namespace
{

// The speed curve of a slide: `None` is constant, `SineIn` starts slowly, `SineOut` ends slowly.
enum class Ease
{
    None,
    SineIn,
    SineOut,
};

/// A move after a delay, eased.
Action* slide(ActionInterval* move, float delay, Ease ease)
{
    ActionInterval* eased = move;
    if (ease == Ease::SineIn)
    {
        eased = EaseSineIn::create(move);
    }
    else if (ease == Ease::SineOut)
    {
        eased = EaseSineOut::create(move);
    }
    // Without a delay the eased move is returned on its own. The cast gives both branches of the
    // conditional one type.
    return delay > 0.0f ? static_cast<Action*>(Sequence::create(DelayTime::create(delay), eased)) : eased;
}

/// Starts `piece` at y = `startY` and brings it back to where it is now.
void slideBackY(Node* piece, float startY, float delay, float duration, Ease ease)
{
    if (!piece)
    {
        return;
    }
    // Read before the jump below, or the piece would slide to its own start. For the same reason
    // the piece must be at rest when this is called: in the middle of a slide, the halfway point
    // would become the target.
    const Vec2 target = piece->getPosition();
    piece->setPositionY(startY);
    piece->runAction(slide(MoveTo::create(duration, target), delay, ease));
}

/// Starts `piece` moved by -`by` and moves it by `by`.
void slideBackBy(Node* piece, const Vec2& by, float delay, float duration, Ease ease)
{
    if (!piece)
    {
        return;
    }
    // The jump happens at once, so the piece waits at its start during the delay. A rail resting
    // at x = 20 with `by` 40 starts at -20 and ends at 20 again.
    piece->setPosition(piece->getPosition() - by);
    piece->runAction(slide(MoveBy::create(duration, by), delay, ease));
}

// Slides from the present place to an absolute y. The x is fixed at the time of the call.
void slideToY(Node* piece, float y, float delay, float duration, Ease ease)
{
    if (piece)
    {
        piece->runAction(slide(MoveTo::create(duration, Vec2(piece->getPositionX(), y)), delay, ease));
    }
}

// A relative slide with no jump first, so the piece ends up displaced by `by`, and a second call
// displaces it further.
void slideBy(Node* piece, const Vec2& by, float delay, float duration, Ease ease)
{
    if (piece)
    {
        piece->runAction(slide(MoveBy::create(duration, by), delay, ease));
    }
}

// The unscaled height, and 0 for a missing piece, so that position sums work without a check.
// Callers that scale a piece must apply the scale themselves.
float heightOf(const Node* node)
{
    return node ? node->getContentSize().height : 0.0f;
}

// The width with the node's own scale applied, unlike `heightOf`; 0 for a missing node.
float boxWidth(const Node* node)
{
    return node ? node->getBoundingBox().size.width : 0.0f;
}

// Sets visibility and tolerates a missing piece, so whole lists can be passed through it.
void show(Node* node, bool shown)
{
    if (node)
    {
        node->setVisible(shown);
    }
}

} // namespace

CockpitView* CockpitView::create(GameController* controller, const Rect& rect, bool flag)
{
    auto* cockpit = new CockpitView(controller, rect, flag);
    if (!cockpit->init())
    {
        delete cockpit;
        return nullptr;
    }
    cockpit->autorelease();
    return cockpit;
}

// Covers a cockpit that began listening in `init` but never entered a scene, for which `onExit`
// never runs. The controller is asked for its game here, so it must outlive a cockpit that is
// still listening.
CockpitView::~CockpitView()
{
    stopListening();
}

bool CockpitView::init()
{
    if (!Node::init())
    {
        return false;
    }
    setContentSize(m_rect.size);
    listen();
    return true;
}

// Looked up anew on each call, because the controller's game can change or be gone. Null when
// there is no controller or no game.
CustomEventsManager* CockpitView::gameEvents() const
{
    const Game* game = m_controller ? m_controller->getGame() : nullptr;
    return game ? game->getCustomEventsManager() : nullptr;
}

// `m_events` doubles as the "registered" mark, so the calls from `init` and `onEnter` add the
// listener once. If there was no game yet in `init`, `onEnter` tries again.
void CockpitView::listen()
{
    if (m_events)
    {
        return;
    }
    if (CustomEventsManager* events = gameEvents())
    {
        events->addListener(this);
        m_events = events;
    }
}

void CockpitView::stopListening()
{
    if (!m_events)
    {
        return;
    }
    // Only while the game that holds the manager is still the controller's: a game gone took its listeners.
    if (gameEvents() == m_events)
    {
        m_events->removeListener(this);
    }
    // Forgotten in either case, so that the next `onEnter` registers with the manager of the game
    // then running.
    m_events = nullptr;
}

void CockpitView::onEnter()
{
    Node::onEnter();
    listen();
}

// Pairs with `onEnter`: a cockpit taken off the scene gets no events until it enters again.
void CockpitView::onExit()
{
    stopListening();
    Node::onExit();
}

// Covers the full width with one picture and its mirror image, centred on the parent's origin, and
// returns the picture's height, or 0 if it cannot be made. For a width of 640 each half is 320
// wide, with centres at -160 and 160.
float CockpitView::addHalves(Node* parent, const std::string& picture, float y)
{
    const float w = m_rect.size.width * 0.5f;
    float height = 0.0f;
    for (int side = 0; side < 2; ++side)
    {
        Scale9Sprite* half = Scale9Sprite::create(picture);
        if (!half)
        {
            continue;
        }
        height = half->getOriginalSize().height;
        // Stretches the width only; the height stays that of the picture, so the frame keeps its
        // thickness.
        half->setContentSize(Size(w, height));
        if (side == 1)
        {
            half->setScaleX(-1.0f);
        }
        half->setPosition(side == 0 ? -w * 0.5f : w * 0.5f, y);
        parent->addChild(half);
    }
    return height;
}

// Call it once: a second call would add another set of pieces over the first. The panels come
// first because they create the sprite animated below.
void CockpitView::load()
{
    initPanels();
    if (m_cockpitAnim)
    {
        m_cockpitAnim->runAction(
            RepeatForever::create(ViewKit::animateFrames("gfx/cockpit/cockpit_main_%d.png", 0, 7, 0.2f)));
    }
}

// Creates the pieces in their resting places. The top panel has the higher z-order, 11 against 10,
// so it is drawn over the rails and the top frame.
void CockpitView::initPanels()
{
    const float W = m_rect.size.width;
    const float H = m_rect.size.height;
    const float T = m_controller ? m_controller->getSafeAreaInsetTop() : 0.0f;

    m_panelTop = Sprite::createWithSpriteFrameName("gfx/cockpit/cockpit_panel_top.png");
    if (m_panelTop)
    {
        // Lowers the panel by 60 % of the top safe area. With H = 1000, T = 50 and a panel 100
        // high, the centre is at 1000 - 30 - 50 = 920.
        m_panelTop->setPosition(W * 0.5f, H - 0.6f * T - heightOf(m_panelTop) * 0.5f);
        addChild(m_panelTop, 11);
    }
    m_panelLeft = Sprite::createWithSpriteFrameName("gfx/cockpit/cockpit_panel_left.png");
    if (m_panelLeft)
    {
        // Stretches the rail to the full height: a picture 480 high in a cockpit of 960 gets a
        // scale of 2.
        m_panelLeft->setScaleY(H / heightOf(m_panelLeft));
        m_panelLeft->setPosition(boxWidth(m_panelLeft) * 0.5f, H * 0.5f);
        addChild(m_panelLeft, 10);
    }
    m_panelRight = Sprite::createWithSpriteFrameName("gfx/cockpit/cockpit_panel_right.png");
    if (m_panelRight)
    {
        m_panelRight->setScaleY(H / heightOf(m_panelRight));
        m_panelRight->setPosition(W - boxWidth(m_panelRight) * 0.5f, H * 0.5f);
        addChild(m_panelRight, 10);
    }
    m_cockpitMain = Sprite::createWithSpriteFrameName("gfx/cockpit/cockpit_main_wide.png");
    if (m_cockpitMain)
    {
        const Size board = m_cockpitMain->getContentSize();
        m_cockpitMain->setPosition(W * 0.5f, board.height * 0.5f);
        addChild(m_cockpitMain, 10);
        m_frameMain = Node::create();
        m_frameMain->setPosition(board.width * 0.5f, 0.81f * board.height);
        m_cockpitMain->addChild(m_frameMain);
        // `addHalves` adds the pictures and also supplies the height. The frame is a child of the
        // board, so it moves with it and its position is in the board's coordinates.
        m_frameMain->setContentSize(Size(W, addHalves(m_frameMain, "gfx/cockpit/cockpit_main_frame_part.9.png", 0.0f)));
        m_cockpitAnim = Sprite::createWithSpriteFrameName("gfx/cockpit/cockpit_main_0.png");
        if (m_cockpitAnim)
        {
            m_cockpitAnim->setPosition(board.width * 0.5f, heightOf(m_cockpitAnim) * 0.5f);
            m_cockpitMain->addChild(m_cockpitAnim);
        }
    }
    m_volant = Sprite::createWithSpriteFrameName("gfx/cockpit/cockpit_volant.png");
    if (m_volant)
    {
        const Size stick = m_volant->getContentSize();
        // Kept as a member because `updateVolant` moves the stick around this point and
        // `setVolantFlip` shifts it.
        m_volantRest = Vec2(W * 0.5f + 0.25f * stick.width, 0.25f * stick.height);
        m_volant->setPosition(m_volantRest);
        addChild(m_volant, 10);
    }
    m_holderLeft = Sprite::createWithSpriteFrameName("gfx/cockpit/cockpit_holder.png");
    if (m_holderLeft)
    {
        // Both holders use one picture, mirrored for the left side; 0.17 and 0.83 of the width lie
        // equally far from the middle.
        m_holderLeft->setFlippedX(true);
        m_holderLeft->setPosition(0.17f * W, 0.45f * heightOf(m_holderLeft));
        addChild(m_holderLeft, 10);
    }
    m_holderRight = Sprite::createWithSpriteFrameName("gfx/cockpit/cockpit_holder.png");
    if (m_holderRight)
    {
        m_holderRight->setPosition(0.83f * W, 0.45f * heightOf(m_holderRight));
        addChild(m_holderRight, 10);
    }
    m_frameTop = Node::create();
    addChild(m_frameTop, 10);
    const float topHeight = addHalves(m_frameTop, "gfx/cockpit/cockpit_main_frame_top_part.9.png", -0.6f * T);
    // A plain node has no size of its own. The slides read this one through `heightOf` to know how
    // far to move the frame.
    m_frameTop->setContentSize(Size(W, topHeight));
    m_frameTop->setPosition(W * 0.5f, H - topHeight * 0.5f);

    // These panels are children of the top panel: they are placed in its coordinates, move and
    // hide with it, and are not made without it.
    if (m_panelTop)
    {
        const Size top = m_panelTop->getContentSize();
        m_coinsFrame = Sprite::createWithSpriteFrameName("gfx/cockpit/cockpit_panel_coins_frame.png");
        if (m_coinsFrame)
        {
            const Size frame = m_coinsFrame->getContentSize();
            m_coinsFrame->setPosition(top.width * 0.5f, top.height - 2.15f * frame.height);
            m_panelTop->addChild(m_coinsFrame);
            PanelCoins* coins = PanelCoins::create(m_controller);
            // The member is set only after a successful `load`, here and for the other panels, so
            // a panel that is not null is ready for updates.
            if (coins && coins->load())
            {
                m_panelCoins = coins;
                m_panelCoins->setScale(0.8f);
                // `heightOf` ignores the scale, hence the extra 0.8. A panel 50 high in a frame 40
                // high gets y = 0.9 * 50 * 0.8 - 0.3 * 40 = 24.
                m_panelCoins->setPosition(frame.width * 0.5f,
                                          0.9f * heightOf(m_panelCoins) * 0.8f - 0.3f * frame.height);
                m_coinsFrame->addChild(m_panelCoins);
            }
        }
        PanelPoints* points = PanelPoints::create(m_controller);
        if (points && points->load())
        {
            m_panelPoints = points;
            m_panelPoints->setPosition(top.width * 0.5f, top.height - heightOf(points) * 0.5f - 12.5f);
            m_panelTop->addChild(m_panelPoints);
        }
        PanelFuel* fuel = PanelFuel::create(m_controller);
        if (fuel && fuel->load())
        {
            m_panelFuel = fuel;
            // The fuel hangs 5 below the points, or below the line where the points would have
            // started. With a top panel 200 high and points 40 high, the points are centred at
            // 167.5 and end at 147.5; fuel 30 high is then centred at 127.5.
            const float pointsBottom =
                m_panelPoints ? m_panelPoints->getPositionY() - heightOf(m_panelPoints) * 0.5f : top.height - 12.5f;
            m_panelFuel->setPosition(top.width * 0.5f, pointsBottom - heightOf(fuel) * 0.5f - 5.0f);
            m_panelTop->addChild(m_panelFuel);
        }
        PanelLifes* lifes = PanelLifes::create(m_controller);
        if (lifes && lifes->load())
        {
            m_panelLifes = lifes;
            m_panelLifes->setPosition(0.86f * top.width, 0.25f * top.height);
            m_panelTop->addChild(m_panelLifes);
        }
        PanelCounter* counter = PanelCounter::create(m_controller);
        if (counter && counter->load())
        {
            m_panelCounter = counter;
            m_panelCounter->setPosition(0.14f * top.width, 0.25f * top.height);
            m_panelTop->addChild(m_panelCounter);
        }
    }
    // The face belongs to the top frame, not the top panel, so it slides and hides with the frame.
    // The frame's origin is at the middle of the width, so the negative x puts the face to the
    // left.
    PanelFace* face = PanelFace::create(m_controller);
    if (face && face->load())
    {
        m_panelFace = face;
        m_panelFace->setPosition(-2.25f * face->getContentSize().width, -0.15f * T);
        m_frameTop->addChild(m_panelFace);
    }
}

void CockpitView::setVolantFlip(bool flip)
{
    if (flip == m_volantFlip || !m_volant)
    {
        return;
    }
    if (flip)
    {
        // Mirrors the resting place about the middle of the screen: for W = 640 and a stick 80
        // wide, x goes from 340 to 300.
        m_volantRest.x -= m_volant->getContentSize().width * 0.5f;
        m_volant->setFlippedX(true);
        m_volant->setPosition(m_volantRest);
    }
    m_volantFlip = flip;
}

// Offsets the stick from its resting place by a fifth of its size per unit of `v`, so repeated
// calls do not add up. For a stick 80 wide, v.x = 1 moves it 16 to the right. `v` is not limited
// here.
void CockpitView::updateVolant(const Vec2& v)
{
    if (!m_volant)
    {
        return;
    }
    const Size stick = m_volant->getContentSize();
    m_volant->setPosition(m_volantRest.x + 0.2f * v.x * stick.width, m_volantRest.y + 0.2f * v.y * stick.height);
}

// Each rail starts one full width outside its place, which is just past the edge. The right one
// starts 0.45 seconds after the left.
void CockpitView::slideRailsIn()
{
    slideBackBy(m_panelLeft, Vec2(boxWidth(m_panelLeft), 0.0f), 0.3f, 1.5f, Ease::SineOut);
    slideBackBy(m_panelRight, Vec2(-boxWidth(m_panelRight), 0.0f), 0.75f, 1.5f, Ease::SineOut);
}

// Shared by `animateIn` and `animateControlsIn`, which differ in how the board moves. The board,
// stick and holders start below the bottom of the cockpit's rectangle, the top panel and top frame
// above their places.
void CockpitView::slideControlsIn(float boardDuration, bool boardEased)
{
    const float B = m_rect.origin.y;
    slideBackY(m_cockpitMain, B - 0.5f * heightOf(m_cockpitMain), 0.0f, boardDuration,
               boardEased ? Ease::SineIn : Ease::None);
    slideBackY(m_volant, B - 0.6f * heightOf(m_volant), 1.05f, 1.5f, Ease::None);
    if (m_frameMain)
    {
        // Relative to its own place rather than to `B`, because the frame lives in the board's
        // coordinates.
        slideBackY(m_frameMain, m_frameMain->getPositionY() - 0.2f * heightOf(m_frameMain), 1.5f, 1.125f, Ease::SineIn);
    }
    slideBackY(m_holderLeft, B - 0.5f * heightOf(m_holderLeft), 1.05f, 1.5f, Ease::SineOut);
    slideBackY(m_holderRight, B - 0.5f * heightOf(m_holderRight), 1.35f, 1.5f, Ease::SineOut);
    // The negative y makes the panel start above its place. The part of the fuel panel's height is
    // added since that panel is carried along: 200 and 40 give a start 230 higher.
    slideBackBy(m_panelTop, Vec2(0.0f, -(heightOf(m_panelTop) + 0.75f * heightOf(m_panelFuel))), 0.3f, 1.5f,
                Ease::SineOut);
    if (m_frameTop)
    {
        slideBackY(m_frameTop, m_frameTop->getPositionY() + 1.3f * heightOf(m_frameTop), 1.05f, 1.05f, Ease::SineIn);
    }
}

// The full entry: controls, rails, coins and an idle face. The returned 1.5 seconds is not the end
// of the last slide; the right holder, for example, settles after 1.35 + 1.5 = 2.85.
float CockpitView::animateIn()
{
    slideControlsIn(1.275f, true);
    slideRailsIn();
    if (m_coinsFrame)
    {
        // Starts when the top panel, its parent, has just arrived: 0.3 + 1.5 = 1.8.
        slideBackY(m_coinsFrame, m_coinsFrame->getPositionY() + 1.1f * heightOf(m_coinsFrame), 1.8f, 0.75f,
                   Ease::SineIn);
    }
    if (m_panelFace)
    {
        m_panelFace->runIdle(-1, false, 0.0f);
    }
    return 1.5f;
}

// Sends the pieces away from where they are now and leaves them there; nothing puts them back or
// hides them.
float CockpitView::animateOut()
{
    const float B = m_rect.origin.y;
    slideToY(m_cockpitMain, B - 0.5f * heightOf(m_cockpitMain), 0.3f, 0.6f, Ease::None);
    slideToY(m_volant, B - 0.6f * heightOf(m_volant), 0.0f, 0.36f, Ease::None);
    if (m_frameMain)
    {
        slideToY(m_frameMain, m_frameMain->getPositionY() - 0.2f * heightOf(m_frameMain), 0.0f, 0.3f, Ease::None);
    }
    slideToY(m_holderLeft, B - 0.5f * heightOf(m_holderLeft), 0.12f, 0.6f, Ease::SineOut);
    slideToY(m_holderRight, B - 0.5f * heightOf(m_holderRight), 0.06f, 0.6f, Ease::SineOut);
    slideBy(m_panelLeft, Vec2(-0.5f * boxWidth(m_panelLeft), 0.0f), 0.12f, 0.6f, Ease::SineOut);
    slideBy(m_panelRight, Vec2(0.5f * boxWidth(m_panelRight), 0.0f), 0.3f, 0.6f, Ease::SineOut);
    // The same distance as in `slideControlsIn`, now upwards; keep the two sums equal.
    slideBy(m_panelTop, Vec2(0.0f, heightOf(m_panelTop) + 0.75f * heightOf(m_panelFuel)), 0.12f, 0.6f, Ease::SineOut);
    if (m_coinsFrame)
    {
        slideToY(m_coinsFrame, m_coinsFrame->getPositionY() + 1.1f * heightOf(m_coinsFrame), 0.12f, 0.3f,
                 Ease::SineOut);
    }
    if (m_frameTop)
    {
        slideToY(m_frameTop, m_frameTop->getPositionY() + 1.3f * heightOf(m_frameTop), 0.18f, 0.42f, Ease::SineOut);
    }
    return 0.6f;
}

float CockpitView::animateFramesIn()
{
    // Shown first because `allOut` may have hidden the rails, and a slide does not make a piece
    // visible.
    show(m_panelLeft, true);
    show(m_panelRight, true);
    slideRailsIn();
    return 1.5f;
}

float CockpitView::animateControlsIn()
{
    // The casts give the list a single element type, without which the loop would not compile.
    for (Node* piece : {static_cast<Node*>(m_cockpitMain), static_cast<Node*>(m_volant), m_frameMain,
                        static_cast<Node*>(m_holderLeft), static_cast<Node*>(m_holderRight),
                        static_cast<Node*>(m_panelTop), static_cast<Node*>(m_panelFuel), m_frameTop})
    {
        show(piece, true);
    }
    slideControlsIn(1.5f, false);
    return 1.5f;
}

// Hides the pieces without moving them, so their resting places stay valid for a later entry. The
// points, lives and counter vanish with the top panel, and the face with the top frame. Returns 0
// because it takes no time.
float CockpitView::allOut()
{
    for (Node* piece :
         {static_cast<Node*>(m_cockpitMain), static_cast<Node*>(m_volant), m_frameMain,
          static_cast<Node*>(m_holderLeft), static_cast<Node*>(m_holderRight), static_cast<Node*>(m_panelLeft),
          static_cast<Node*>(m_panelRight), static_cast<Node*>(m_panelTop), static_cast<Node*>(m_panelFuel),
          static_cast<Node*>(m_coinsFrame), m_frameTop})
    {
        show(piece, false);
    }
    return 0.0f;
}

void CockpitView::runShot()
{
    if (!m_volant)
    {
        return;
    }
    // Drops the frames of the previous shot, so quick shots restart the push instead of running
    // over each other. The last frame is the normal stick.
    m_volant->stopAllActions();
    m_volant->runAction(
        ViewKit::animateFrames({"gfx/cockpit/cockpit_volant_push.png", "gfx/cockpit/cockpit_volant.png"}, 0.1f));
}

// Jamming outranks low fuel, which outranks the reactions to destroyed targets. Lasting states
// pass -1 to the face, passing reactions 1.
void CockpitView::onEvent(CustomEventType type, int, float)
{
    PanelFace* face = m_panelFace; // every face call is skipped while there is no face; the flags still change
    switch (type)
    {
    case CustomEventType::ShotFired:
        runShot();
        break;
    case CustomEventType::EnemyDestroyed:
        if (face && !m_jammed && !m_fuelWarning)
        {
            face->runHappy(1, true, 0.0f);
        }
        break;
    case CustomEventType::BridgeDestroyed:
        if (face && !m_jammed && !m_fuelWarning)
        {
            face->runExplode(1, true, 0.0f);
        }
        break;
    case CustomEventType::AircraftShotDown:
        if (face && !m_jammed && !m_fuelWarning)
        {
            face->runProblem(1, true, 0.0f);
        }
        break;
    case CustomEventType::LifeLost:
        // A lost life shows even during a fuel warning, but not while jammed.
        if (face && !m_jammed)
        {
            face->runExplode(1, false, 0.0f);
        }
        break;
    case CustomEventType::LevelFailed:
        // The end of the level ignores both flags, as does leaving the map below.
        if (face)
        {
            face->runDeath(1, false, 0.0f);
        }
        break;
    case CustomEventType::FuelLow:
        // Set even while jammed, when the face does not change. `JammerOff` then finds the flag
        // and shows the fuel face.
        m_fuelWarning = true;
        if (face && !m_jammed)
        {
            face->runFuel(-1, false, 0.0f);
        }
        break;
    case CustomEventType::FuelOk:
    case CustomEventType::PlayerRestarted:
        // A restart ends the fuel warning too, but leaves `m_jammed` as it is; only `JammerOff`
        // clears that.
        m_fuelWarning = false;
        if (face && !m_jammed)
        {
            face->runHappy(1, true, 0.0f);
        }
        break;
    case CustomEventType::SurvivorRescued:
    case CustomEventType::RefuelRescueCleared:
    case CustomEventType::BarrelRoll:
        // Unlike a destroyed enemy, these show during a fuel warning as well, and the flag stays
        // set.
        if (face && !m_jammed)
        {
            face->runHappy(1, true, 0.0f);
        }
        break;
    case CustomEventType::PlayerLeftMap:
        if (face)
        {
            face->runHappy(1, false, 0.0f);
        }
        break;
    case CustomEventType::JammerOn:
        m_jammed = true;
        if (face)
        {
            face->runJammed(-1, false, 0.0f);
        }
        break;
    case CustomEventType::JammerOff:
        m_jammed = false;
        // Returns to the state that still holds: the fuel face if the warning came or lasted
        // during the jam, otherwise idle.
        if (face && m_fuelWarning)
        {
            face->runFuel(-1, false, 0.0f);
        }
        else if (face)
        {
            face->runIdle(-1, false, 0.0f);
        }
        break;
    default:
        break;
    }
}

// Like the other updates, this drops the value when the panel does not exist, so values sent
// before `load` must be sent again.
void CockpitView::updatePoints(float points)
{
    if (m_panelPoints)
    {
        m_panelPoints->updatePoints(ViewKit::whole(points));
    }
}

void CockpitView::updateLifes(int lives)
{
    if (m_panelLifes)
    {
        m_panelLifes->updateLifes(lives);
    }
}

void CockpitView::updateFuel(float fuel)
{
    if (m_panelFuel)
    {
        m_panelFuel->updateFuel(fuel);
    }
}

void CockpitView::updateCounter(int count)
{
    if (m_panelCounter)
    {
        m_panelCounter->updateCounter(count);
    }
}

void CockpitView::updateCoins(int coins)
{
    if (m_panelCoins)
    {
        // The panel takes a float, which holds whole numbers exactly up to 16,777,216.
        m_panelCoins->updateCoins(static_cast<float>(coins));
    }
}
