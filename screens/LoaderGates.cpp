/*
 * Loads the two gate pictures, scales them to the visible height and works out where they stand
 * when closed and how far they move. The position methods read the scaled bounding box, so they
 * need gates that create has already scaled.
 */
#include "LoaderGates.h"

#include "engine/Director.h"
#include "engine/Sprite.h"

using namespace engine;

bool LoaderGates::create(Node* parent, int z, Sprite*& left, Sprite*& right)
{
    left = nullptr;
    right = nullptr;
    Sprite* l = Sprite::create(LEFT_IMAGE);
    Sprite* r = Sprite::create(RIGHT_IMAGE);
    // The height check also keeps the division below from dividing by zero.
    if (!parent || !l || !r || l->getContentSize().height <= 0.0f)
        return false;
    const float scale = Director::getInstance()->getVisibleSize().height / l->getContentSize().height;
    l->setScale(scale);
    r->setScale(scale);
    parent->addChild(l, z);
    parent->addChild(r, z);
    left = l;
    right = r;
    return true;
}

Vec2 LoaderGates::closedLeft(const Sprite* left)
{
    const Size visible = Director::getInstance()->getVisibleSize();
    // With a visible width of 1000 and a gate 600 wide, x is 500 - 204 = 296.
    return {0.5f * visible.width - 0.34f * left->getBoundingBox().size.width, 0.5f * visible.height};
}

Vec2 LoaderGates::closedRight(const Sprite* right)
{
    const Size visible = Director::getInstance()->getVisibleSize();
    return {0.5f * visible.width + 0.44f * right->getBoundingBox().size.width, 0.5f * visible.height};
}

float LoaderGates::travel(const Sprite* left)
{
    return 0.9f * left->getBoundingBox().size.width;
}
