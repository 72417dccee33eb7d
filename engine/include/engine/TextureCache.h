// Textures loaded from image files, shared by path.
#pragma once

#include "engine/Ref.h"
#include "engine/Texture2D.h"

#include <string>
#include <unordered_map>

namespace engine
{

class Image;

/// Loads each image file once and hands out the same texture for every later request of the same file.
/// Main thread only.
class TextureCache
{
public:
    /// The single cache, created on first use.
    static TextureCache* getInstance();
    /// Drops every texture; the next getInstance starts afresh.
    static void destroyInstance();

    /// The texture of an image file (PNG), found through FileUtils; loaded on first use. The cache keeps it;
    /// null when the file is missing or not a readable image. A texel file of the same name beside a PNG
    /// (x.texels for x.png, as the art tools write for large images) is mapped in its place, with no decode; so
    /// is a path naming a texel file itself.
    Texture2D* addImage(const std::string& path);
    /// Caches a texture made from `image` under `key` (or returns the one already cached under it).
    /// Null when the image is null or empty.
    Texture2D* addImage(const Image* image, const std::string& key);
    /// The cached texture of `key` (a path as given to addImage, or its full path), or null.
    Texture2D* getTextureForKey(const std::string& key) const;
    /// The key a texture is cached under; empty when it is not cached.
    std::string getTextureFilePath(const Texture2D* texture) const;

    /// Removes a texture from the cache (users that retain it keep it alive).
    void removeTexture(const Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    /// Removes the textures nobody else holds.
    void removeUnusedTextures();
    /// Number of cached textures.
    size_t getTextureCount() const { return _textures.size(); }

private:
    TextureCache() = default;
    std::string keyOf(const std::string& path) const;

    std::unordered_map<std::string, RefPtr<Texture2D>> _textures;
};

} // namespace engine
