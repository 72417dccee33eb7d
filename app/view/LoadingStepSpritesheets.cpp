/*
 * Fills the engine's shared sprite-frame cache during staged loading; other sub-step numbers do
 * nothing.
 */
#include "LoadingStepSpritesheets.h"

#include "engine/SpriteFrameCache.h"

void LoadingStepSpritesheets::load()
{
    if (m_current == 0)
    {
        m_waiting = false;
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("gfx/sheets/main_sheet.plist");
    }
}
