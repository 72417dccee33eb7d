/*
 * Turns steering, terrain reports and game events into the craft's movement and looks. load builds
 * the body, spray, gauges and message as children; updateSpeeds then sets the speeds and picks one
 * look, and refresh applies the sideways speed. The anim flags remember which look was started
 * last, so code that interrupts a look must clear them or updateSpeeds will not start it again.
 * The blink and the wait of a new life run on this node under their own tags, while frame runs sit
 * on the body sprite and the spray has a fade of its own.
 */
#include "PlayerView.h"

#include "Game.h"
#include "GameController.h"
#include "Misc.h"
#include "ObjectAnimation.h"
#include "ObjectCreate.h"
#include "ParticlesCrashView.h"
#include "ParticlesExplosionView.h"
#include "Player.h"

#include "engine/Actions.h"
#include "engine/FrameAnimation.h"
#include "engine/Sprite.h"

#include <cmath>
#include <iterator>

namespace
{

/// The look of a skin: its frame folder, the kind of its spray and where the spray lies (fractions of the
/// sprite's size).
struct Skin
{
    const char* folder;
    int sprayKind;
    float sprayX;
    float sprayY;
};

// Indexed by plane number, so the order matters: kMousePlane below must stay the index of "mouse".
constexpr Skin kSkins[] = {
    {"normal", 3, 0.0f, -1.0f}, {"mouse", 2, 0.0f, -0.9f}, {"pig", 3, -0.1f, -0.9f},  {"ufo", 1, 0.0f, -0.4f},
    {"ah64", 1, 0.0f, -0.4f},   {"a10", 3, 0.0f, -1.0f},   {"boat1", 2, 0.0f, -1.0f}, {"hover1", 2, 0.0f, -1.0f},
};

const Skin& skinOf(int plane)
{
    return plane >= 0 && plane < static_cast<int>(std::size(kSkins)) ? kSkins[plane] : kSkins[0];
}

constexpr int kMousePlane = 1;
constexpr float kDeadZone = 0.2f;

} // namespace

PlayerView* PlayerView::create(GameController* controller)
{
    return createWithArgs<PlayerView>(controller);
}

PlayerView::PlayerView(GameController* controller) : m_controller(controller)
{
    type = MapObjectType::Player;
    speedX = 0.0f;
    setCascadeColorEnabled(true);
    // Lets the blink of a new life, which fades this node, reach the body and the spray.
    setCascadeOpacityEnabled(true);
}

bool PlayerView::init()
{
    return Node::init();
}

void PlayerView::term() {}

const char* PlayerView::skinFolder(int plane)
{
    return skinOf(plane).folder;
}

// With plane 2, frame("plane_1.png") gives "gfx/objects/plane/pig/plane_1.png"; an out-of-range
// plane uses the "normal" folder.
std::string PlayerView::frame(const char* name) const
{
    return std::string("gfx/objects/plane/") + skinOf(plane).folder + "/" + name;
}

// The player model and the first body frame are required. The spray, message and gauges may be
// missing, so the methods that use them test for null first.
bool PlayerView::load()
{
    Game* game = m_controller ? m_controller->getGame() : nullptr;
    m_player = game ? game->getPlayer() : nullptr;
    if (!m_player)
    {
        return false;
    }
    plane = static_cast<int>(m_player->plane);
    const Skin& skin = skinOf(plane);

    engine::Sprite* body = engine::Sprite::createWithSpriteFrameName(frame("plane_1.png"));
    if (!body)
    {
        return false;
    }
    loadParticlesIcon(skin.sprayKind);
    if (m_spray)
    {
        // Added before the body, so that the spray lies under the craft.
        addChild(m_spray);
    }
    sprite = body;
    addChild(sprite);
    const engine::Size size = sprite->getContentSize();
    if (m_spray)
    {
        m_spray->setPosition(skin.sprayX * size.width, skin.sprayY * size.height);
    }
    setContentSize(size);

    if (!addParticles(20, 0.4f, 0.4f, 20, 0.4f, 0.4f))
    {
        return false;
    }

    m_message = engine::Sprite::createWithSpriteFrameName("gfx/objects/plane/messages/msg_ok_0_1.png");
    if (m_message)
    {
        const engine::Size m = m_message->getContentSize();
        // Up and slightly to the right: a 100 x 80 craft with a 60 x 40 message puts it at (50 +
        // 6, 40 + 20) = (56, 60).
        m_message->setPosition(0.5f * size.width + 0.1f * m.width, 0.5f * size.height + 0.5f * m.height);
        m_message->setVisible(false);
        addChild(m_message);
    }
    m_fuelLow = engine::Sprite::createWithSpriteFrameName("gfx/objects/plane/status_fuel/status_low.png");
    if (m_fuelLow)
    {
        m_fuelLow->setVisible(false);
        addChild(m_fuelLow);
    }
    fuelStatusIndex = 0;
    m_fuelGauge = engine::Sprite::createWithSpriteFrameName("gfx/objects/plane/status_fuel/status_0.png");
    if (m_fuelGauge)
    {
        m_fuelGauge->setVisible(false);
        addChild(m_fuelGauge);
    }
    rescueStatusIndex = 0;
    m_rescueGauge = engine::Sprite::createWithSpriteFrameName("gfx/objects/plane/status_rescue/status_0.png");
    if (m_rescueGauge)
    {
        m_rescueGauge->setVisible(false);
        addChild(m_rescueGauge);
    }
    return true;
}

