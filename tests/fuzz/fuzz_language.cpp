// Language files (langs/*.json): any bytes in the chosen file or the English one behind it give a text for
// every key, never a crash; a file that is no JSON object counts as not loaded.
#include "FuzzSupport.h"

#include "LanguageManager.h"

#include "engine/FileUtils.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::FileUtils::getInstance()->setSearchPaths({fuzz::scratchDir()});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Polish first, English behind it.
    const auto files = fuzz::splitFiles(std::string_view(reinterpret_cast<const char*>(data), size), 2);
    fuzz::writeFile(fuzz::scratchDir() + "langs/pl.json", files[0]);
    fuzz::writeFile(fuzz::scratchDir() + "langs/en.json", files[1]);
    for (auto language : {engine::LanguageType::POLISH, engine::LanguageType::ENGLISH})
    {
        LanguageManager texts;
        texts.initForLanguage(language);
        for (const char* key : {"IDS_PRIVACY_MSG", "IDS_MENU_ITEM_RAID", "", "IDS_\xff"})
        {
            const std::string text = texts.getString(key);
            if (!texts.isLoaded() && text != key && language == engine::LanguageType::ENGLISH)
                fuzz::fail("a text from an English file that did not load");
        }
    }
    return 0;
}
