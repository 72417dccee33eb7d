/*
 * Places, moves, tests, crashes and restarts a map object through a shared set of public fields.
 * `setProperties` fills the fields and records the start state, `move` turns `direction` into a
 * moving flag and an animation, and `refresh` advances the position and an offset from the placed
 * point. When an offset reaches its bound, the handler reverses `direction` and calls `move`
 * again, which closes the patrol loop. `crash` ends the movement, and `restart` returns to the
 * recorded state. The animation hooks are empty here, so the looks come from subclasses.
 */
#include "MapObjectView.h"

#include "ParticlesCrashView.h"
#include "ParticlesExplosionView.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <cmath>

namespace
{

/// The value of `key` when the map holds a non-null one, else null.
const engine::Value* present(const engine::ValueMap& properties, const char* key)
{
    const auto it = properties.find(key);
    return it != properties.end() && !it->second.isNull() ? &it->second : nullptr;
}

/// Whether two boxes given by centre and size intersect; boxes that only touch at an edge count.
bool boxesMeet(const engine::Vec2& a, float aw, float ah, const engine::Vec2& b, float bw, float bh)
{
    // Widths of 40 and 20 meet while the centres are at most 30 apart; both axes must pass.
    return std::fabs(a.x - b.x) <= 0.5f * (aw + bw) && std::fabs(a.y - b.y) <= 0.5f * (ah + bh);
}

} // namespace

MapObjectView::MapObjectView()
{
    // Colour and opacity set on the node also reach the sprite, which is a child.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setWaiting(false);
}

MapObjectView::~MapObjectView() = default;

void MapObjectView::refresh(float dt)
{
    // The emitters advance before the early return below, because a crashed object is inactive and
    // its particles must still play.
    if (hasParticles)
    {
        if (explosionParticles)
        {
            explosionParticles->refresh(dt);
        }
        if (crashParticles)
        {
            crashParticles->refresh(dt);
        }
    }
    if (!active || isStatic || waiting || !canMove)
    {
        return;
    }
    float x = getPositionX();
    float y = getPositionY();
    const float stepX = dt * speedX;
    if (movingLeft)
    {
        x -= stepX;
        // The position is stored before the bound handler runs, so an override of the handler sees
        // this frame's place.
        setPosition(x, y);
        offsetX -= stepX;
        if (offsetX <= minX)
        {
            // The offset is clamped before the handler turns the object. With `minX` at -50, a
            // step to -52 is counted as -50, and the way back is measured from there.
            offsetX = minX;
            onMinX();
        }
    }
    else if (movingRight)
    {
        x += stepX;
        setPosition(x, y);
        offsetX += stepX;
        if (offsetX >= maxX)
        {
            offsetX = maxX;
            onMaxX();
        }
    }
    // The vertical axis has its own flags and offset, so an object can move along both axes in the
    // same frame.
    const float stepY = dt * speedY;
    if (movingForward)
    {
        y += stepY;
        setPosition(x, y);
        offsetY += stepY;
        if (offsetY >= maxY)
        {
            offsetY = maxY;
            onMaxY();
        }
    }
    else if (movingBack)
    {
        y -= stepY;
        setPosition(x, y);
        offsetY -= stepY;
        if (offsetY <= minY)
        {
            offsetY = minY;
            onMinY();
        }
    }
}

bool MapObjectView::collide(MapObjectView* other, const engine::Vec2& p)
{
    if (!other)
    {
        return false;
    }
    // `p` is used instead of the other object's own position, which may be relative to a different
    // parent.
    return boxesMeet(getPosition(), getCollisionWidth(), getCollisionHeight(), p, other->getCollisionWidth(),
                     other->getCollisionHeight());
}

void MapObjectView::setProperties(const engine::ValueMap& properties)
{
    const engine::Value* x = present(properties, "x");
    const engine::Value* y = present(properties, "y");
    // Both coordinates are needed; with only one of them the object stays where it is and
    // `startPosition` is unchanged.
    if (x && y)
    {
        setPosition(x->asFloat(), y->asFloat());
        startPosition = getPosition();
    }
    if (const engine::Value* v = present(properties, "direction"))
    {
        const std::string word = v->asString();
        // Any word other than "left", "right" or "up" means down the screen.
        direction = word == "left" ? kLeft : word == "right" ? kRight : word == "up" ? kForward : kBack;
    }
    if (const engine::Value* v = present(properties, "static"))
    {
        isStatic = v->asBool();
    }
    if (const engine::Value* v = present(properties, "waiting"))
    {
        setWaiting(v->asBool());
    }
    // Recorded even when the key is missing, so `restart` goes back to whatever state the object
    // had at this point.
    startWaiting = waiting;
    if (const engine::Value* v = present(properties, "waitingDistance"))
    {
        waitingDistance = v->asFloat();
    }
    if (const engine::Value* v = present(properties, "speedx"))
    {
        speedX = v->asFloat();
    }
    // The map files give "speedy" for a sideways speed too: it sets speedX, and wins over "speedx".
    if (const engine::Value* v = present(properties, "speedy"))
    {
        speedX = v->asFloat();
    }
    if (const engine::Value* v = present(properties, "minx"))
    {
        minX = v->asFloat();
    }
    if (const engine::Value* v = present(properties, "maxx"))
    {
        maxX = v->asFloat();
    }
    if (const engine::Value* v = present(properties, "miny"))
    {
        minY = v->asFloat();
    }
    if (const engine::Value* v = present(properties, "maxy"))
    {
        maxY = v->asFloat();
    }
    // Patrolling rewrites `direction` at each turn; this copy keeps the placed one for `restart`.
    startDirection = direction;
}

