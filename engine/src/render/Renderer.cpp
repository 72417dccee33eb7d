/*
 * Turns quads, triangles, polygons and lines into filled pixels on a stack of targets, with the
 * frame at the bottom and pushed textures above it. Each shape is mapped to raster rows, set up as
 * a Polygon, culled against the current clip and handed to submit. That either fills it at once
 * or, for a large target with several threads, records a command that flush later runs on the band
 * pool. Quads inside a batch wait one stage earlier, in lists that flushBatch draws. Clip, mask
 * and target changes therefore empty the batch first, and target changes also flush the recording,
 * because commands carry no target of their own.
 */
#include "engine/Renderer.h"

#include "engine/GLProgramState.h"
#include "engine/Texture2D.h"
#include "render/Bands.h"
#include "render/Kernels.h"
#include "render/Pixel.h"
#include "render/Raster.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace render
{

/// The fills recorded for the current target, and the threads that draw them.
struct Recording
{
    std::vector<Command> commands;
    size_t used = 0; // commands[0, used) are this target's; the rest is kept storage
};

} // namespace render

namespace
{

int g_threads = 0; // 0: not chosen yet

// One pool serves all renderers. It is replaced on the first use after the thread count changes,
// so setThreadCount itself starts no threads.
render::BandPool& bandPool()
{
    static std::unique_ptr<render::BandPool> pool;
    if (!pool || pool->threads() != Renderer::getThreadCount())
        pool = std::make_unique<render::BandPool>(Renderer::getThreadCount());
    return *pool;
}

// An affine map in double precision (same layout as AffineTransform).
struct Affine
{
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine of(const AffineTransform& t) { return {t.a, t.b, t.c, t.d, t.tx, t.ty}; }
    // The right-hand map is applied first, so rows * transform takes local coordinates to target
    // space and then to rows.
    Affine operator*(const Affine& t) const
    {
        return {a * t.a + c * t.b, b * t.a + d * t.b, a * t.c + c * t.d,
                b * t.c + d * t.d, a * t.tx + c * t.ty + tx, b * t.tx + d * t.ty + ty};
    }
    bool invert(Affine& out) const
    {
        double det = a * d - b * c;
        // The negated test also refuses a NaN determinant. On failure `out` keeps its old value.
        if (!(std::fabs(det) > 1e-12))
            return false;
        double inv = 1.0 / det;
        out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
        return true;
    }
    void apply(double x, double y, double& ox, double& oy) const
    {
        ox = a * x + c * y + tx;
        oy = b * x + d * y + ty;
    }
};

// Compares bounding boxes only: boxes that merely touch do not overlap, and a slanted polygon that
// passes may still cover no pixel of the clip.
bool overlaps(const render::Polygon& p, const render::PixelRect& clip)
{
    return p.maxX > clip.x0 && p.minX < clip.x1 && p.maxY > clip.y0 && p.minY < clip.y1;
}

render::ColorFill uniformFill(Color4B color, BlendFunc blend, uint32_t mask)
{
    render::ColorFill fill;
    fill.uniform = true;
    fill.color = render::pack(color);
    fill.blend = render::BlendSetup::make(blend, mask);
    return fill;
}

} // namespace