// Makes the spray from six frames, for kind 3 part_3_0 to part_3_5. m_spray stays null when the
// first is missing, and the caller adds it to the node. The animation is kept so that setSpray can
// change its pace later.
void PlayerView::loadParticlesIcon(int kind)
{
    std::vector<std::string> names;
    for (int i = 0; i <= 5; ++i)
    {
        names.push_back(ObjectAnimation::format("gfx/objects/plane/particles/part_%d_%d.png", kind, i));
    }
    m_spray = engine::Sprite::createWithSpriteFrameName(names[0]);
    if (!m_spray)
    {
        return;
    }
    m_sprayAnimation = engine::createAnimationWithFrameNames(names, 0.05f);
    ObjectAnimation::loop(m_spray, m_sprayAnimation.get());
}

void PlayerView::refresh(float dt)
{
    if (!flying)
    {
        return;
    }
    setPositionX(getPositionX() + dt * speedX);
    updateFuelStatus();
    updateRescueStatus();
}

bool PlayerView::collide(MapObjectView* other, const engine::Vec2& p)
{
    if (!other)
    {
        return false;
    }
    // Squared lengths are compared, which saves a square root. Widths of 100 and 60 give r = 35 +
    // 21 = 56, so a point 50 away collides (2500 < 3136). Only the width of `other` is used; its
    // place comes from `p`.
    const engine::Vec2 d = getPosition() - p;
    const float r = 0.35f * getContentSize().width + 0.35f * other->getContentSize().width;
    return d.x * d.x + d.y * d.y < r * r;
}

float PlayerView::getCollisionWidth() const
{
    return 0.6f * getContentSize().width;
}

float PlayerView::getCollisionHeight() const
{
    return 0.6f * getContentSize().height;
}

// --- Flight -----------------------------------------------------------------------------------------------------

void PlayerView::startFly()
{
    flying = true;
    barrel = false;
    objectCollidable = true;
    cancelAnimation();
    clearAnimationFlags();
    // The flag is set along with the loop, so the first updateSpeeds with a centred stick does not
    // start the same loop again.
    animNormal = true;
    runMoveNormalAnimation();
}

void PlayerView::clearAnimationFlags()
{
    animLeft = animRight = animFront = animBack = animNormal = false;
}

void PlayerView::updateSpeeds(float x, float y)
{
    if (!m_player)
    {
        return;
    }
    speedX = m_player->horizontalSpeed * x;
    if (barrel)
    {
        return; // the roll keeps its own speed and look
    }
    // Backward steering has 0.3 of the forward strength: at forwardSpeed 200, y = 1 gives 200 and
    // y = -1 gives -60.
    speedY = y >= 0.0f ? y * m_player->forwardSpeed : y * 0.3f * m_player->forwardSpeed;

    const bool centredX = std::fabs(x) <= kDeadZone;
    // Each branch asks for its own flag to be clear, so a held stick starts its look once instead
    // of every frame. Sideways steering beats forward and back, which need x inside the dead zone:
    // (0.5, 0.9) shows the right look, (0.1, 0.9) the front one.
    if (std::fabs(y) <= kDeadZone && centredX && !animNormal)
    {
        cancelAnimation();
        clearAnimationFlags();
        animNormal = true;
        runMoveNormalAnimation();
    }
    else if (x < -kDeadZone && !animLeft)
    {
        cancelAnimation();
        clearAnimationFlags();
        animLeft = true;
        runMoveLeftAnimation();
    }
    else if (x > kDeadZone && !animRight)
    {
        cancelAnimation();
        clearAnimationFlags();
        animRight = true;
        runMoveRightAnimation();
    }
    else if (y > kDeadZone && centredX && !animFront)
    {
        cancelAnimation();
        clearAnimationFlags();
        animFront = true;
        runMoveFrontAnimation();
    }
    else if (y < -kDeadZone && centredX && !animBack)
    {
        cancelAnimation();
        clearAnimationFlags();
        animBack = true;
        runMoveBackAnimation();
    }
}