void MapObjectView::crash()
{
    movingLeft = movingRight = movingForward = movingBack = false;
    // The old animation must be stopped first: `cancelAnimation` stops every action of the sprite
    // and would end a crash animation started before it.
    cancelAnimation();
    runCrashAnimation();
    startParticles();
}

void MapObjectView::crashGround() {}

bool MapObjectView::isActive() const
{
    return true;
}

void MapObjectView::restart()
{
    active = true;
    // `moveLeft` and `moveRight` return at once when their flag is already set, so a flag left
    // over here would keep `move` from starting the animation.
    movingLeft = movingRight = movingForward = movingBack = false;
    setVisible(true);
    direction = startDirection;
    setPosition(startPosition);
    setWaiting(startWaiting);
    // The offsets are measured from the placed position and must go to zero together with the move
    // back to it, or the patrol range would shift.
    offsetX = 0.0f;
    offsetY = 0.0f;
    restartParticles();
    // Ends a crash animation still running on the sprite, which could otherwise hide it again
    // after the lines below show it.
    cancelAnimation();
    // Crash sequences hide the main sprite before they hide the node: an object that comes back must be seen,
    // never active and deadly but invisible.
    if (sprite)
    {
        sprite->setVisible(true);
        sprite->setOpacity(255);
    }
    // Comes last because it reads the direction and waiting state restored above.
    move();
}

void MapObjectView::move()
{
    if (isStatic || waiting)
    {
        // Stop what runs first: move is called again on every restart and every wake-up, and a loop started
        // over a running one would pile up.
        cancelAnimation();
        if (sprite)
        {
            // Also faces right again after a patrol that ended facing left.
            sprite->setFlippedX(direction == kLeft);
        }
        runNormalAnimation();
        return;
    }
    switch (direction)
    {
    case kLeft:
        moveLeft();
        break;
    case kRight:
        moveRight();
        break;
    case kForward:
        moveForward();
        break;
    case kBack:
        moveBack();
        break;
    default:
        break;
    }
}

// At a bound the flag of the old direction is still set and that of the new one is clear, so the
// call to `move` passes the guard in `moveLeft` or `moveRight`.
void MapObjectView::switchHorizontalMove()
{
    if (direction == kLeft)
    {
        direction = kRight;
    }
    else if (direction == kRight)
    {
        direction = kLeft;
    }
    else
    {
        return;
    }
    move();
}

void MapObjectView::switchVerticalMove()
{
    if (direction == kForward)
    {
        direction = kBack;
    }
    else if (direction == kBack)
    {
        direction = kForward;
    }
    else
    {
        return;
    }
    move();
}

void MapObjectView::cancelAnimation()
{
    if (sprite)
    {
        // Only the sprite's actions stop; actions run on the node itself go on.
        sprite->stopAllActions();
    }
}

float MapObjectView::getCollisionWidth() const
{
    // A sprite 100 points wide collides as if it were 70 wide, so near misses at its edges do not
    // count.
    return getContentSize().width * 0.7f;
}

float MapObjectView::getCollisionHeight() const
{
    return getContentSize().height * 0.7f;
}

void MapObjectView::runNormalAnimation() {}

void MapObjectView::runLeftAnimation() {}

void MapObjectView::runRightAnimation() {}

void MapObjectView::runFrontAnimation() {}

void MapObjectView::runBackAnimation() {}

void MapObjectView::runCrashAnimation() {}

void MapObjectView::loadParticles() {}

void MapObjectView::onMaxX()
{
    switchHorizontalMove();
}

void MapObjectView::onMinX()
{
    switchHorizontalMove();
}

void MapObjectView::onMaxY()
{
    switchVerticalMove();
}

void MapObjectView::onMinY()
{
    switchVerticalMove();
}

void MapObjectView::setWaiting(bool w)
{
    waiting = w;
    canMove = !w;
}

// The flags must be changed before `move`, which would otherwise take its waiting branch and only
// show the normal animation.
void MapObjectView::stopWaiting()
{
    waiting = false;
    canMove = true;
    move();
}

