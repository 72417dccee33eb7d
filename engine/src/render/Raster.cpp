#include "render/Raster.h"

#include "render/Kernels.h"
#include "render/Pixel.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>


namespace engine::render
{

bool Polygon::setup(const double* xs, const double* ys, int n)
{
    leftCount = rightCount = 0;
    if (n < 3 || n > kMaxEdges)
        return false;
    double area = 0;
    for (int i = 0; i < n; ++i)
    {
        int j = (i + 1) % n;
        area += xs[i] * ys[j] - xs[j] * ys[i];
    }
    if (!(std::fabs(area) > 1e-9) || !std::isfinite(area))
        return false; // no area, or not a number
    double sign = area > 0 ? 1.0 : -1.0;
    minX = maxX = xs[0];
    minY = maxY = ys[0];
    double rowLo = -1e9, rowHi = 1e9;
    for (int i = 0; i < n; ++i)
    {
        int j = (i + 1) % n;
        double dx = xs[j] - xs[i], dy = ys[j] - ys[i];
        minX = std::min(minX, xs[i]);
        maxX = std::max(maxX, xs[i]);
        minY = std::min(minY, ys[i]);
        maxY = std::max(maxY, ys[i]);
        if (dx == 0 && dy == 0)
            continue;
        // Inside: a*x + b*y + c >= 0, with pixel centres at (x + 0.5, row + 0.5).
        double a = -dy * sign, b = dx * sign, c = (dy * xs[i] - dx * ys[i]) * sign;
        if (a != 0)
        {
            // x >= -(b*y + c)/a for a > 0 (a centre on the edge belongs here), x < ... for a < 0 (it belongs to
            // the neighbour sharing the edge). As a first covered / first uncovered pixel: ceil(t - 0.5).
            Bound bound{-b / a, -(b * 0.5 + c) / a - 0.5};
            if (a > 0)
                left[leftCount++] = bound;
            else
                right[rightCount++] = bound;
        }
        else
        {
            double t = -c / b - 0.5;
            if (b > 0)
                rowLo = std::max(rowLo, t); // row >= ceil(t)
            else
                rowHi = std::min(rowHi, t); // row < ceil(t)
        }
    }
    rowStart = ceilToInt(rowLo);
    rowEnd = ceilToInt(rowHi);
    // Upright sides give every row the same span: worked out once here instead of row by row.
    upright = true;
    uprightX0 = -2000000000;
    uprightX1 = 2000000000;
    for (int i = 0; i < leftCount; ++i)
    {
        upright = upright && left[i].slope == 0;
        uprightX0 = std::max(uprightX0, ceilToInt(left[i].offset));
    }
    for (int i = 0; i < rightCount; ++i)
    {
        upright = upright && right[i].slope == 0;
        uprightX1 = std::min(uprightX1, ceilToInt(right[i].offset));
    }
    return leftCount > 0 && rightCount > 0;
}

void Polygon::rows(const PixelRect& clip, int& y0, int& y1) const
{
    y0 = std::max({clip.y0, rowStart, ceilToInt(minY - 1)});
    y1 = std::min({clip.y1, rowEnd, ceilToInt(maxY)});
}

void Polygon::copyFrom(const Polygon& other)
{
    std::copy(other.left, other.left + other.leftCount, left);
    std::copy(other.right, other.right + other.rightCount, right);
    leftCount = other.leftCount;
    rightCount = other.rightCount;
    rowStart = other.rowStart;
    rowEnd = other.rowEnd;
    minX = other.minX;
    minY = other.minY;
    maxX = other.maxX;
    maxY = other.maxY;
    upright = other.upright;
    uprightX0 = other.uprightX0;
    uprightX1 = other.uprightX1;
}

namespace
{

constexpr double kFixed = 65536.0;

// v in 16.16 fixed point, rounded; saturating, and 0 for a value that is not a number.
inline int64_t toFixed(double v)
{
    v = v * kFixed + 0.5;
    if (!(v > -9e15))
        return v != v ? 0 : static_cast<int64_t>(-9e15);
    if (v > 9e15)
        return static_cast<int64_t>(9e15);
    int64_t i = static_cast<int64_t>(v);
    return i - (v < static_cast<double>(i));
}


// True when the quad is drawn at unit scale without rotation (or turned by a multiple of 90 degrees): each pixel
// then meets exactly one texel. Such quads are snapped to whole pixels and copied texel for texel; filtering
// would only blur them by a sub-pixel shift.
bool unitAxisMapping(const TextureFill& f)
{
    auto unit = [](double v) { return std::fabs(std::fabs(v) - 1.0) < 1e-6; };
    auto zero = [](double v) { return std::fabs(v) < 1e-6; };
    bool straight = unit(f.ux) && zero(f.vx) && zero(f.uy) && unit(f.vy);
    bool turned = zero(f.ux) && unit(f.vx) && unit(f.uy) && zero(f.vy);
    return straight || turned;
}

// Fixed-point (16.16) texel coordinates over raster space: u(x, row) = u0 + x * dux + row * duy at the centre of
// pixel (x, row), and the same for v. Set up once per quad so that spans start with integer arithmetic only.
struct Walk
{
    int64_t u0 = 0, v0 = 0, dux = 0, dvx = 0, duy = 0, dvy = 0;
    double invDux = 0, invDvx = 0;

