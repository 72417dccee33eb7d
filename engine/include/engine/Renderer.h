// The software renderer: draws textured quads and coloured triangles into an RGBA8 frame or a render texture.
#pragma once

#include "engine/BlendFunc.h"
#include "engine/Types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

class GLProgramState;
class Texture2D;

namespace render
{
struct BlendSetup;
struct ColorFill;
struct PixelRect;
struct Polygon;
struct Scratch;
struct TextureFill;
struct Recording;
} // namespace render

/// One textured quad: a rectangle of node space whose points map to texels by an affine map.
struct TexturedQuad
{
    /// The texture; a quad without one draws nothing.
    const Texture2D* texture = nullptr;
    /// The quad in node space.
    Rect local;
    /// Maps node-space points to texel coordinates (x right, y down, in texels).
    AffineTransform localToTexel;
    /// The texels sampling may touch (x, y of the top-left texel, size in texels); filtering never reads past
    /// it, so neighbours on a sheet do not bleed in. An empty rectangle means the whole texture.
    Rect texels;
    /// The vertex colour, multiplied with each texel (0..255 per channel); premultiplied like the texels when
    /// the drawable's opacity modifies its colour.
    Color4B color{255, 255, 255, 255};
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    /// The program and its uniforms; null draws with the default program.
    const GLProgramState* program = nullptr;

    /// The quad showing the texel rectangle `texRect` (top-left origin, in texels; for a rotated frame the
    /// rectangle's size is that of the upright picture, stored turned 90 degrees clockwise in the texture) over
    /// the node-space rectangle `local`, optionally mirrored.
    static TexturedQuad forRect(const Texture2D* texture, const Rect& texRect, const Rect& local, bool rotated = false,
                                bool flippedX = false, bool flippedY = false);
};

/// A vertex of a coloured triangle: a node-space position and a straight-alpha colour.
struct ColorVertex
{
    Vec2 position;
    Color4B color;
};

/// Counters of the current frame (reset by beginFrame).
struct RenderStats
{
    int quads = 0;      ///< textured quads that reached the rasteriser
    int triangles = 0;  ///< coloured triangles and polygons that reached the rasteriser
    int culled = 0;     ///< draws skipped because they lay outside the target or the clip
    long pixels = 0;    ///< pixels written or blended
};

/// Draws one frame at a time into a CPU pixel buffer of RGBA8 pixels (row 0 is the top row; bytes in memory
/// are R, G, B, A). One pixel per design point.
///
/// Each call draws into the current target, which is the frame, or the texture of the innermost pushTarget: at
/// once, or for a target of kBandedPixels pixels or more (with more than one thread), recorded and drawn by
/// every thread together, each taking bands of rows, when the target changes or the frame ends. Either way the
/// pixels come out the same; textures drawn from must keep their texels until then. Transforms handed to the draw calls map node space to the current
/// target's pixels with y up: (0, 0) is the lower-left corner of the target, (width, height) the upper-right.
/// A pixel is covered when its centre lies inside the shape (edges shared by two shapes are drawn once).
/// Colours are premultiplied throughout; blending follows the GL formula with the factors of BlendFunc.
class Renderer
{
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Starts a frame of the given size cleared to `clear`; resizes the buffer when the size changed. Drops any
    /// target or clip left pushed and resets the stats.
    void beginFrame(int widthPx, int heightPx, Color4B clear);
    /// Finishes the frame; pixels() then holds the finished image until the next beginFrame.
    void endFrame();
    /// The frame's pixels, width() * height() of them, row 0 at the top.
    const uint32_t* pixels() const { return _pixels.data(); }
    /// Width of the frame in pixels.
    int width() const { return _width; }
    /// Height of the frame in pixels.
    int height() const { return _height; }
    /// The frame's pixel at (x, y) counted from the top-left; transparent outside.
    Color4B pixelAt(int x, int y) const;

    // --- Drawing ---------------------------------------------------------------------------------------------
    /// Draws a textured quad; `transform` maps its node space to target pixels. Between beginBatch and endBatch
    /// the quad is kept and drawn with the others at the end (or before any other drawing call).
    void drawQuad(const TexturedQuad& quad, const AffineTransform& transform);
    /// Draws `count` quads in order, quad k through transforms[k]: the pixels of as many drawQuad calls, with
    /// the setup that neighbours of one texture, texel rectangle, program and blending share done once (many
    /// small quads: particles, snow flakes).
    void drawQuads(const TexturedQuad* quads, const AffineTransform* transforms, size_t count);
    /// From here to the matching endBatch (they nest), drawQuad calls are collected and drawn as one drawQuads.
    /// Any other call that draws, or changes the target, the clip or the colour mask, draws what was collected
    /// first, so the order of everything drawn stays.
    void beginBatch();
    void endBatch();
    /// Draws `count / 3` triangles (each three vertices in a row) with colours interpolated over each.
    /// The fragment colour is the vertex colour as given (straight alpha); `blend` combines it with the target
    /// (ALPHA_NON_PREMULTIPLIED is normal blending).
    void drawTriangles(const ColorVertex* vertices, size_t count, const AffineTransform& transform, BlendFunc blend);
    /// Draws a convex polygon of one straight-alpha colour (3 to 16 vertices, either winding).
    void drawConvexPolygon(const Vec2* points, size_t count, Color4B color, const AffineTransform& transform,
                           BlendFunc blend);
    /// Fills a node-space rectangle with one straight-alpha colour.
    void drawRect(const Rect& local, Color4B color, const AffineTransform& transform, BlendFunc blend);
    /// Draws a straight line `width` target pixels wide (as GL line widths, whatever the scale) with flat ends,
    /// in one straight-alpha colour.
    void drawLine(Vec2 from, Vec2 to, float width, Color4B color, const AffineTransform& transform, BlendFunc blend);
    /// Fills the whole current target (within the clip) with a premultiplied colour, ignoring blending.
    void clearTarget(Color4B premultiplied);