// Builds the map from local coordinates to texels as a chain: scale and turn y down, mirror, then
// place in the sheet. texRect gives the size of the upright picture, so a rotated frame's stored
// region has width and height swapped.
TexturedQuad TexturedQuad::forRect(const Texture2D* texture, const Rect& texRect, const Rect& local, bool rotated,
                                   bool flippedX, bool flippedY)
{
    TexturedQuad q;
    q.texture = texture;
    q.local = local;
    q.texels = rotated ? Rect(texRect.origin.x, texRect.origin.y, texRect.size.height, texRect.size.width) : texRect;
    float w = local.size.width, h = local.size.height;
    // A zero-sized quad gets scale 0 instead of a division by zero; drawQuads skips such quads.
    float sx = w != 0 ? texRect.size.width / w : 0.0f, sy = h != 0 ? texRect.size.height / h : 0.0f;
    // Local coordinates relative to the quad's lower-left corner, scaled to texels of the upright picture:
    // lx in [0, texW], ly in [0, texH] (y up). The upright picture's texel (px, py) (y down) is
    // px = lx, py = texH - ly; flips mirror those.
    AffineTransform toUpright{sx, 0, 0, -sy, -local.origin.x * sx, texRect.size.height + local.origin.y * sy};
    // Mirrors within the upright picture, before any rotation: in a picture 30 wide, px 5 becomes
    // 25.
    if (flippedX)
        toUpright = AffineTransform{-1, 0, 0, 1, texRect.size.width, 0} * toUpright;
    if (flippedY)
        toUpright = AffineTransform{1, 0, 0, -1, 0, texRect.size.height} * toUpright;
    // A rotated frame keeps the upright picture turned 90 degrees clockwise: upright (px, py) lies at
    // texel (texH - py, px) of the stored region.
    AffineTransform place = rotated ? AffineTransform{0, 1, -1, 0, texRect.origin.x + texRect.size.height, texRect.origin.y}
                                    : AffineTransform::translation(texRect.origin.x, texRect.origin.y);
    // For a rotated 30 x 40 frame at (10, 20), upright (0, 0) goes to texel (50, 20) and (30, 40)
    // to (10, 50), the opposite corners of the 40 x 30 stored region.
    q.localToTexel = place * toUpright;
    return q;
}

Renderer::Renderer()
    : _scratch(std::make_unique<render::Scratch>()), _recording(std::make_unique<render::Recording>())
{
    // Gives the renderer a frame target and a clip before the first beginFrame; both have no area
    // yet.
    resetTargets();
}

Renderer::~Renderer() = default;

// Targets are kept between frames (with their clip stacks' storage) so that drawing allocates nothing.
Renderer::Target& Renderer::enterTarget(Texture2D* texture, uint32_t* pixels, int width, int height, bool bottomUp)
{
    if (_targetCount == _targets.size())
        _targets.emplace_back();
    Target& t = _targets[_targetCount++];
    t.texture = texture;
    t.pixels = pixels;
    t.width = width;
    t.height = height;
    t.bottomUp = bottomUp;
    t.clips.clear();
    // The bottom clip is the whole target. popClipRect leaves it in place, so clips.back() is
    // valid for every entered target.
    t.clips.push_back(Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
    return t;
}

void Renderer::resetTargets()
{
    _targetCount = 0;
    // The frame's row 0 is its top, unlike pushed textures, whose row 0 is the bottom.
    enterTarget(nullptr, _pixels.data(), _width, _height, false);
}

void Renderer::beginFrame(int widthPx, int heightPx, Color4B clear)
{
    // Whatever an unfinished frame left recorded or batched is dropped, not drawn into the new
    // one.
    _recording->used = 0;
    _batchQuads.clear();
    _batchTransforms.clear();
    _batchDepth = 0;
    _width = std::max(widthPx, 0);
    _height = std::max(heightPx, 0);
    _pixels.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height));
    std::fill(_pixels.begin(), _pixels.end(), render::pack(clear));
    _frameAlphaTouched = clear.a != 255;
    _colorMask = 0xFFFFFFFFu;
    _stats = {};
    // Must come after the resize: the frame target holds a raw pointer into _pixels, which
    // resizing may move.
    resetTargets();
}

void Renderer::endFrame()
{
    // Order matters here: an open batch is drawn to the target it was meant for, targets left
    // pushed are popped with their own flush, and the last flush finishes the frame before its
    // alpha is fixed.
    flushBatch();
    _batchDepth = 0;
    while (_targetCount > 1)
        popTarget();
    flush();
    // The frame is what a window shows: opaque. Blend functions that reduce the destination's alpha (GL applies
    // the colour factors to alpha too) must not leave see-through pixels in screenshots. The usual kernels keep
    // an opaque destination opaque, so the pass is only needed after the others.
    if (_frameAlphaTouched)
        for (uint32_t& p : _pixels)
            p |= 0xFF000000u;
    resetTargets();
}

