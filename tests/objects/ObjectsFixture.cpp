/*
 * Prepares the world the object tests run in and steps objects through it. The base set-up comes
 * first, then the model, from which the player is read, and last the sheet, whose frames land in
 * the shared cache that shows searches by name.
 */
#include "ObjectsFixture.h"

#include "Game.h"

#include "engine/SpriteFrameCache.h"

namespace
{
constexpr const char* kSheet = "gfx/sheets/main_sheet.plist";
}

void ObjectsTest::SetUp()
{
    ControllerTest::SetUp();
    loadModel();
    ASSERT_NE(player(), nullptr);
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet));
}

void ObjectsTest::refresh(MapObjectView* object, int n, float dt)
{
    for (int i = 0; i < n; ++i)
    {
        object->refresh(dt);
        frames(1);
    }
}

bool ObjectsTest::shows(const engine::Sprite* sprite, const std::string& name)
{
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return sprite && frame && sprite->isFrameDisplayed(frame);
}

Player* ObjectsTest::player() const
{
    return controller->getGame() ? controller->getGame()->getPlayer() : nullptr;
}