void PlayerView::setSpray(float scale, float frameTime)
{
    if (m_spray)
    {
        m_spray->setScale(scale);
    }
    if (m_sprayAnimation)
    {
        // The running spray loop plays this same animation, so its pace changes without a restart.
        m_sprayAnimation->setDelayPerUnit(frameTime);
    }
}

void PlayerView::runMoveNormalAnimation()
{
    const bool mouse = plane == kMousePlane;
    std::vector<std::string> names = {frame("plane_1.png"), frame("plane_2.png"), frame("plane_3.png")};
    if (mouse)
    {
        // Frames 1, 2, 3, 2 swing back and forth, one round taking 4 x 0.18 = 0.72 s; the other
        // skins jump from 3 to 1.
        names.push_back(frame("plane_2.png"));
    }
    ObjectAnimation::loop(sprite, names, mouse ? 0.18f : 0.2f);
    setSpray(0.8f, 0.1f);
}

void PlayerView::runMoveLeftAnimation()
{
    // Run once, not looped: animLeft stays set while the stick is held, so updateSpeeds does not
    // run it again. The spray keeps the size and pace of the look before.
    ObjectAnimation::play(sprite, {frame("plane_left_1.png"), frame("plane_left_2.png")}, 0.2f);
}

void PlayerView::runMoveRightAnimation()
{
    ObjectAnimation::play(sprite, {frame("plane_right_1.png"), frame("plane_right_2.png")}, 0.2f);
}

void PlayerView::runMoveFrontAnimation()
{
    ObjectAnimation::loop(sprite, {frame("plane_acc_1.png"), frame("plane_acc_2.png"), frame("plane_acc_3.png")},
                          plane == kMousePlane ? 0.15f : 0.2f);
    setSpray(0.6f, 0.05f);
}

void PlayerView::runMoveBackAnimation()
{
    ObjectAnimation::loop(sprite, {frame("plane_deacc_1.png"), frame("plane_deacc_2.png"), frame("plane_deacc_3.png")},
                          0.2f);
    setSpray(1.0f, 0.2f);
}

void PlayerView::runBarrelAnimation()
{
    std::vector<std::string> names;
    for (int i = 1; i <= 5; ++i)
    {
        names.push_back(frame(ObjectAnimation::format("plane_barrel_%d.png", i).c_str()));
    }
    // Five frames of 0.1 s make the 0.5 s roll. The roll ends through this callback, which still
    // comes when the skin has no barrel frames, because play then waits the same time.
    ObjectAnimation::play(sprite, names, 0.1f, 1, [this] { barrelCallback(); });
}

void PlayerView::doBarrel()
{
    barrel = true;
    objectCollidable = false;
    // With every look flag clear, the first updateSpeeds after the roll starts a look again.
    clearAnimationFlags();
    if (m_player)
    {
        // Holds for the whole roll, because updateSpeeds leaves speedY alone while `barrel` is
        // set.
        speedY = 3.0f * m_player->forwardSpeed;
    }
    cancelAnimation();
    hideWaterParticles();
    runBarrelAnimation();
}

void PlayerView::barrelCallback()
{
    barrel = false;
    // Only the object test comes back: a roll during the invulnerability of a new life or while flying away
    // must leave `collidable` as it was.
    objectCollidable = true;
    updateSprayFromWater();
}

// Kept apart from refresh, which does nothing while `flying` is false, so the emitters can play on
// after flight has stopped.
void PlayerView::refreshCrashParticles(float dt)
{
    if (!hasParticles)
    {
        return;
    }
    if (crashParticles)
    {
        crashParticles->refresh(dt);
    }
    if (explosionParticles)
    {
        explosionParticles->refresh(dt);
    }
}

// --- Lives --------------------------------------------------------------------------------------------------------

void PlayerView::initialReborn(bool blink)
{
    active = true;
    flying = true;
    barrel = false;
    clearAnimationFlags();
    cancelRebornAnimation();
    cancelRebornWait();
    if (blink)
    {
        runRebornAnimation(-1, 1.2f);
        // No wait is started here, so the craft stays out of collisions until reborn is called.
        collidable = false;
    }
    restartParticles();
}