void MapObjectView::moveLeft()
{
    // A repeated call is ignored, so it does not start the animation again from its first frame.
    if (movingLeft)
    {
        return;
    }
    movingRight = false;
    movingLeft = true;
    cancelAnimation();
    // A static object gets its normal animation and keeps its current flip; the flag set above has
    // no effect in `refresh`, which skips static objects.
    if (isStatic)
    {
        runNormalAnimation();
        return;
    }
    runLeftAnimation();
    if (sprite)
    {
        // The pictures face right, so leftward movement mirrors them.
        sprite->setFlippedX(true);
    }
}

// Stops the movement but keeps `direction` and the sprite's flip, so a later `move` goes left
// again.
void MapObjectView::cancelLeft()
{
    movingLeft = false;
    cancelAnimation();
    runNormalAnimation();
}

void MapObjectView::moveRight()
{
    if (movingRight)
    {
        return;
    }
    movingLeft = false;
    movingRight = true;
    cancelAnimation();
    if (isStatic)
    {
        runNormalAnimation();
        return;
    }
    runRightAnimation();
    if (sprite)
    {
        sprite->setFlippedX(false);
    }
}

void MapObjectView::cancelRight()
{
    movingRight = false;
    cancelAnimation();
    runNormalAnimation();
}

// Unlike the sideways moves this has no guard: each call restarts the animation. The horizontal
// flags are left as they are.
void MapObjectView::moveForward()
{
    movingForward = true;
    movingBack = false;
    cancelAnimation();
    if (isStatic)
    {
        runNormalAnimation();
    }
    else
    {
        runFrontAnimation();
    }
}

void MapObjectView::cancelForward()
{
    movingForward = false;
    cancelAnimation();
    runNormalAnimation();
}

void MapObjectView::moveBack()
{
    movingBack = true;
    movingForward = false;
    cancelAnimation();
    if (isStatic)
    {
        runNormalAnimation();
    }
    else
    {
        runBackAnimation();
    }
}

void MapObjectView::cancelBack()
{
    movingBack = false;
    cancelAnimation();
    runNormalAnimation();
}

void MapObjectView::hideCallback()
{
    setVisible(false);
}

// For subclasses whose `refresh` does not call the base's, as in `JetView::cross`; using both in
// one frame would advance the emitters twice.
void MapObjectView::refreshParticles(float dt)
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

void MapObjectView::startParticles()
{
    if (!hasParticles)
    {
        return;
    }
    if (explosionParticles)
    {
        explosionParticles->start();
    }
    if (crashParticles)
    {
        crashParticles->start();
    }
}

void MapObjectView::restartParticles()
{
    if (!hasParticles)
    {
        return;
    }
    if (explosionParticles)
    {
        explosionParticles->restart();
        // Hidden again until the next crash calls `startParticles`.
        explosionParticles->setVisible(false);
    }
    if (crashParticles)
    {
        crashParticles->restart();
        crashParticles->setVisible(false);
    }
}

bool MapObjectView::addParticles(int explosionCount, float explosionSpreadX, float explosionSpreadY, int crashCount,
                                 float crashSpreadX, float crashSpreadY)
{
    // The spreads scale with the content size, so `loadSprite` must run first. A spread of 0.5 on
    // a width of 80 gives 40 points.
    const engine::Size& size = getContentSize();
    // Stays true even when an emitter fails or its count is 0, which is why the users of the two
    // pointers test each for null.
    hasParticles = true;
    if (explosionCount > 0)
    {
        explosionParticles = ParticlesExplosionView::create(explosionCount, explosionSpreadX * size.width,
                                                            explosionSpreadY * size.height);
        if (!explosionParticles || !explosionParticles->load())
        {
            // Cleared so that later refreshes do not drive an emitter that was never added as a
            // child.
            explosionParticles = nullptr;
            return false;
        }
        explosionParticles->setVisible(false);
        addChild(explosionParticles);
    }
    if (crashCount > 0)
    {
        crashParticles = ParticlesCrashView::create(crashCount, crashSpreadX * size.width, crashSpreadY * size.height);
        if (!crashParticles || !crashParticles->load())
        {
            crashParticles = nullptr;
            return false;
        }
        crashParticles->setVisible(false);
        addChild(crashParticles);
    }
    return true;
}

bool MapObjectView::loadSprite(const std::string& frameName)
{
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    engine::Sprite* made = frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
    // Checked before anything is replaced: a missing frame leaves the old sprite and the content
    // size as they were.
    if (!made)
    {
        return false;
    }
    if (sprite)
    {
        sprite->removeFromParent();
    }
    sprite = made;
    addChild(sprite);
    // This size feeds the collision box and the particle spreads, so changing the main sprite
    // changes both.
    setContentSize(sprite->getContentSize());
    return true;
}