// Row 0 is the top, and a position outside the frame gives transparent black. Fills still recorded
// do not show until a flush.
Color4B Renderer::pixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return {0, 0, 0, 0};
    return render::unpack(_pixels[static_cast<size_t>(y) * _width + x]);
}

// Target coordinates run y up. For a frame 600 high, y = 0 maps to row coordinate 600 and y = 600
// to 0; a bottom-up texture needs no change.
AffineTransform Renderer::toRows(const Target& t) const
{
    if (t.bottomUp)
        return AffineTransform::identity();
    return {1, 0, 0, -1, 0, static_cast<float>(t.height)};
}

namespace
{

// A texel column or row of a region, held within lo .. hi before it becomes an int: a damaged sheet or map may
// name any number (or none), and converting one beyond the int range is undefined.
int texelWithin(double v, int lo, int hi)
{
    // This test fails for NaN as well, so NaN ends up at lo and does not reach the cast.
    if (!(v > lo))
        return lo;
    if (!(v < hi))
        return hi;
    return static_cast<int>(v);
}

// A y-up rectangle of target pixels as whole rows of memory: the pixels whose centres lie inside.
render::PixelRect rowsOf(const Rect& r, int width, int height, bool bottomUp)
{
    // First pixel whose centre is at or after v: 2.5 gives 2, 2.6 gives 3. Both ends use the same
    // rule, so clips that share an edge share no pixel.
    auto first = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
    int x0 = std::clamp(first(r.getMinX()), 0, width), x1 = std::clamp(first(r.getMaxX()), 0, width);
    int j0 = std::clamp(first(r.getMinY()), 0, height), j1 = std::clamp(first(r.getMaxY()), 0, height);
    if (bottomUp)
        return {x0, j0, x1, j1};
    // Turning y over swaps the two ends: in a height of 100, y 10 to 30 becomes rows 70 to 90.
    return {x0, height - j1, x1, height - j0};
}

} // namespace

void Renderer::drawQuad(const TexturedQuad& quad, const AffineTransform& transform)
{
    if (_batchDepth > 0)
    {
        // The texture's pixels and the program's uniforms are read when the batch is flushed, so
        // changes made to them before then affect this quad.
        _batchQuads.push_back(quad);
        _batchTransforms.push_back(transform);
        return;
    }
    drawQuads(&quad, &transform, 1);
}

void Renderer::beginBatch()
{
    ++_batchDepth;
}

void Renderer::endBatch()
{
    // Batches nest, and only the outermost end draws. An end without a begin does nothing.
    if (_batchDepth > 0 && --_batchDepth == 0)
        flushBatch();
}

// Called before other drawing and before changes of clip, mask or target, so that waiting quads
// keep their place in the paint order and are drawn under the state they were issued in.
void Renderer::flushBatch()
{
    if (_batchQuads.empty())
        return;
    // Drawn from the second pair of lists, so that drawQuads finds nothing left to flush; both pairs keep their
    // storage.
    _batchQuads.swap(_batchDrawn);
    _batchTransforms.swap(_batchDrawnTransforms);
    drawQuads(_batchDrawn.data(), _batchDrawnTransforms.data(), _batchDrawn.size());
    _batchDrawn.clear();
    _batchDrawnTransforms.clear();
}

namespace
{

// Whether two quads share everything but their placement and colour: the texture fill set up for one serves
// the other.
bool sameSetup(const TexturedQuad& a, const TexturedQuad& b)
{
    return a.texture == b.texture && a.program == b.program && a.blend == b.blend &&
           a.texels.origin.x == b.texels.origin.x && a.texels.origin.y == b.texels.origin.y &&
           a.texels.size.width == b.texels.size.width && a.texels.size.height == b.texels.size.height;
}

} // namespace

