// Glyph atlases shared by font file, size and outline width.
#pragma once

#include "engine/FontAtlas.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

/// Hands out one FontAtlas per (font file, size, outline width); the font file's bytes are read once and
/// shared by all its sizes. Main thread only.
class FontAtlasCache
{
public:
    /// The atlas for a TrueType file (found through FileUtils) at `size` points with `outlineSize` points of
    /// outline. The cache keeps it; null when the file is missing or not a font, or the size is not positive.
    static FontAtlas* getFontAtlasTTF(const std::string& fontFile, float size, float outlineSize = 0.0f);
    /// Drops the cache's hold on one atlas (labels that use it keep it alive).
    static void releaseFontAtlas(FontAtlas* atlas);
    /// Drops every atlas and font file the cache holds.
    static void purgeCachedData();
    /// Number of atlases held.
    static size_t getAtlasCount();

private:
    struct State;
    static State& state();
};

} // namespace engine
