// An off-screen picture that nodes are drawn into and that is shown through its sprite.
#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <memory>

namespace engine
{

class Image;
class Renderer;

/// A texture to draw into. Between begin and end every draw goes into the texture instead of the frame, with
/// (0, 0) its lower-left pixel and one pixel per point, so nodes visited with the identity transform land where
/// their positions say. The texture keeps its content until drawn over or cleared.
///
/// Its texture's row 0 is the bottom row (as GL keeps render targets); its own sprite is flipped vertically so it
/// shows upright, and so must be any other sprite made from the texture. The node itself shows its sprite,
/// centred on the node's position.
class RenderTexture : public Node
{
public:
    /// A transparent render texture of width x height pixels; null when a side is not positive.
    static RenderTexture* create(int width, int height);
    bool initWithWidthAndHeight(int width, int height);
    /// A render texture of width x height points drawn at `contentScale` pixels a point (the screen's, for a
    /// picture as sharp as the frame): its texture has the points times the scale, rounded up, in texels, and its
    /// sprite shows it at the size in points. Nodes drawn into it are visited with getDrawTransform(). Null when
    /// a side is not positive or the scale is not within (0, 8].
    static RenderTexture* create(int width, int height, float contentScale);
    /// Maps points to the texture's pixels: the identity, or a scale of the content scale.
    AffineTransform getDrawTransform() const;
    ~RenderTexture() override;

    /// Starts drawing into the texture through `renderer` (keeps the content).
    void begin(Renderer& renderer);
    /// Starts drawing into the texture after clearing it to a straight-alpha colour (0..1).
    void beginWithClear(Renderer& renderer, float r, float g, float b, float a);
    /// Ends drawing into the texture; the renderer draws where it drew before.
    void end(Renderer& renderer);
    /// begin with the director's renderer, or the texture's own when the director has none.
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    /// Ends what the last begin() without a renderer started.
    void end();
    /// Between begin() and end(): the renderer drawing into the texture (visit nodes with it); null otherwise.
    Renderer* getRenderer() const { return _activeRenderer; }
    /// Clears the whole texture to a straight-alpha colour (0..1) at once.
    void clear(float r, float g, float b, float a);

    Sprite* getSprite() const { return _sprite.get(); }
    Texture2D* getTexture() const { return _texture.get(); }
    /// The premultiplied pixel at (x, y), y up from the bottom row; transparent outside.
    Color4B readPixel(int x, int y) const;
    /// A new image of the content (count 1, owned by the caller), straight alpha, row 0 at the top
    /// (`flipImage` false keeps the texture's bottom-up order). Null when empty.
    Image* newImage(bool flipImage = true) const;
    /// Writes the content as a PNG file at the full path `path`.
    bool saveToFile(const std::string& path) const;

    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

protected:
    RenderTexture();
    Renderer* defaultRenderer();

    RefPtr<Texture2D> _texture;
    RefPtr<Sprite> _sprite;
    std::unique_ptr<Renderer> _ownRenderer;
    Renderer* _activeRenderer = nullptr;
};

} // namespace engine