// Draws quads in list order under one clip. Each quad's corners are mapped to rows to form the
// polygon, and the inverse of the same map leads each raster point back to a texel.
void Renderer::drawQuads(const TexturedQuad* quads, const AffineTransform* transforms, size_t count)
{
    flushBatch();
    Target& t = target();
    const render::PixelRect clip = rowsOf(t.clips.back(), t.width, t.height, t.bottomUp);
    const Affine rows = Affine::of(toRows(t));
    render::TextureFill fill;
    const TexturedQuad* setUp = nullptr; // the quad whose texture, texels, program and blending `fill` holds
    size_t uniformCount = 0;
    for (size_t k = 0; k < count; ++k)
    {
        const TexturedQuad& quad = quads[k];
        const Texture2D* tex = quad.texture;
        // Without texels there is nothing to sample, and a quad of no width or height has no
        // inverse.
        if (!tex || tex->getPixelsWide() <= 0 || tex->getPixelsHigh() <= 0 || quad.local.size.width == 0 ||
            quad.local.size.height == 0)
            continue;
        Affine full = rows * Affine::of(transforms[k]);
        const Rect& l = quad.local;
        double lx[4] = {l.getMinX(), l.getMaxX(), l.getMaxX(), l.getMinX()};
        double ly[4] = {l.getMinY(), l.getMinY(), l.getMaxY(), l.getMaxY()};
        double xs[4], ys[4];
        for (int i = 0; i < 4; ++i)
            full.apply(lx[i], ly[i], xs[i], ys[i]);
        render::Polygon poly;
        if (!poly.setup(xs, ys, 4))
            continue;
        if (clip.empty() || !overlaps(poly, clip))
        {
            ++_stats.culled;
            continue;
        }
        Affine inverse;
        if (!full.invert(inverse))
            continue;
        // Reads right to left: raster point to local coordinates, then local coordinates to texel.
        Affine texel = Affine::of(quad.localToTexel) * inverse;

        // A run of quads with equal setup, such as tiles from one sheet region, reuses `fill`; the
        // placement and colour set below are all that changes.
        if (!setUp || !sameSetup(*setUp, quad))
        {
            fill = render::TextureFill();
            fill.texels = tex->getPixels();
            fill.texWidth = tex->getPixelsWide();
            fill.texHeight = tex->getPixelsHigh();
            Rect r = quad.texels;
            // An empty region stands for the whole texture.
            if (r.size.width <= 0 || r.size.height <= 0)
                r = Rect(0, 0, static_cast<float>(fill.texWidth), static_cast<float>(fill.texHeight));
            // Bounds are inclusive: texels 10.2 to 19.5 give 10 and ceil(19.5) - 1 = 19. They
            // limit sampling to the region, so neighbours in a sheet do not bleed in. Using
            // clampX0 and clampY0 as lower limits keeps each range at least one texel wide.
            fill.clampX0 = texelWithin(std::floor(r.getMinX()), 0, fill.texWidth - 1);
            fill.clampY0 = texelWithin(std::floor(r.getMinY()), 0, fill.texHeight - 1);
            fill.clampX1 = texelWithin(std::ceil(r.getMaxX()) - 1.0, fill.clampX0, fill.texWidth - 1);
            fill.clampY1 = texelWithin(std::ceil(r.getMaxY()) - 1.0, fill.clampY0, fill.texHeight - 1);
            fill.smooth = tex->isAntialiased();
            fill.texture = tex;
            if (quad.program)
            {
                const GLProgram* program = quad.program->getGLProgram();
                // A default program leaves the functions and uniforms null in the fill.
                if (program && !program->isDefault())
                {
                    fill.colorFunction = program->getColorFunction();
                    // Keeps a pointer into the program, not a copy, so the program must outlive
                    // any fill recorded with it. Uniform values, in contrast, are copied when
                    // recorded.
                    if (program->getFragmentFunction())
                        fill.fragmentFunction = &program->getFragmentFunction();
                    fill.uniforms = quad.program->getUniformData();
                }
            }
            // fill.uniforms is set only from quad.program, so the program is known to exist when
            // it is asked for its count.
            uniformCount = fill.uniforms ? quad.program->getUniformCount() : 0;
            fill.blend = render::BlendSetup::make(quad.blend, _colorMask);
            noteBlend(fill.blend);
            setUp = &quad;
        }
        fill.ux = texel.a;
        // The map computes u = a*x + c*y + tx and v = b*x + d*y + ty, hence c for uy and b for vx.
        fill.uy = texel.c;
        fill.u0 = texel.tx;
        fill.vx = texel.b;
        fill.vy = texel.d;
        fill.v0 = texel.ty;
        fill.color = render::pack(quad.color);
        ++_stats.quads;
        submit(clip, poly, &fill, nullptr, uniformCount);
    }
}

