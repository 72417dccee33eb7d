/*
 * Keeps one texture under each key, so a repeated request returns the texture already made. Images
 * loaded from files are keyed by their full path, images handed in directly by the caller's key. A
 * file load tries a mapped texel file first where one applies and otherwise decodes the image. A
 * texture enters the map only once it has been filled, so a failed load leaves no entry. The map's
 * handles keep textures alive; returned pointers add no count.
 */
#include "engine/TextureCache.h"

#include "render/TexelFile.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"

#include <memory>

namespace engine
{

namespace
{

std::unique_ptr<TextureCache>& instance()
{
    static std::unique_ptr<TextureCache> cache;
    return cache;
}

} // namespace

TextureCache* TextureCache::getInstance()
{
    auto& cache = instance();
    if (!cache)
        cache.reset(new TextureCache());
    return cache.get();
}

void TextureCache::destroyInstance() { instance().reset(); }

std::string TextureCache::keyOf(const std::string& path) const
{
    // A name that resolves to no file is used as it stands.
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    if (path.empty())
        return nullptr;
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty())
        return nullptr;
    // The lookup uses the full path, so different spellings that resolve to one file share a
    // texture.
    auto it = _textures.find(full);
    if (it != _textures.end())
        return it->second.get();
    RefPtr<Texture2D> texture = makeRef<Texture2D>();
    // A large image of the art comes with a texel file beside it: mapped, it needs no decode.
    render::TexelMapping beside;
    // "art/hero.png" looks for "art/hero.texels". The length test comes first because the
    // subtraction would wrap on a shorter name, and the mapping is tried only for a ".png" ending.
    // If it fails, the image is decoded below.
    if (full.size() > 4 && full.compare(full.size() - 4, 4, ".png") == 0 &&
        render::mapTexelFile(full.substr(0, full.size() - 4) + ".texels", beside) &&
        texture->initWithSharedTexels(std::move(beside.keeper), beside.texels, beside.width, beside.height,
                                      beside.contentScale))
    {
        // Stored under the path of the PNG, not of the texel file, because that is what the next
        // request looks for.
        _textures[full] = texture;
        return texture.get();
    }
    if (full.size() > 7 && full.compare(full.size() - 7, 7, ".texels") == 0)
    {
        // Stored as the renderer keeps it: mapped, no read and no decode (pages come in as they are drawn).
        render::TexelMapping mapped;
        render::TexelPicture picture;
        // When the file cannot be mapped, a plain read into memory is tried before giving up.
        if (render::mapTexelFile(full, mapped))
        {
            if (!texture->initWithSharedTexels(std::move(mapped.keeper), mapped.texels, mapped.width, mapped.height,
                                               mapped.contentScale))
                return nullptr;
        }
        else if (!render::readTexelFile(full, picture) ||
                 !texture->initWithTexels(std::move(picture.texels), picture.width, picture.height,
                                          picture.contentScale))
            return nullptr;
    }
    else
    {
        RefPtr<Image> image = makeRef<Image>();
        if (!image->initWithImageFile(full) || !texture->initWithImage(image.get()))
            return nullptr;
    }
    _textures[full] = texture;
    return texture.get();
}

Texture2D* TextureCache::addImage(const Image* image, const std::string& key)
{
    // A known key wins over the image passed in, and it is found even when the image is null.
    auto it = _textures.find(key);
    if (it != _textures.end())
        return it->second.get();
    if (!image)
        return nullptr;
    RefPtr<Texture2D> texture = makeRef<Texture2D>();
    if (!texture->initWithImage(image))
        return nullptr;
    _textures[key] = texture;
    return texture.get();
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const
{
    auto it = _textures.find(key);
    // The key is tried as given first, which finds textures stored under a caller's own key, and
    // only then as a file name.
    if (it == _textures.end())
        it = _textures.find(keyOf(key));
    return it != _textures.end() ? it->second.get() : nullptr;
}

std::string TextureCache::getTextureFilePath(const Texture2D* texture) const
{
    // A walk through the whole map, as it is ordered for lookup by key. For a texture made from an
    // Image the result is the caller's key, not a path.
    for (const auto& [key, tex] : _textures)
        if (tex.get() == texture)
            return key;
    return {};
}

void TextureCache::removeTexture(const Texture2D* texture)
{
    for (auto it = _textures.begin(); it != _textures.end();)
        it = it->second.get() == texture ? _textures.erase(it) : std::next(it);
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    // The same order as in getTextureForKey: the exact key, then the resolved path.
    if (_textures.erase(key) == 0)
        _textures.erase(keyOf(key));
}

void TextureCache::removeAllTextures() { _textures.clear(); }

void TextureCache::removeUnusedTextures()
{
    // A count of 1 means that nobody but the cache holds the texture.
    for (auto it = _textures.begin(); it != _textures.end();)
        it = it->second->getReferenceCount() == 1 ? _textures.erase(it) : std::next(it);
}

} // namespace engine
