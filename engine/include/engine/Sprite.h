// A node showing a rectangle of a texture (an image file, a part of one, or a named sheet frame).
#pragma once

#include "engine/BlendFunc.h"
#include "engine/GLProgramState.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

#include <string>

namespace engine
{

/// A textured quad as a node. The content size is the frame's untrimmed size; a trimmed frame's picture is
/// placed inside it by the frame's offset. The colour and opacity (displayed, so cascading works) multiply the
/// texels; with "opacity modifies RGB" (the default for our premultiplied textures) the vertex colour is
/// premultiplied too. A sprite without texture draws its rectangle in its colour.
class Sprite : public Node
{
public:
    /// A sprite without texture or size (autoreleased).
    static Sprite* create();
    /// The whole image file (through TextureCache). When no such file exists, the sheet frame of that name is
    /// used instead. Null when neither exists.
    static Sprite* create(const std::string& filename);
    /// A rectangle of an image file (texels from the top-left). Null when the file cannot be loaded.
    static Sprite* create(const std::string& filename, const Rect& rect);
    /// The whole texture; null when `texture` is null.
    static Sprite* createWithTexture(Texture2D* texture);
    /// A rectangle of a texture; `rotated` as for sprite frames. Null when `texture` is null.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    /// A frame; null when `frame` is null.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// The frame of that name from SpriteFrameCache; when there is none, the image file of that name. Null when
    /// neither exists.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& filename);
    bool initWithFile(const std::string& filename, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    // --- Texture and frame -----------------------------------------------------------------------------------
    /// Shows another texture with the current rectangle (null: draw the rectangle in colour). Resets the blend
    /// function to the texture's default when the texture changes.
    virtual void setTexture(Texture2D* texture);
    /// Shows the whole image file (TextureCache); nothing changes when it cannot be loaded.
    virtual void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return _texture.get(); }
    /// Shows `rect` of the texture (texels from the top-left, upright, not rotated); the content size becomes
    /// the rectangle's size. A zero-sized rectangle draws nothing.
    virtual void setTextureRect(const Rect& rect);
    /// Shows `rect` (rotated as for frames) inside an untrimmed content size.
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    /// Where the picture's quad starts inside the content, in points (trim offset).
    const Vec2& getOffsetPosition() const { return _offsetPosition; }
    /// Shows a frame: its texture, rectangle, rotation, offset and untrimmed size. Null is ignored.
    virtual void setSpriteFrame(SpriteFrame* frame);
    /// Shows the frame of that name (SpriteFrameCache); nothing changes when there is none.
    virtual void setSpriteFrame(const std::string& name);
    /// The frame shown now: the one last set, or one made from the texture and rectangle. Null without texture.
    SpriteFrame* getSpriteFrame() const;
    /// True when the sprite shows exactly this frame's texture and rectangle.
    bool isFrameDisplayed(SpriteFrame* frame) const;

    // --- Look ------------------------------------------------------------------------------------------------
    /// Mirrors the picture left-right (the node's geometry stays).
    void setFlippedX(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    /// Mirrors the picture top-bottom.
    void setFlippedY(bool flipped);
    bool isFlippedY() const { return _flippedY; }
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    /// The program the sprite draws with (retained); null or the default program draw normally.
    void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return _programState.get(); }
    /// Draws with `program` through its shared state (GLProgramState::getOrCreateWithGLProgram); null goes back
    /// to the default program.
    void setGLProgram(GLProgram* program);
    /// The program drawn with, or null for the default.
    GLProgram* getGLProgram() const { return _programState ? _programState->getGLProgram() : nullptr; }
    /// Whether opacity also scales the vertex colour's RGB (premultiplied vertex colour).
    void setOpacityModifyRGB(bool modify) { _opacityModifyRGB = modify; }
    bool isOpacityModifyRGB() const { return _opacityModifyRGB; }

    // --- Node ------------------------------------------------------------------------------------------------
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;
    void setSpriteFrameForAnimation(Ref* frame) override;
    Ref* getSpriteFrameForAnimation() const override;

    /// The vertex colour drawn with (premultiplied when opacity modifies RGB).
    Color4B getQuadColor() const;
    /// The quad as it will be drawn (texture, texel mapping, colour, blend, program), in node space.
    TexturedQuad getQuad() const;

protected:
    Sprite() = default;
    void updateOffsetPosition();
    void updateBlendFunc();

    RefPtr<Texture2D> _texture;
    mutable RefPtr<SpriteFrame> _spriteFrame;
    RefPtr<GLProgramState> _programState;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _unflippedOffsetPositionFromCenter;
    Vec2 _offsetPosition;
    bool _flippedX = false;
    bool _flippedY = false;
    bool _opacityModifyRGB = true;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