// Takes three vertices per triangle, in target paint order. One ColorFill is reused, with its
// blending set once and its colours rewritten per triangle.
void Renderer::drawTriangles(const ColorVertex* v, size_t count, const AffineTransform& transform, BlendFunc blend)
{
    flushBatch();
    Target& t = target();
    render::PixelRect clip = rowsOf(t.clips.back(), t.width, t.height, t.bottomUp);
    if (clip.empty())
        return;
    Affine full = Affine::of(toRows(t)) * Affine::of(transform);
    render::ColorFill fill;
    fill.blend = render::BlendSetup::make(blend, _colorMask);
    noteBlend(fill.blend);
    // Leftover vertices are ignored: 7 vertices draw 2 triangles. Adding to i rather than
    // subtracting from count keeps a count below 2 from wrapping around.
    for (size_t i = 0; i + 2 < count; i += 3)
    {
        double xs[3], ys[3];
        for (int k = 0; k < 3; ++k)
            full.apply(v[i + k].position.x, v[i + k].position.y, xs[k], ys[k]);
        render::Polygon poly;
        if (!poly.setup(xs, ys, 3))
            continue;
        if (!overlaps(poly, clip))
        {
            ++_stats.culled;
            continue;
        }
        const Color4B &c0 = v[i].color, &c1 = v[i + 1].color, &c2 = v[i + 2].color;
        fill.uniform = c0 == c1 && c1 == c2;
        fill.color = render::pack(c0);
        if (!fill.uniform)
        {
            // Each channel is the plane through the three vertices' values.
            double det = (xs[1] - xs[0]) * (ys[2] - ys[0]) - (xs[2] - xs[0]) * (ys[1] - ys[0]);
            // Indexing from r relies on Color4B storing its four channels next to each other.
            const uint8_t* ch0 = &c0.r;
            const uint8_t* ch1 = &c1.r;
            const uint8_t* ch2 = &c2.r;
            for (int k = 0; k < 4; ++k)
            {
                double d1 = double(ch1[k]) - ch0[k], d2 = double(ch2[k]) - ch0[k];
                // For vertices (0,0), (10,0), (0,10) with values 0, 100, 50: det is 100, cx = 1000
                // / 100 = 10, cy = 500 / 100 = 5 and c0 = 0. setup has already refused triangles
                // without area, so det is not zero.
                double cx = (d1 * (ys[2] - ys[0]) - d2 * (ys[1] - ys[0])) / det;
                double cy = (d2 * (xs[1] - xs[0]) - d1 * (xs[2] - xs[0])) / det;
                fill.cx[k] = static_cast<float>(cx);
                fill.cy[k] = static_cast<float>(cy);
                fill.c0[k] = static_cast<float>(ch0[k] - cx * xs[0] - cy * ys[0]);
            }
        }
        ++_stats.triangles;
        submit(clip, poly, nullptr, &fill, 0);
    }
}

