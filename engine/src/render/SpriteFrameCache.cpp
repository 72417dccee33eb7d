/*
 * Turns sprite sheets into named frames cut from one texture, and hands them out by name. Loading
 * a sheet finds its texture through the texture cache, reads the frame entries by the sheet's
 * format number, converts texels to points and stores each frame under its name. The names a sheet
 * added are kept under the sheet's own name, which is how it is later recognised as loaded and
 * removed as a whole. Frames are held by counted handles; the pointers given out add no count.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/FileUtils.h"
#include "engine/TextureCache.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace engine
{

namespace
{

// The static lives inside the function, so it exists from the first call, whatever the start-up
// order of other files. Emptying it destroys the cache, and the next getInstance builds a new one.
std::unique_ptr<SpriteFrameCache>& instance()
{
    static std::unique_ptr<SpriteFrameCache> cache;
    return cache;
}

// The numbers of a geometry text such as "{{1,2},{3,4}}" or "{5,-6}"; false unless exactly `count` are found
// and all are finite.
bool parseNumbers(const std::string& text, float* out, int count)
{
    // Braces, commas and blanks are skipped wherever they stand, so the nesting is not checked:
    // "{{1,2},{3,4}}" and "1,2,3,4" give the same four numbers.
    int found = 0;
    const char* p = text.c_str();
    while (*p)
    {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.')
        {
            char* end = nullptr;
            double v = std::strtod(p, &end);
            // A lone sign or dot, as in "{-,3}", converts nothing. Without this exit it would be
            // stored as 0 and read again from the same place.
            if (end == p)
                return false;
            for (const char* q = p; q < end; ++q)
                if (*q == 'x' || *q == 'X' || *q == 'n' || *q == 'N' || *q == 'i' || *q == 'I')
                    return false; // hexadecimal, inf and nan are not geometry
            // The count is tested before the write, so a fifth number cannot land past the end of
            // an array of four.
            if (found == count || !std::isfinite(v))
                return false;
            out[found++] = static_cast<float>(v);
            p = end;
        }
        else if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t')
            ++p;
        else
            return false;
    }
    // With too few numbers `out` is already partly filled, so callers copy from their own array
    // only after success.
    return found == count;
}

bool parseRect(const Value& v, Rect& r)
{
    float n[4];
    // A negative origin is accepted, a negative width or height is not. The array is looked at
    // only once the parse has filled it.
    if (!parseNumbers(v.asString(), n, 4) || n[2] < 0 || n[3] < 0)
        return false;
    r = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

bool parseVec2(const Value& v, Vec2& out)
{
    float n[2];
    if (!parseNumbers(v.asString(), n, 2))
        return false;
    out = Vec2(n[0], n[1]);
    return true;
}

bool parseSize(const Value& v, Size& out)
{
    Vec2 p;
    if (!parseVec2(v, p) || p.x < 0 || p.y < 0)
        return false;
    out = Size(p.x, p.y);
    return true;
}

// A missing key gives the null value, so readers can convert the result straight away and deal
// with its default instead of checking each lookup.
const Value& field(const ValueMap& map, const char* key)
{
    auto it = map.find(key);
    return it != map.end() ? it->second : Value::Null;
}

// The slash stays on, so a file name can be appended directly: "ui/menu.plist" gives "ui/", and
// "menu.plist" gives an empty text.
std::string directoryOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// One frame entry of a sheet in the given format; false when it cannot be read.
bool readFrame(const ValueMap& e, int format, Rect& rect, bool& rotated, Vec2& offset, Size& source)
{
    // Formats 0 and 1 carry no rotation, so the flag must be cleared before the format is looked
    // at.
    rotated = false;
    switch (format)
    {
    case 0:
    {
        float x = field(e, "x").asFloat(), y = field(e, "y").asFloat();
        float w = field(e, "width").asFloat(), h = field(e, "height").asFloat();
        // The sign of the original size is dropped, and a size of 0 is replaced below by the
        // frame's own: width 30 with originalWidth 0 gives a source width of 30.
        float ow = std::fabs(field(e, "originalWidth").asFloat());
        float oh = std::fabs(field(e, "originalHeight").asFloat());
        // Every comparison with NaN is false, so this negated form refuses a NaN width or height
        // along with a negative one.
        if (!(w >= 0 && h >= 0 && std::isfinite(x) && std::isfinite(y)))
            return false;
        rect = Rect(x, y, w, h);
        offset = Vec2(field(e, "offsetX").asFloat(), field(e, "offsetY").asFloat());
        source = Size(ow > 0 ? ow : w, oh > 0 ? oh : h);
        return std::isfinite(offset.x) && std::isfinite(offset.y);
    }
    // These two formats use the same keys and differ only in the rotation flag, which is read for
    // format 2 alone.
    case 1:
    case 2:
        if (!parseRect(field(e, "frame"), rect))
            return false;
        if (format == 2)
            rotated = field(e, "rotated").asBool();
        // Only the rectangle is required. An unreadable offset becomes zero and an unreadable
        // source size becomes the rectangle's size, so the frame is still usable.
        if (!parseVec2(field(e, "offset"), offset))
            offset = Vec2();
        if (!parseSize(field(e, "sourceSize"), source))
            source = rect.size;
        return true;
    // The same rules as above under this format's own key names; its aliases are handled by the
    // caller, once the frame exists.
    case 3:
        if (!parseRect(field(e, "textureRect"), rect))
            return false;
        rotated = field(e, "textureRotated").asBool();
        if (!parseVec2(field(e, "spriteOffset"), offset))
            offset = Vec2();
        if (!parseSize(field(e, "spriteSourceSize"), source))
            source = rect.size;
        return true;
    default:
        return false;
    }
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    auto& cache = instance();
    if (!cache)
        cache.reset(new SpriteFrameCache());
    return cache.get();
}

void SpriteFrameCache::destroyInstance() { instance().reset(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    // Sheets are recognised by the name exactly as passed in, not by the full path, so removal
    // must use the same spelling.
    if (isSpriteFramesWithFileLoaded(plist))
        return true;
    FileUtils* files = FileUtils::getInstance();
    std::string full = files->fullPathForFilename(plist);
    if (full.empty())
        return false;
    ValueMap dict = files->getValueMapFromFile(full);
    std::string image, texels;
    auto meta = dict.find("metadata");
    if (meta != dict.end())
    {
        image = field(meta->second.asValueMap(), "textureFileName").asString();
        texels = field(meta->second.asValueMap(), "texelsFileName").asString();
    }
    if (image.empty())
    {
        // Without a name in the metadata the image is taken to be called like the sheet:
        // "ui/menu.plist" gives "menu.png". The directory is cut off because that of the full path
        // is put in front below. When there is no slash, npos + 1 wraps to 0 and the whole name
        // stays.
        size_t dot = plist.find_last_of('.');
        image = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
        image = image.substr(image.find_last_of('/') + 1);
    }
    // The image is named relative to the sheet; a bare lookup through the search paths is the fallback.
    // A texel file beside it loads without a decode; the image is what a missing or damaged one falls back to.
    Texture2D* texture =
        texels.empty() ? nullptr : TextureCache::getInstance()->addImage(directoryOf(full) + texels);
    if (!texture)
        texture = TextureCache::getInstance()->addImage(directoryOf(full) + image);
    if (!texture)
        texture = TextureCache::getInstance()->addImage(image);
    if (!texture)
        return false;
    std::vector<std::string> names;
    // A sheet that gives no frame counts as a failure and is not recorded, so a later call reads
    // it again.
    if (addSpriteFramesWithDictionary(dict, texture, &names) == 0)
        return false;
    _framesOfFile[plist] = std::move(names);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName)
{
    // An image that cannot be loaded arrives as a null texture, which the overload refuses.
    return addSpriteFramesWithFile(plist, TextureCache::getInstance()->addImage(textureFileName));
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture)
{
    if (!texture)
        return false;
    // A sheet already loaded keeps the frames and texture it has; the texture passed here is then
    // not used.
    if (isSpriteFramesWithFileLoaded(plist))
        return true;
    ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(plist);
    std::vector<std::string> names;
    if (addSpriteFramesWithDictionary(dict, texture, &names) == 0)
        return false;
    _framesOfFile[plist] = std::move(names);
    return true;
}

// Returns how many entries became frames. Aliases are not counted, but they are added to `names`,
// so that removing the sheet drops them too.
int SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dict, Texture2D* texture,
                                                    std::vector<std::string>* names)
{
    if (!texture)
        return 0;
    // A sheet without metadata is read as format 0.
    int format = 0;
    auto meta = dict.find("metadata");
    if (meta != dict.end())
        format = field(meta->second.asValueMap(), "format").asInt();
    auto frames = dict.find("frames");
    if (frames == dict.end())
        return 0;
    int added = 0;
    // The sheet gives texels; frames keep points.
    const float perPoint = 1.0f / texture->getContentScale();
    for (const auto& [name, entry] : frames->second.asValueMap())
    {
        if (entry.getType() != Value::Type::MAP)
            continue;
        const ValueMap& e = entry.asValueMap();
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size source;
        // A bad entry is passed over and the rest of the sheet still loads.
        if (!readFrame(e, format, rect, rotated, offset, source))
            continue;
        if (perPoint != 1.0f)
        {
            rect = Rect(rect.origin.x * perPoint, rect.origin.y * perPoint, rect.size.width * perPoint,
                        rect.size.height * perPoint);
            offset = Vec2(offset.x * perPoint, offset.y * perPoint);
            source = Size(source.width * perPoint, source.height * perPoint);
        }
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, source);
        if (!frame)
            continue;
        addSpriteFrame(frame, name);
        if (names)
            names->push_back(name);
        ++added;
        if (format == 3)
            for (const Value& alias : field(e, "aliases").asValueVector())
            {
                // An alias is a second name for the very same frame object, not a copy of it.
                std::string a = alias.asString();
                if (a.empty())
                    continue;
                addSpriteFrame(frame, a);
                if (names)
                    names->push_back(a);
            }
    }
    return added;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const
{
    return _framesOfFile.count(plist) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    // A name already in use is given the new frame, and the cache lets go of its handle on the old
    // one.
    if (frame)
        _frames[name] = RefPtr<SpriteFrame>(frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    auto it = _frames.find(name);
    return it != _frames.end() ? it->second.get() : nullptr;
}

void SpriteFrameCache::removeSpriteFrames()
{
    // Both maps go together: if the file records stayed, a sheet would count as loaded and its
    // frames would not be read again.
    _frames.clear();
    _framesOfFile.clear();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { _frames.erase(name); }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    auto it = _framesOfFile.find(plist);
    if (it == _framesOfFile.end())
        return;
    // The frames go first, because the list of their names lives in the record erased afterwards.
    // A name that is already gone is simply not found.
    for (const std::string& name : it->second)
        _frames.erase(name);
    _framesOfFile.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    // A count of 1 means the cache's own handle is the last one. Erasing returns the following
    // iterator, which keeps the walk valid.
    for (auto it = _frames.begin(); it != _frames.end();)
        it = it->second->getReferenceCount() == 1 ? _frames.erase(it) : std::next(it);
}

} // namespace engine