    Walk(const TextureFill& f, double shift)
    {
        u0 = toFixed(f.ux * 0.5 + f.uy * 0.5 + f.u0 - shift);
        v0 = toFixed(f.vx * 0.5 + f.vy * 0.5 + f.v0 - shift);
        dux = toFixed(f.ux);
        dvx = toFixed(f.vx);
        duy = toFixed(f.uy);
        dvy = toFixed(f.vy);
        invDux = dux ? 1.0 / static_cast<double>(dux) : 0.0;
        invDvx = dvx ? 1.0 / static_cast<double>(dvx) : 0.0;
    }
    void start(int x, int row, int64_t& u, int64_t& v) const
    {
        u = u0 + x * dux + row * duy;
        v = v0 + x * dvx + row * dvy;
    }
};

// The texels of a span when they lie side by side in one texture row (unit scale, upright), else null.
const uint32_t* texelRun(const TextureFill& f, const Walk& w, int x, int row, int n)
{
    if (w.dux != 65536 || w.dvx != 0)
        return nullptr;
    int64_t uf, vf;
    w.start(x, row, uf, vf);
    int64_t first = uf >> 16, line = vf >> 16;
    if (first < f.clampX0 || first + n - 1 > f.clampX1 || line < f.clampY0 || line > f.clampY1)
        return nullptr;
    return f.texels + static_cast<size_t>(line) * f.texWidth + static_cast<size_t>(first);
}

// The span's sample walk in 32-bit lanes; false when some point of it (or of the lanes a vector step reads past
// its end) would not fit, which only absurd transforms reach.
bool laneWalk(const Walk& w, int x, int row, int n, SampleWalk& out)
{
    constexpr int64_t kLimit = int64_t(1) << 30;
    int64_t u, v;
    w.start(x, row, u, v);
    const int64_t ue = u + (n + 8) * w.dux, ve = v + (n + 8) * w.dvx;
    auto fits = [](int64_t a) { return a > -kLimit && a < kLimit; };
    if (!fits(u) || !fits(v) || !fits(ue) || !fits(ve) || !fits(w.dux * 8) || !fits(w.dvx * 8))
        return false;
    out = {static_cast<int32_t>(u), static_cast<int32_t>(v), static_cast<int32_t>(w.dux), static_cast<int32_t>(w.dvx)};
    return true;
}

void fetchScalar(const TexelSource& src, const Walk& w, int x, int row, int n, uint32_t* out)
{
    int64_t u, v;
    w.start(x, row, u, v);
    for (int i = 0; i < n; ++i, u += w.dux, v += w.dvx)
        out[i] = sampleTexel(src, u, v);
}

void applyFragment(const TextureFill& f, double xc, double yc, int n, uint32_t* c)
{
    FragmentInput in;
    in.vertexColor = toColor4F(f.color);
    in.texture = f.texture;
    in.smooth = f.smooth;
    double iw = f.texWidth > 0 ? 1.0 / f.texWidth : 0.0, ih = f.texHeight > 0 ? 1.0 / f.texHeight : 0.0;
    for (int i = 0; i < n; ++i)
    {
        double x = xc + i;
        in.texel = toColor4F(c[i]);
        in.texCoord = {static_cast<float>((f.ux * x + f.uy * yc + f.u0) * iw),
                       static_cast<float>((f.vx * x + f.vy * yc + f.v0) * ih)};
        c[i] = fromColor4F((*f.fragmentFunction)(in, f.uniforms));
    }
}

} // namespace

long fillTextured(Surface& s, const PixelRect& clip, const Polygon& poly, const TextureFill& f, Scratch& scratch)
{
    const bool smooth = f.smooth && !unitAxisMapping(f);
    // Bilinear filtering samples around texel centres: half a texel back.
    const Walk walk(f, smooth ? 0.5 : 0.0);
    // A fragment program gets the texel and the vertex colour apart.
    const TexelSource source{f.texels,  f.texWidth, f.clampX0, f.clampY0, f.clampX1, f.clampY1,
                             smooth,    f.fragmentFunction ? 0xFFFFFFFFu : f.color};
    const Kernels& k = kernels();
    // Texels that need no change before blending are blended straight from the texture; colour programs read
    // them from there too.
    const bool direct = !smooth && !f.fragmentFunction && f.color == 0xFFFFFFFFu;
    const bool program = f.fragmentFunction || f.colorFunction;
    // Normal and additive blending run fused with the sampling; the others blend a buffer of fragments.
    const SpanOp op = program ? SpanOp::Store
                              : f.blend.kind == BlendSetup::Kind::Over ? SpanOp::Over
                              : f.blend.kind == BlendSetup::Kind::Add  ? SpanOp::Add
                                                                        : SpanOp::Store;
    int y0, y1;
    poly.rows(clip, y0, y1);
    long touched = 0;
    uint32_t* buf = scratch.colors;
    for (int row = y0; row < y1; ++row)
    {
        int x0, x1;
        if (!poly.span(row, clip.x0, clip.x1, x0, x1))
            continue;
        uint32_t* dst = s.pixels + static_cast<size_t>(row) * s.width;
        for (int x = x0; x < x1; x += Scratch::kChunk)
        {
            int n = std::min(Scratch::kChunk, x1 - x);
            if (direct)
                if (const uint32_t* run = texelRun(f, walk, x, row, n))
                {
                    if (f.colorFunction)
                    {
                        f.colorFunction(run, buf, n, f.uniforms);
                        run = buf;
                    }
                    blendSpan(dst + x, run, n, f.blend);
                    continue;
                }
            SampleWalk lanes;
            const bool walks = laneWalk(walk, x, row, n, lanes);
            if (walks && op != SpanOp::Store)
            {
                k.texturedSpan(source, lanes, n, dst + x, op);
                continue;
            }
            if (walks)
                k.texturedSpan(source, lanes, n, buf, SpanOp::Store);
            else
                fetchScalar(source, walk, x, row, n, buf);
            if (f.fragmentFunction)
                applyFragment(f, x + 0.5, row + 0.5, n, buf);
            else if (f.colorFunction)
                f.colorFunction(buf, buf, n, f.uniforms);
            blendSpan(dst + x, buf, n, f.blend);
        }
        touched += x1 - x0;
    }
    return touched;
}

namespace
{

// The line rasteriser: a uniform colour blended over a thin parallelogram (rain streaks), row by row. Each row's
// span comes from the two side edges and the two flat ends, with the same bounds as the polygon loop (so the
// pixels are the same), unrolled and without a call per row; the few pixels of a row blend in place.
long fillLine(Surface& s, const PixelRect& clip, const Polygon& poly, uint32_t color, int y0, int y1)
{
    const uint32_t rest = 255 - alphaOf(color);
    const Polygon::Bound l0 = poly.left[0], l1 = poly.left[1], r0 = poly.right[0], r1 = poly.right[1];
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const __m128i restLanes = _mm_set1_epi16(static_cast<short>(rest));
    const __m128i colorLanes = _mm_cvtsi32_si128(static_cast<int>(color));
    long touched = 0;
    for (int row = y0; row < y1; ++row)
    {
        const double yc = row;
        const int x0 = std::max(clip.x0, Polygon::ceilToInt(std::max(l0.slope * yc + l0.offset, l1.slope * yc + l1.offset)));
        const int x1 = std::min(clip.x1, Polygon::ceilToInt(std::min(r0.slope * yc + r0.offset, r1.slope * yc + r1.offset)));
        if (x0 >= x1)
            continue;
        touched += x1 - x0;
        uint32_t* dst = s.pixels + static_cast<size_t>(row) * s.width;
        if (color == 0)
            continue;
        if (rest == 0)
        {
            std::fill(dst + x0, dst + x1, color);
            continue;
        }
        // addSaturate(color, scale(d, rest)) a pixel at a time in 16-bit lanes: the same rounding, a third of
        // the instructions of the word-wide form.
        for (int x = x0; x < x1; ++x)
        {
            __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(dst[x])), zero);
            d = _mm_add_epi16(_mm_mullo_epi16(d, restLanes), half);
            d = _mm_srli_epi16(_mm_add_epi16(d, _mm_srli_epi16(d, 8)), 8);
            d = _mm_adds_epu8(_mm_packus_epi16(d, zero), colorLanes);
            dst[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(d));
        }
    }
    return touched;
}

} // namespace

