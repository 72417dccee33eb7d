/*
 * Draws a picture stretched over a content size by cutting it into three columns and three rows
 * and sending a quad for each cell. Files ending in ".9.png" are loaded with their marker border
 * stripped, and the marks become the cap insets. Other files and sprite frames take insets from
 * the caller or fall back to thirds. The file and frame initialisers end in initWithTexture, which
 * sets the source rectangle before the insets, since setCapInsets limits them to it. Draw then
 * derives the cells from that rectangle, the insets and the current content size.
 */
#include "engine/Scale9Sprite.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <unordered_map>

namespace engine
{

namespace
{

// Completes two-phase creation: a failed object is deleted here and the caller gets null, while a
// successful one is autoreleased, so a caller that wants to keep it must retain it.
Scale9Sprite* finishCreate(Scale9Sprite* s, bool ok)
{
    if (!ok)
    {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

// The length test comes first because s.size() - n would wrap around for a string shorter than the
// suffix. The match is case-sensitive, so "a.9.PNG" loads as an ordinary picture.
bool endsWith(const std::string& s, const char* suffix)
{
    size_t n = std::char_traits<char>::length(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// Expects four bytes a pixel with alpha last. The thresholds accept dark, mostly opaque pixels,
// not just pure black.
bool isMarker(const uint8_t* p) { return p[3] > 127 && p[0] < 128 && p[1] < 128 && p[2] < 128; }

// The texture of a ".9.png" file with its border stripped, and the insets the border marks; cached by path.
Texture2D* loadNinePatch(const std::string& file, Rect& insets)
{
    // Lives as long as the program, because the texture cache keeps only the texture and a later
    // hit still needs its insets.
    static std::unordered_map<std::string, Rect> insetsOfFile;
    std::string full = FileUtils::getInstance()->fullPathForFilename(file);
    if (full.empty())
        return nullptr;
    // The suffix keeps the stripped texture apart from one cached under the plain path, whose
    // border would still be present.
    std::string key = full + "#nine-patch";
    TextureCache* cache = TextureCache::getInstance();
    if (Texture2D* t = cache->getTextureForKey(key))
    {
        insets = insetsOfFile[key];
        return t;
    }
    RefPtr<Image> image = makeRef<Image>();
    if (!image->initWithImageFile(full))
        return nullptr;
    std::vector<uint8_t> inner;
    if (!Scale9Sprite::parseNinePatch(image->getData(), image->getWidth(), image->getHeight(), inner, insets))
        return nullptr;
    RefPtr<Image> stripped = makeRef<Image>();
    if (!stripped->initWithRawData(inner.data(), image->getWidth() - 2, image->getHeight() - 2))
        return nullptr;
    // The border marks texels; the insets are kept in points, as everything of a sprite is.
    const float k = image->getContentScale();
    stripped->setContentScale(k);
    insets = Rect(insets.origin.x / k, insets.origin.y / k, insets.size.width / k, insets.size.height / k);
    // Stored before the texture enters the cache, so a hit on this key finds its insets. With k =
    // 2, a mark starting at texel 10 and 20 long is stored as 5 and 10.
    insetsOfFile[key] = insets;
    return cache->addImage(stripped.get(), key);
}

} // namespace

// Copies the picture without its one-pixel border into inner and reads the stretchable centre from
// the top row and left column. The right and bottom borders are dropped unread. Returns true even
// when no marks are found, leaving capInsets empty.
bool Scale9Sprite::parseNinePatch(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& inner,
                                  Rect& capInsets)
{
    // Three pixels a side is the least that leaves one inner pixel after the border is removed.
    if (!rgba || width < 3 || height < 3)
        return false;
    const int iw = width - 2, ih = height - 2;
    // Widening to size_t before multiplying keeps the byte count of a large picture from
    // overflowing int.
    inner.resize(static_cast<size_t>(iw) * ih * 4);
    for (int y = 0; y < ih; ++y)
        std::copy_n(rgba + ((static_cast<size_t>(y) + 1) * width + 1) * 4, static_cast<size_t>(iw) * 4,
                    inner.data() + static_cast<size_t>(y) * iw * 4);
    // Each pair is a half-open span in inner coordinates: the start loses one for the border, and
    // the end is the last mark's x - 1 + 1, which is x. Marks at x = 4 to 7 give x0 = 3, x1 = 7
    // and a width of 4. Gaps between marks are swallowed, as only the first and last count.
    int x0 = -1, x1 = -1, y0 = -1, y1 = -1;
    for (int x = 1; x < width - 1; ++x)
        if (isMarker(rgba + static_cast<size_t>(x) * 4))
        {
            if (x0 < 0)
                x0 = x - 1;
            x1 = x;
        }
    for (int y = 1; y < height - 1; ++y)
        if (isMarker(rgba + static_cast<size_t>(y) * width * 4))
        {
            if (y0 < 0)
                y0 = y - 1;
            y1 = y;
        }
    capInsets = Rect();
    // Marks are needed on both axes; with just one marked, the rectangle stays empty and
    // setCapInsets later falls back to thirds.
    if (x0 >= 0 && y0 >= 0)
        capInsets = Rect(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                         static_cast<float>(y1 - y0));
    return true;
}

Scale9Sprite* Scale9Sprite::create()
{
    auto* s = new Scale9Sprite();
    return finishCreate(s, s->init());
}

Scale9Sprite* Scale9Sprite::create(const std::string& file)
{
    auto* s = new Scale9Sprite();
    return finishCreate(s, s->initWithFile(file, Rect(), Rect()));
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets)
{
    auto* s = new Scale9Sprite();
    return finishCreate(s, s->initWithFile(file, rect, capInsets));
}

// Takes the insets first so that the overload cannot be confused with one that takes a file and a
// source rectangle.
Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file)
{
    auto* s = new Scale9Sprite();
    return finishCreate(s, s->initWithFile(file, Rect(), capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    auto* s = new Scale9Sprite();
    return finishCreate(s, s->initWithSpriteFrame(frame, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets)
{
    auto* s = new Scale9Sprite();
    return finishCreate(s, s->initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name),
                                                  capInsets));
}

bool Scale9Sprite::init()
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// A rectangle without positive width and height means the whole texture. For a nine-patch file its
// coordinates refer to the picture after the border is stripped.
bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets)
{
    Rect insets = capInsets;
    Texture2D* texture = nullptr;
    if (endsWith(file, ".9.png"))
    {
        Rect marked;
        texture = loadNinePatch(file, marked);
        // Insets given by the caller win over the marked ones; one positive dimension is enough to
        // count as given.
        if (insets.size.width <= 0 && insets.size.height <= 0)
            insets = marked;
    }
    else
        texture = TextureCache::getInstance()->addImage(file);
    if (!texture)
        return false;
    Rect r = rect.size.width > 0 && rect.size.height > 0 ? rect : Rect(Vec2(), texture->getContentSize());
    return initWithTexture(texture, r, false, insets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    if (!frame)
        return false;
    return initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated(), capInsets);
}

bool Scale9Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Rect& capInsets)
{
    // The null test runs before init, so a missing texture fails without touching the node.
    if (!texture || !init())
        return false;
    _texture = texture;
    _rect = rect;
    _rotated = rotated;
    // Must follow the assignment of _rect, which supplies both the clamping limits and the default
    // thirds.
    setCapInsets(capInsets);
    setContentSize(rect.size);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    if (!frame)
        return;
    // A size set earlier survives the change of frame; only a sprite with no size yet adopts that
    // of the new picture. The insets are replaced in either case.
    bool sized = _contentSize.width > 0 || _contentSize.height > 0;
    _texture = frame->getTexture();
    _rect = frame->getRect();
    _rotated = frame->isRotated();
    setCapInsets(capInsets);
    if (!sized)
        setContentSize(_rect.size);
}

// Takes the centre area, in points relative to the upright picture, not the widths of the four
// caps. If neither dimension is positive, the centre becomes the middle third: a 30 by 60 picture
// gets (10, 20, 10, 20).
void Scale9Sprite::setCapInsets(const Rect& capInsets)
{
    const float w = _rect.size.width, h = _rect.size.height;
    if (capInsets.size.width <= 0 && capInsets.size.height <= 0)
    {
        _capInsets = Rect(w / 3, h / 3, w / 3, h / 3);
        return;
    }
    // Keep the centre inside the picture.
    float x0 = std::clamp(capInsets.getMinX(), 0.0f, w), x1 = std::clamp(capInsets.getMaxX(), x0, w);
    // Using the clamped start as the lower bound of the end keeps the centre from having negative
    // size. In a picture 30 wide, a centre from 25 to 35 becomes 25 to 30, leaving no right cap.
    float y0 = std::clamp(capInsets.getMinY(), 0.0f, h), y1 = std::clamp(capInsets.getMaxY(), y0, h);
    _capInsets = Rect(x0, y0, x1 - x0, y1 - y0);
}

float Scale9Sprite::getInsetLeft() const { return _capInsets.getMinX(); }
float Scale9Sprite::getInsetTop() const { return _capInsets.getMinY(); }
float Scale9Sprite::getInsetRight() const { return _rect.size.width - _capInsets.getMaxX(); }
float Scale9Sprite::getInsetBottom() const { return _rect.size.height - _capInsets.getMaxY(); }

void Scale9Sprite::setInsetLeft(float v)
{
    // Moving the left edge alone would change nothing on the right, so the centre's width is
    // recomputed around the old right inset. With width 30 and insets of 10, setting left to 4
    // gives a centre 16 wide and right stays 10.
    float right = getInsetRight();
    setCapInsets(Rect(v, _capInsets.origin.y, _rect.size.width - v - right, _capInsets.size.height));
}

void Scale9Sprite::setInsetTop(float v)
{
    float bottom = getInsetBottom();
    setCapInsets(Rect(_capInsets.origin.x, v, _capInsets.size.width, _rect.size.height - v - bottom));
}

void Scale9Sprite::setInsetRight(float v)
{
    // The centre's origin stays put, so only its width has to absorb the new right inset.
    setCapInsets(Rect(_capInsets.origin.x, _capInsets.origin.y, _rect.size.width - v - _capInsets.origin.x,
                      _capInsets.size.height));
}

void Scale9Sprite::setInsetBottom(float v)
{
    setCapInsets(Rect(_capInsets.origin.x, _capInsets.origin.y, _capInsets.size.width,
                      _rect.size.height - v - _capInsets.origin.y));
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& transform, uint32_t)
{
    const float cw = _contentSize.width, ch = _contentSize.height;
    if (!_texture || cw <= 0 || ch <= 0 || _rect.size.width <= 0 || _rect.size.height <= 0)
        return;
    if (!renderer.isVisible(Rect(0, 0, cw, ch), transform))
    {
        renderer.countCulled();
        return;
    }
    const float w = _rect.size.width, h = _rect.size.height;
    float left = getInsetLeft(), right = getInsetRight(), top = getInsetTop(), bottom = getInsetBottom();
    // Source columns and rows of the upright picture (y down from its top).
    const float sx[4] = {0, left, w - right, w};
    // Built from the full insets, before the caps are shrunk below: shrinking scales the drawn
    // caps but must not crop the part of the picture they show.
    const float sy[4] = {0, top, h - bottom, h};
    // Caps shrink evenly when the content is smaller than they are.
    if (left + right > cw)
    {
        // With caps of 15 and 15 and a content width of 20, k is 2/3 and both caps are drawn 10
        // wide. The middle column then has no width and is skipped.
        float k = cw / (left + right);
        left *= k, right *= k;
    }
    if (top + bottom > ch)
    {
        float k = ch / (top + bottom);
        top *= k, bottom *= k;
    }
    const float dx[4] = {0, left, cw - right, cw};
    const float dyTop[4] = {ch, ch - top, bottom, 0}; // node space, y up: row i spans dyTop[i+1]..dyTop[i]

    uint8_t o = _displayedOpacity;
    // Scales a channel by opacity, with 127 added to round to nearest; 255 at opacity 128 gives
    // 32767 / 255 = 128.
    auto mul = [o](uint8_t v) { return static_cast<uint8_t>((v * o + 127) / 255); };
    Color4B color{mul(_displayedColor.r), mul(_displayedColor.g), mul(_displayedColor.b), o};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
        {
            float srcW = sx[col + 1] - sx[col], srcH = sy[row + 1] - sy[row];
            float dstW = dx[col + 1] - dx[col], dstH = dyTop[row] - dyTop[row + 1];
            // A zero inset or fully squeezed centre leaves cells without area, which are not sent
            // to the renderer.
            if (srcW <= 0 || srcH <= 0 || dstW <= 0 || dstH <= 0)
                continue;
            Rect src;
            // A row's lower edge has the smallest stored x, hence sy[row + 1]. With origin.x =
            // 100, h = 20 and a top inset of 5, the top row starts at x = 115. Width and height
            // stay those of the upright cell, and the rotated flag goes along to forRect.
            if (_rotated)
                // The picture is stored turned clockwise: upright (x, y) lies at (origin.x + h - y, origin.y + x).
                src = Rect(_rect.origin.x + h - sy[row + 1], _rect.origin.y + sx[col], srcW, srcH);
            else
                src = Rect(_rect.origin.x + sx[col], _rect.origin.y + sy[row], srcW, srcH);
            // Points to the texture's texels.
            const float k = _texture->getContentScale();
            src = Rect(src.origin.x * k, src.origin.y * k, src.size.width * k, src.size.height * k);
            TexturedQuad q = TexturedQuad::forRect(_texture.get(), src, Rect(dx[col], dyTop[row + 1], dstW, dstH),
                                                   _rotated);
            q.color = color;
            q.blend = _blendFunc;
            renderer.drawQuad(q, transform);
        }
}

} // namespace engine