void PlayerView::reborn(bool blink)
{
    active = true;
    flying = true;
    barrel = false;
    // No gauge value of 0 or more gives index -1, so the next update while refuelling or rescuing
    // has to load its picture anew.
    fuelStatusIndex = -1;
    rescueStatusIndex = -1;
    clearAnimationFlags();
    m_aboveOther = false;
    // Cleared first, because showWaterParticles returns at once while this is set.
    m_sprayShown = false;
    showWaterParticles();
    restartParticles();
    cancelRebornAnimation();
    cancelRebornWait();
    // The crash faded the craft out; a new life is always seen, blinking or not.
    if (sprite)
    {
        // Stops a crash fade that may still be running, which would fade the craft out again.
        sprite->stopAllActions();
        sprite->setVisible(true);
        sprite->setOpacity(255);
    }
    collidable = true;
    if (blink)
    {
        // Five blinks of 0.6 s last 3 s, the same as the wait below that turns collisions back on.
        runRebornAnimation(5, 0.6f);
        collidable = false;
        engine::Action* wait = engine::Sequence::create(
            {engine::DelayTime::create(3.0f), engine::CallFunc::create([this] { rebornCallback(); })});
        wait->setTag(kRebornWaitTag);
        runAction(wait);
    }
}

void PlayerView::rebornCallback()
{
    collidable = true;
}

void PlayerView::runRebornAnimation(int times, float period)
{
    if (sprite)
    {
        sprite->setVisible(true);
        sprite->setOpacity(255);
    }
    if (m_spray)
    {
        m_spray->setVisible(true);
        m_spray->setOpacity(255);
    }
    engine::ActionInterval* blink =
        engine::Sequence::create({engine::FadeOut::create(0.5f * period), engine::FadeIn::create(0.5f * period)});
    // The cast gives both branches one pointer type, which the conditional operator needs.
    engine::Action* action = times < 0 ? static_cast<engine::Action*>(engine::RepeatForever::create(blink))
                                       : engine::Repeat::create(blink, static_cast<unsigned>(times));
    action->setTag(kRebornBlinkTag);
    runAction(action);
}

void PlayerView::cancelRebornAnimation()
{
    stopAllActionsByTag(kRebornBlinkTag);
    setOpacity(255); // a blink stopped half-way would leave the craft faded
}

void PlayerView::cancelRebornWait()
{
    stopAllActionsByTag(kRebornWaitTag);
}

void PlayerView::crash()
{
    clearAnimationFlags();
    barrel = false;
    fuelOk();
    // A wait left running would make the crashed craft collidable again.
    cancelRebornWait();
    cancelAnimation();
    runCrashAnimation();
}

void PlayerView::runCrashAnimation()
{
    if (sprite)
    {
        sprite->runAction(engine::FadeOut::create(0.1f));
    }
    if (m_spray)
    {
        // Only the fade is stopped, not all actions, because the spray's frame loop runs on the
        // same sprite. Holding the last fade in m_sprayFade keeps two fades from pulling at the
        // opacity together.
        m_spray->stopAction(m_sprayFade.get());
        m_sprayFade = m_spray->runAction(engine::FadeOut::create(0.1f));
        m_sprayShown = false;
    }
    startParticles();
}

// --- Gauges and messages ------------------------------------------------------------------------------------------

void PlayerView::updateFuelStatus()
{
    if (!m_fuelGauge || !m_player)
    {
        return;
    }
    if (!m_player->refuelling)
    {
        m_fuelGauge->setVisible(false);
        return;
    }
    m_fuelGauge->setVisible(true);
    // Maps fuel 0..1 to pictures 0..15. The small offset keeps a full tank in range: 1.0 gives
    // 15.9375, cut to 15, where 16 would have no place. 0.5 gives 7, and 0 gives -0.0625, which
    // the cast cuts to 0.
    const int i = static_cast<int>(16.0f * m_player->fuel - 0.0625f);
    if (i != fuelStatusIndex)
    {
        fuelStatusIndex = i;
        ObjectAnimation::show(m_fuelGauge, ObjectAnimation::format("gfx/objects/plane/status_fuel/status_%d.png", i));
    }
}

void PlayerView::updateRescueStatus()
{
    if (!m_rescueGauge || !m_player)
    {
        return;
    }
    if (!m_player->rescuing)
    {
        m_rescueGauge->setVisible(false);
        return;
    }
    m_rescueGauge->setVisible(true);
    // Same steps as the fuel gauge: a progress of 0.25 gives 3.9375, so status_3.
    const int i = static_cast<int>(16.0f * m_player->rescueProgress - 0.0625f);
    if (i != rescueStatusIndex)
    {
        rescueStatusIndex = i;
        ObjectAnimation::show(m_rescueGauge,
                              ObjectAnimation::format("gfx/objects/plane/status_rescue/status_%d.png", i));
    }
}

