// A nine-patch sprite: corners keep their size, edges stretch one way, the centre both ways.
#pragma once

#include "engine/BlendFunc.h"
#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

#include <string>
#include <vector>

namespace engine
{

/// A picture cut by its cap insets into nine parts and laid over the content size. The insets are the centre
/// rectangle of the picture (x, y from its top-left, in texels of the upright picture); an empty rectangle
/// stretches the middle third. When the content is smaller than the caps, the caps shrink evenly.
///
/// Files named "*.9.png" carry their insets: the one-pixel border is stripped, and its black pixels on the top
/// row and left column mark the stretchable columns and rows.
class Scale9Sprite : public Node
{
public:
    /// An empty nine-patch (draws nothing until given a picture).
    static Scale9Sprite* create();
    /// The whole image file (".9.png" files bring their insets); null when it cannot be loaded.
    static Scale9Sprite* create(const std::string& file);
    /// A rectangle of an image file with cap insets.
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    /// The whole image file with cap insets.
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect());

    bool init() override;
    bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    /// Shows another frame with new insets; the content size stays unless it was never set.
    void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return _capInsets; }
    void setInsetLeft(float v);
    void setInsetTop(float v);
    void setInsetRight(float v);
    void setInsetBottom(float v);
    float getInsetLeft() const;
    float getInsetTop() const;
    float getInsetRight() const;
    float getInsetBottom() const;
    /// The size of the picture before stretching.
    Size getOriginalSize() const { return _rect.size; }
    /// Same as setContentSize.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    Texture2D* getTexture() const { return _texture.get(); }

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

    /// Reads a ".9.png" picture: strips the border into `inner` (straight RGBA8) and returns the insets it marks
    /// (empty when it marks none). False when the picture is smaller than 3 x 3.
    static bool parseNinePatch(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& inner,
                               Rect& capInsets);

protected:
    Scale9Sprite() = default;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Rect& capInsets);

    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rotated = false;
    Rect _capInsets;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