void Renderer::drawConvexPolygon(const Vec2* points, size_t count, Color4B color, const AffineTransform& transform,
                                 BlendFunc blend)
{
    // Also guards the fixed arrays below, which hold kMaxEdges points.
    if (count < 3 || count > static_cast<size_t>(render::Polygon::kMaxEdges))
        return;
    Affine full = Affine::of(toRows(target())) * Affine::of(transform);
    double xs[render::Polygon::kMaxEdges], ys[render::Polygon::kMaxEdges];
    for (size_t k = 0; k < count; ++k)
        full.apply(points[k].x, points[k].y, xs[k], ys[k]);
    fillUniformPolygon(xs, ys, static_cast<int>(count), color, blend);
}

// Passes the corners on as a polygon, so a rotated or skewed transform works as well.
void Renderer::drawRect(const Rect& local, Color4B color, const AffineTransform& transform, BlendFunc blend)
{
    Vec2 p[4] = {{local.getMinX(), local.getMinY()},
                 {local.getMaxX(), local.getMinY()},
                 {local.getMaxX(), local.getMaxY()},
                 {local.getMinX(), local.getMaxY()}};
    drawConvexPolygon(p, 4, color, transform, blend);
}

void Renderer::drawLine(Vec2 from, Vec2 to, float width, Color4B color, const AffineTransform& transform,
                        BlendFunc blend)
{
    if (!(width > 0))
        return;
    // The end points are mapped before the width is applied, which keeps the width free of the
    // transform's scale.
    Affine full = Affine::of(toRows(target())) * Affine::of(transform);
    double x0, y0, x1, y1;
    full.apply(from.x, from.y, x0, y0);
    full.apply(to.x, to.y, x1, y1);
    double dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    // A line shorter than this has no usable direction to offset from, so a single point draws
    // nothing.
    if (!(len > 1e-9))
        return;
    // The width is in target pixels, as GL line widths are, whatever the node's scale.
    double nx = -dy / len * width * 0.5, ny = dx / len * width * 0.5;
    // Offsets both ends by half the width to each side: a line from (0, 5) to (10, 5) of width 2
    // covers y from 4 to 6.
    double xs[4] = {x0 + nx, x1 + nx, x1 - nx, x0 - nx};
    double ys[4] = {y0 + ny, y1 + ny, y1 - ny, y0 - ny};
    fillUniformPolygon(xs, ys, 4, color, blend);
}

// Expects points already in the current target's row space, as its two callers prepare them. Such
// fills are counted as triangles in the statistics.
void Renderer::fillUniformPolygon(const double* xs, const double* ys, int count, Color4B color, BlendFunc blend)
{
    flushBatch();
    Target& t = target();
    render::PixelRect clip = rowsOf(t.clips.back(), t.width, t.height, t.bottomUp);
    render::Polygon poly;
    if (!poly.setup(xs, ys, count))
        return;
    if (clip.empty() || !overlaps(poly, clip))
    {
        ++_stats.culled;
        return;
    }
    ++_stats.triangles;
    render::ColorFill fill = uniformFill(color, blend, _colorMask);
    noteBlend(fill.blend);
    submit(clip, poly, nullptr, &fill, 0);
}