    /// True when the node-space rectangle, transformed, touches the current target within the clip; drawables
    /// skip themselves (and count as culled) otherwise.
    bool isVisible(const Rect& local, const AffineTransform& transform) const;
    /// Records one draw skipped by culling (for the stats).
    void countCulled() { ++_stats.culled; }

    // --- Clipping, targets, masks ----------------------------------------------------------------------------
    /// Restricts drawing to `rect` (target pixels, y up) intersected with the current clip, until popClipRect.
    void pushClipRect(const Rect& rect);
    void popClipRect();
    /// The current clip in target pixels (y up), whole pixels.
    Rect getClipRect() const;
    /// Sends drawing into `texture` (whose row 0 is then the bottom row) until popTarget. The texture must stay
    /// alive while pushed. Clips are per target.
    void pushTarget(Texture2D* texture);
    void popTarget();
    /// The texture drawn into now, or null for the frame.
    Texture2D* currentTarget() const;
    /// Which channels draws may change (all by default; reset by beginFrame).
    void setColorMask(bool r, bool g, bool b, bool a);

    /// Threads a large frame is drawn with, the calling one included.
    static int getThreadCount();
    /// Sets the thread count (1 draws everything on the calling thread); the machine's count by default, at
    /// most 8. Set it while no renderer draws.
    static void setThreadCount(int threads);
    /// The instruction set the pixel loops use: "avx2" or "sse2".
    static const char* getKernelName();
    /// Targets of at least this many pixels are drawn in bands on every thread.
    static constexpr int kBandedPixels = 1 << 18;

    /// Counters of the frame so far.
    const RenderStats& getStats() const { return _stats; }
    void resetStats() { _stats = {}; }

private:
    struct Target
    {
        Texture2D* texture = nullptr; // null: the frame
        uint32_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        bool bottomUp = false;        // row 0 is the bottom row
        std::vector<Rect> clips;      // in y-up pixels; the back is current
    };

    Target& target() { return _targets[_targetCount - 1]; }
    const Target& target() const { return _targets[_targetCount - 1]; }
    Target& enterTarget(Texture2D* texture, uint32_t* pixels, int width, int height, bool bottomUp);
    void resetTargets();
    AffineTransform toRows(const Target& t) const;
    // Fills a convex polygon given in the current target's rows with one colour; counts it culled when it
    // misses the clip.
    void fillUniformPolygon(const double* xs, const double* ys, int count, Color4B color, BlendFunc blend);
    // Remembers that a draw into the frame may have lowered its alpha (endFrame restores it).
    void noteBlend(const render::BlendSetup& blend);
    // True when draws into the current target are recorded and drawn in bands.
    bool recording() const;
    // Draws a fill now or records it; the fill is a texture fill or a colour fill (the other is null).
    void submit(const render::PixelRect& clip, const render::Polygon& polygon, const render::TextureFill* texture,
                const render::ColorFill* color, size_t uniformCount);
    // Draws what was recorded for the current target.
    void flush();
    // Draws the quads collected since beginBatch.
    void flushBatch();

    std::vector<uint32_t> _pixels;
    int _width = 0;
    int _height = 0;
    std::vector<Target> _targets; // the first _targetCount are in use; the frame is the first
    size_t _targetCount = 0;
    uint32_t _colorMask = 0xFFFFFFFFu;
    bool _frameAlphaTouched = false;
    RenderStats _stats;
    std::unique_ptr<render::Scratch> _scratch;
    std::unique_ptr<render::Recording> _recording;
    // Quads collected between beginBatch and endBatch (their storage is kept from frame to frame).
    std::vector<TexturedQuad> _batchQuads;
    std::vector<AffineTransform> _batchTransforms;
    std::vector<TexturedQuad> _batchDrawn; // the collected quads while they are drawn
    std::vector<AffineTransform> _batchDrawnTransforms;
    int _batchDepth = 0;
};

} // namespace engine
