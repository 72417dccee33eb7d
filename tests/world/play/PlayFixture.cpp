/*
 * Extends the base fixture's set-up: the model comes first, then a fixed seed, then the sheet,
 * whose failure ends the set-up before the darkness program is registered.
 */
#include "PlayFixture.h"

#include "Misc.h"

#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/SpriteFrameCache.h"

void PlayTest::SetUp()
{
    ControllerTest::SetUp();
    loadModel();
    Misc::seed(1234);
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("gfx/sheets/main_sheet.plist"));
    engine::GLProgramCache::getInstance()->addGLProgram(engine::programs::createDarkness(), "shaderDarkness");
}

void PlayTest::TearDown()
{
    ControllerTest::TearDown();
}
