// A rectangle of one colour filling its content size.
#pragma once

#include "engine/BlendFunc.h"
#include "engine/Node.h"

namespace engine
{

/// A solid colour layer. Like a layer, its position places its lower-left corner (the anchor point is ignored
/// for positioning). The colour's alpha becomes the node's opacity, so fades act on it; drawn with straight
/// alpha (ALPHA_NON_PREMULTIPLIED) by default.
class LayerColor : public Node
{
public:
    /// Transparent black over the director's window size.
    static LayerColor* create();
    /// `color` over the director's window size.
    static LayerColor* create(const Color4B& color);
    /// `color` over width x height points.
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    LayerColor() = default;
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

} // namespace engine