// Fills the current clip, not necessarily the whole target, and replaces pixels without blending.
void Renderer::clearTarget(Color4B premultiplied)
{
    flushBatch();
    Target& t = target();
    render::PixelRect clip = rowsOf(t.clips.back(), t.width, t.height, t.bottomUp);
    uint32_t c = render::pack(premultiplied);
    // A clear that is not opaque, or that skips some channels, can leave the frame's alpha below
    // 255, so endFrame has to restore it.
    if (!t.texture && (premultiplied.a != 255 || _colorMask != 0xFFFFFFFFu))
        _frameAlphaTouched = true;
    // Recorded along with the fills, so that it takes effect after earlier ones and before later
    // ones.
    if (recording())
    {
        render::Command& cmd = _recording->used < _recording->commands.size()
                                   ? _recording->commands[_recording->used]
                                   : _recording->commands.emplace_back();
        ++_recording->used;
        cmd.kind = render::Command::Kind::Clear;
        cmd.clip = clip;
        cmd.rowStart = clip.y0;
        cmd.rowEnd = clip.y1;
        cmd.clearColor = c;
        cmd.clearMask = _colorMask;
        return;
    }
    for (int row = clip.y0; row < clip.y1; ++row)
    {
        uint32_t* p = t.pixels + static_cast<size_t>(row) * t.width;
        // With a partial mask, bits set in it come from the clear colour and the others stay: mask
        // 0x00FFFFFF keeps each pixel's alpha byte.
        if (_colorMask == 0xFFFFFFFFu)
            std::fill(p + clip.x0, p + clip.x1, c);
        else
            for (int x = clip.x0; x < clip.x1; ++x)
                p[x] = (c & _colorMask) | (p[x] & ~_colorMask);
    }
}

// Tests the transformed bounding box in y-up target space, so a rotated rectangle may count as
// visible although its corners miss the clip.
bool Renderer::isVisible(const Rect& local, const AffineTransform& transform) const
{
    const Target& t = target();
    Rect box = transform.applyToRect(local);
    const Rect& clip = t.clips.back();
    return box.getMaxX() > clip.getMinX() && box.getMinX() < clip.getMaxX() && box.getMaxY() > clip.getMinY() &&
           box.getMinY() < clip.getMaxY();
}

// Takes target coordinates, y up, and intersects them with the current clip, so a nested clip can
// only shrink. Rectangles that do not meet give a zero size, not a negative one.
void Renderer::pushClipRect(const Rect& rect)
{
    flushBatch();
    Target& t = target();
    const Rect& cur = t.clips.back();
    float x0 = std::max(cur.getMinX(), rect.getMinX()), y0 = std::max(cur.getMinY(), rect.getMinY());
    // `cur` refers into the clip list and must be fully read before push_back, which may move the
    // list.
    float x1 = std::min(cur.getMaxX(), rect.getMaxX()), y1 = std::min(cur.getMaxY(), rect.getMaxY());
    t.clips.push_back(Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)));
}

void Renderer::popClipRect()
{
    flushBatch();
    Target& t = target();
    if (t.clips.size() > 1)
        t.clips.pop_back();
}

Rect Renderer::getClipRect() const
{
    const Target& t = target();
    render::PixelRect r = rowsOf(t.clips.back(), t.width, t.height, t.bottomUp);
    if (r.empty())
        return {};
    // Returns the clip after rounding to whole pixels, with y up again: rows 70 to 90 of a height
    // of 100 give y = 10 and height 20.
    float y0 = t.bottomUp ? r.y0 : t.height - r.y1;
    return Rect(static_cast<float>(r.x0), y0, static_cast<float>(r.x1 - r.x0), static_cast<float>(r.y1 - r.y0));
}

void Renderer::pushTarget(Texture2D* texture)
{
    flushBatch();
    // Recorded commands are drawn into whatever target is current at the flush, so they must run
    // before another one is entered.
    flush();
    if (texture)
        enterTarget(texture, texture->getMutablePixels(), texture->getPixelsWide(), texture->getPixelsHigh(), true);
    else
        enterTarget(nullptr, nullptr, 0, 0, true);
}

void Renderer::popTarget()
{
    flushBatch();
    if (_targetCount > 1)
    {
        // Must run before the count drops, while target() is still the one these fills were
        // recorded for. The frame itself cannot be popped.
        flush();
        --_targetCount;
    }
}

int Renderer::getThreadCount()
{
    // Chosen on first use: the machine's thread count, at most 8. setThreadCount may go up to 16.
    if (g_threads == 0)
        g_threads = std::min(8, render::BandPool::machineThreads());
    return g_threads;
}

