/*
 * Shares glyph atlases among users of the same font file, size, outline and display scale. The
 * bytes of a font are kept apart from the atlases under its path, so several sizes use one copy.
 * The cache holds the atlases it returns, and callers get no count of their own.
 */
#include "engine/FontAtlasCache.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"

#include <algorithm>
#include <cstdio>

namespace engine
{

struct FontAtlasCache::State
{
    std::unordered_map<std::string, RefPtr<FontAtlas>> atlases;
    std::unordered_map<std::string, std::shared_ptr<const std::vector<unsigned char>>> fonts;
};

FontAtlasCache::State& FontAtlasCache::state()
{
    static State s;
    return s;
}

FontAtlas* FontAtlasCache::getFontAtlasTTF(const std::string& fontFile, float size, float outlineSize)
{
    // Written as negations so that NaN is refused before it can become part of a key.
    if (!(size > 0.0f) || !(outlineSize >= 0.0f))
        return nullptr;
    std::string path = FileUtils::getInstance()->fullPathForFilename(fontFile);
    if (path.empty())
        return nullptr;
    // Glyphs are rendered at the display's pixels a point (at least one), so text is as sharp as the screen.
    const float scale = std::clamp(Director::getInstance()->getOpenGLView()->getRenderScale(), 1.0f, 8.0f);
    // Size 24 without outline at scale 2 adds "|24.000|0.000|2.000" to the path. Values that agree
    // to three decimals share an atlas.
    char sizes[96];
    std::snprintf(sizes, sizeof sizes, "|%.3f|%.3f|%.3f", static_cast<double>(size), static_cast<double>(outlineSize),
                  static_cast<double>(scale));
    const std::string key = path + sizes;
    State& s = state();
    auto it = s.atlases.find(key);
    if (it != s.atlases.end())
        return it->second.get();
    auto& font = s.fonts[path];
    if (!font)
    {
        auto bytes = FileUtils::getInstance()->getDataFromFile(path);
        if (bytes.empty())
        {
            // The lookup above created an empty entry, which is taken out again. `font` refers to
            // that entry and must not be used after this.
            s.fonts.erase(path);
            return nullptr;
        }
        font = std::make_shared<const std::vector<unsigned char>>(std::move(bytes));
    }
    FontAtlas* atlas = FontAtlas::create(font, size, outlineSize, scale);
    if (!atlas)
        return nullptr;
    s.atlases[key] = atlas;
    atlas->release(); // the cache's handle holds it now
    return atlas;
}

void FontAtlasCache::releaseFontAtlas(FontAtlas* atlas)
{
    State& s = state();
    for (auto it = s.atlases.begin(); it != s.atlases.end(); ++it)
        if (it->second.get() == atlas)
        {
            s.atlases.erase(it);
            // The iterator is invalid after the erase, so the search has to end here.
            return;
        }
}

void FontAtlasCache::purgeCachedData()
{
    // Atlases that others still hold live on by their own counts.
    state().atlases.clear();
    state().fonts.clear();
}

size_t FontAtlasCache::getAtlasCount()
{
    return state().atlases.size();
}

} // namespace engine