long fillColor(Surface& s, const PixelRect& clip, const Polygon& poly, const ColorFill& fill, Scratch& scratch)
{
    int y0, y1;
    poly.rows(clip, y0, y1);
    long touched = 0;
    uint32_t* buf = scratch.colors;
    // Thin shapes (rain lines, one or two pixels a row) blend their few pixels here, as the span loop would,
    // without a call into it for every row.
    const bool over = fill.uniform && (fill.blend.kind == BlendSetup::Kind::Over ||
                                       fill.blend.kind == BlendSetup::Kind::OverStraight);
    const uint32_t overColor = fill.blend.kind == BlendSetup::Kind::OverStraight ? premultiply(fill.color) : fill.color;
    const uint32_t overRest = 255 - alphaOf(overColor);
    if (over && poly.isLine())
        return fillLine(s, clip, poly, overColor, y0, y1);
    for (int row = y0; row < y1; ++row)
    {
        int x0, x1;
        if (!poly.span(row, clip.x0, clip.x1, x0, x1))
            continue;
        uint32_t* dst = s.pixels + static_cast<size_t>(row) * s.width;
        touched += x1 - x0;
        if (over && x1 - x0 <= 4 && overColor != 0)
        {
            for (int x = x0; x < x1; ++x)
                dst[x] = overRest == 0 ? overColor : addSaturate(overColor, scale(dst[x], overRest));
            continue;
        }
        if (fill.uniform)
        {
            blendConstant(dst + x0, fill.color, x1 - x0, fill.blend);
            continue;
        }
        float yc = row + 0.5f;
        for (int x = x0; x < x1; x += Scratch::kChunk)
        {
            int n = std::min(Scratch::kChunk, x1 - x);
            float c[4], d[4];
            for (int k = 0; k < 4; ++k)
            {
                c[k] = fill.cx[k] * (x + 0.5f) + fill.cy[k] * yc + fill.c0[k];
                d[k] = fill.cx[k];
            }
            for (int i = 0; i < n; ++i)
            {
                auto byte = [](float v) { return v > 0.0f ? (v < 255.0f ? static_cast<uint32_t>(v + 0.5f) : 255u) : 0u; };
                buf[i] = pack(byte(c[0]), byte(c[1]), byte(c[2]), byte(c[3]));
                for (int k = 0; k < 4; ++k)
                    c[k] += d[k];
            }
            blendSpan(dst + x, buf, n, fill.blend);
        }
    }
    return touched;
}

} // namespace engine::render