void Renderer::setThreadCount(int threads) { g_threads = std::clamp(threads, 1, 16); }

// Recording pays off only where bands can share the work; smaller targets, or a single thread, are
// filled directly.
bool Renderer::recording() const
{
    const Target& t = target();
    return static_cast<long>(t.width) * t.height >= kBandedPixels && getThreadCount() > 1;
}

// Exactly one of `texture` and `color` is given, and it selects the kind of fill.
void Renderer::submit(const render::PixelRect& clip, const render::Polygon& polygon, const render::TextureFill* texture,
                      const render::ColorFill* color, size_t uniformCount)
{
    Target& t = target();
    render::Surface s{t.pixels, t.width, t.height};
    // A program with more uniforms than a command can store is drawn directly, even on a large
    // target.
    if (!recording() || uniformCount > static_cast<size_t>(render::Command::kMaxUniforms))
    {
        // Drawn at once; what was recorded before goes first.
        flush();
        _stats.pixels += texture ? render::fillTextured(s, clip, polygon, *texture, *_scratch)
                                 : render::fillColor(s, clip, polygon, *color, *_scratch);
        return;
    }
    render::Recording& r = *_recording;
    // Reuses a command slot from an earlier flush before growing the list.
    render::Command& cmd = r.used < r.commands.size() ? r.commands[r.used] : r.commands.emplace_back();
    ++r.used;
    cmd.kind = texture ? render::Command::Kind::Textured : render::Command::Kind::Color;
    cmd.clip = clip;
    cmd.polygon.copyFrom(polygon);
    int y0, y1;
    polygon.rows(clip, y0, y1);
    cmd.rowStart = y0;
    cmd.rowEnd = y1;
    if (texture)
    {
        cmd.texture = *texture;
        if (texture->uniforms)
        {
            // Copies the values, so the program's uniforms may change for the next quad without
            // altering this recorded one.
            std::copy(texture->uniforms, texture->uniforms + uniformCount, cmd.uniforms);
            cmd.texture.uniforms = cmd.uniforms; // set again before drawing: the list may move
        }
    }
    else
        cmd.color = *color;
}

void Renderer::flush()
{
    render::Recording& r = *_recording;
    if (r.used == 0)
        return;
    // The commands sit still from here on: their uniforms can be pointed at.
    std::vector<render::Command>& list = r.commands;
    for (size_t i = 0; i < r.used; ++i)
        if (list[i].kind == render::Command::Kind::Textured && list[i].texture.uniforms)
            list[i].texture.uniforms = list[i].uniforms;
    const size_t used = r.used;
    // Emptying only resets the count; the slots stay and are overwritten by later fills.
    r.used = 0;
    Target& t = target();
    _stats.pixels += bandPool().run(list.data(), used, render::Surface{t.pixels, t.width, t.height});
}

const char* Renderer::getKernelName() { return render::kernels().name; }

// Null for the frame, and also for a target pushed without a texture.
Texture2D* Renderer::currentTarget() const { return target().texture; }

void Renderer::noteBlend(const render::BlendSetup& blend)
{
    using Kind = render::BlendSetup::Kind;
    // Only these two kinds can lower the frame's alpha. Textures are left out, since their alpha
    // is kept as drawn.
    if (!target().texture && (blend.kind == Kind::Copy || blend.kind == Kind::Generic))
        _frameAlphaTouched = true;
}

void Renderer::setColorMask(bool r, bool g, bool b, bool a)
{
    // Batched quads take the mask when they are drawn, so they go first. Recorded fills already
    // carry theirs. Red is the lowest byte: red and green alone give 0x0000FFFF.
    flushBatch();
    _colorMask = (r ? 0xFFu : 0u) | (g ? 0xFF00u : 0u) | (b ? 0xFF0000u : 0u) | (a ? 0xFF000000u : 0u);
}

} // namespace engine
