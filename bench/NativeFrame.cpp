// The `native` line: the main menu, with the demo map scrolling behind it, at 1080 x 1920 pixels; and the
// `launch` line: every frame from the start to that menu, and the sheet's load.
#include "GameRun.h"

#include "GameController.h"

#include "engine/Image.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <chrono>

namespace bench
{

std::unique_ptr<GameFrame> makeNativeFrame(std::string& why)
{
    auto run = std::make_unique<GameRun>();
    if (!run->launch(1080, 1920, why))
        return nullptr;
    if (!run->reachMainMenu(60.0f))
    {
        why = "the main menu did not come up";
        return nullptr;
    }
    run->runFor(1.0f);
    run->setDescription("the main menu");
    return run;
}

bool timeLaunch(std::vector<double>& frameMs, std::string& why)
{
    frameMs.clear();
    GameRun run;
    run.timeEveryFrame(&frameMs);
    if (!run.launch(1080, 1920, why))
        return false;
    if (!run.reachMainMenu(60.0f))
    {
        why = "the main menu did not come up";
        return false;
    }
    return true;
}

bool timeSheetLoad(SheetLoad& out, std::string& why)
{
    const std::string dir = std::string(HF_BENCH_ASSETS) + "/gfx/sheets/";
    auto ms = [](auto since) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
    };
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    cache->removeAllTextures();
    auto t0 = std::chrono::steady_clock::now();
    engine::Texture2D* texels = cache->addImage(dir + "main_sheet.texels");
    out.texelsMs = ms(t0);
    if (!texels)
    {
        why = "no texel file of the sheet";
        return false;
    }
    out.width = texels->getPixelsWide();
    out.height = texels->getPixelsHigh();
    cache->removeAllTextures();
    // Decoded as it would be without the texel file (the cache maps the texel file beside a PNG).
    t0 = std::chrono::steady_clock::now();
    auto image = engine::makeRef<engine::Image>();
    auto png = engine::makeRef<engine::Texture2D>();
    const bool decoded = image->initWithImageFile(dir + "main_sheet.png") && png->initWithImage(image.get());
    out.pngMs = ms(t0);
    cache->removeAllTextures();
    if (!decoded)
    {
        why = "the sheet's image does not load";
        return false;
    }
    return true;
}

} // namespace bench