void PlayerView::fuelLow()
{
    if (!m_fuelLow)
    {
        return;
    }
    // A repeated warning restarts the one blink instead of running a second over it.
    m_fuelLow->stopAllActions();
    m_fuelLow->setVisible(true);
    m_fuelLow->setOpacity(10);
    m_fuelLow->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeTo::create(0.5f, 255), engine::FadeTo::create(0.5f, 10)})));
}

void PlayerView::fuelOk()
{
    if (!m_fuelLow)
    {
        return;
    }
    m_fuelLow->stopAllActions();
    m_fuelLow->setVisible(false);
}

void PlayerView::rescued()
{
    showMessage(true);
}

void PlayerView::showMessage(bool good)
{
    if (!m_message)
    {
        return;
    }
    // The last message may still have its Hide pending, which would cut the new one short.
    m_message->stopAllActions();
    const int n = good ? Misc::getNextInt(0, 4) : Misc::getNextInt(0, 3);
    const char* pattern =
        good ? "gfx/objects/plane/messages/msg_ok_%d_%d.png" : "gfx/objects/plane/messages/msg_bad_%d_%d.png";
    std::vector<std::string> names;
    for (int i = 1; i <= 3; ++i)
    {
        names.push_back(ObjectAnimation::format(pattern, n, i));
    }
    ObjectAnimation::show(m_message, names[0]);
    ObjectAnimation::play(m_message, names, 0.2f, 4);
    m_message->setVisible(true);
    m_message->setScale(0.1f);
    // Runs beside the frames: 0.3 s of growth and 1.0 s of rest hide the message after 1.3 s,
    // before the 4 x 3 x 0.2 = 2.4 s of frames are over.
    m_message->runAction(engine::Sequence::create({engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1.0f)),
                                                   engine::DelayTime::create(1.0f), engine::Hide::create()}));
}

void PlayerView::goAway()
{
    showMessage(true);
    // Leaving the map for good: the end of a new life's wait must not turn collisions back on.
    cancelRebornWait();
    collidable = false;
    cancelAnimation();
    clearAnimationFlags();
    animNormal = true;
    runMoveNormalAnimation();
    if (m_player)
    {
        m_player->goingAway = true;
    }
}

bool PlayerView::isGoingAway() const
{
    return m_player && m_player->goingAway;
}

void PlayerView::doCollectCoin() {}

void PlayerView::stopFly()
{
    flying = false;
}

void PlayerView::pauseFly()
{
    flying = false;
}

void PlayerView::resumeFly()
{
    flying = true;
}

// --- Spray --------------------------------------------------------------------------------------------------------

void PlayerView::showWaterParticles()
{
    // checkWater can ask for the spray again and again; this flag keeps a fade-in that has begun
    // from being restarted each time. The test below covers a spray that is already fully shown.
    if (m_sprayShown || !m_spray)
    {
        return;
    }
    if (m_spray->isVisible() && m_spray->getOpacity() == 255)
    {
        return;
    }
    m_sprayShown = true;
    m_spray->stopAction(m_sprayFade.get());
    m_spray->setVisible(true);
    m_sprayFade = m_spray->runAction(engine::FadeIn::create(0.25f));
}

void PlayerView::hideWaterParticles()
{
    if (!m_spray || !m_spray->isVisible() || m_spray->getOpacity() == 0)
    {
        return;
    }
    m_sprayShown = false;
    m_spray->stopAction(m_sprayFade.get());
    // Only the opacity drops and the sprite stays visible, which is why showWaterParticles looks
    // at both.
    m_sprayFade = m_spray->runAction(engine::FadeOut::create(0.25f));
}

void PlayerView::updateSprayFromWater()
{
    if (m_overWater && !m_aboveOther)
    {
        showWaterParticles();
    }
    else
    {
        hideWaterParticles();
    }
}

void PlayerView::checkWater(bool b1, bool, bool, bool, bool, bool b6, bool, bool, bool)
{
    m_overWater = b1 && b6;
    if (barrel)
    {
        return; // the roll's end sets the spray from what is under the craft then
    }
    updateSprayFromWater();
}

void PlayerView::aboveOther()
{
    // Remembered, so that the next checkWater over water does not bring the spray back under the
    // other craft.
    m_aboveOther = true;
    hideWaterParticles();
}

void PlayerView::aboveWater()
{
    m_aboveOther = false;
    // Shown at once without asking m_overWater; outside a roll, the next checkWater hides it again
    // if the tiles are not water.
    showWaterParticles();
}
