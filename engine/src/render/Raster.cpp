#include "render/Raster.h"

#include "render/Pixel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    return leftCount > 0 && rightCount > 0;
}

void Polygon::rows(const PixelRect& clip, int& y0, int& y1) const
{
    y0 = std::max({clip.y0, rowStart, ceilToInt(minY - 1)});
    y1 = std::min({clip.y1, rowEnd, ceilToInt(maxY)});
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

inline int clampInt(int64_t v, int lo, int hi)
{
    return static_cast<int>(std::clamp<int64_t>(v, lo, hi));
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

// The pixel range [a, b) within [0, n) where lo <= start + i * step < hi; `inverse` is 1 / step (0 for a step
// of 0). Estimated in floating point, then its ends are checked exactly and moved in until they hold; the value
// is monotonic in i, so checked ends make the whole range hold.
void linearRange(int64_t start, int64_t step, double inverse, int64_t lo, int64_t hi, int n, int& a, int& b)
{
    auto inside = [&](int i) {
        int64_t v = start + step * i;
        return v >= lo && v < hi;
    };
    if (step == 0)
    {
        a = 0;
        b = inside(0) ? n : 0;
        return;
    }
    double t0 = static_cast<double>(lo - start) * inverse, t1 = static_cast<double>(hi - start) * inverse;
    if (step < 0)
        std::swap(t0, t1);
    a = std::clamp(Polygon::ceilToInt(t0), 0, n);
    b = std::clamp(Polygon::ceilToInt(t1), a, n);
    while (a < b && !inside(a))
        ++a;
    while (b > a && !inside(b - 1))
        --b;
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

void fetchNearest(const TextureFill& f, const Walk& walk, int x, int row, int n, uint32_t* out)
{
    int64_t uf, vf;
    walk.start(x, row, uf, vf);
    const int64_t du = walk.dux, dv = walk.dvx;
    const int w = f.texWidth;
    if (dv == 0)
    {
        const uint32_t* line = f.texels + static_cast<size_t>(clampInt(vf >> 16, f.clampY0, f.clampY1)) * w;
        if (du == 65536)
        {
            int64_t first = uf >> 16;
            if (first >= f.clampX0 && first + n - 1 <= f.clampX1)
            {
                std::memcpy(out, line + first, static_cast<size_t>(n) * sizeof(uint32_t));
                return;
            }
        }
        for (int i = 0; i < n; ++i, uf += du)
            out[i] = line[clampInt(uf >> 16, f.clampX0, f.clampX1)];
        return;
    }
    for (int i = 0; i < n; ++i, uf += du, vf += dv)
    {
        int tx = clampInt(uf >> 16, f.clampX0, f.clampX1);
        int ty = clampInt(vf >> 16, f.clampY0, f.clampY1);
        out[i] = f.texels[static_cast<size_t>(ty) * w + tx];
    }
}

#if defined(__SSE2__)
// Weight vectors by 8-bit fraction: vertical {256 - f} x 8 and {f} x 8, horizontal {256 - f} x 4 then {f} x 4.
struct BilinearWeights
{
    __m128i above[256], below[256], across[256];
    BilinearWeights()
    {
        for (int f = 0; f < 256; ++f)
        {
            above[f] = _mm_set1_epi16(static_cast<short>(256 - f));
            below[f] = _mm_set1_epi16(static_cast<short>(f));
            across[f] = _mm_set_epi16(short(f), short(f), short(f), short(f), short(256 - f), short(256 - f),
                                      short(256 - f), short(256 - f));
        }
    }
};
const BilinearWeights kWeights;

// Bilinear blend of a texel pair above and a pair below, each as 16-bit lanes (left texel, right texel).
inline uint32_t bilinearLanes(__m128i top, __m128i bottom, uint32_t fx, uint32_t fy)
{
    __m128i column = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(top, kWeights.above[fy]), _mm_mullo_epi16(bottom, kWeights.below[fy])), 8);
    __m128i products = _mm_mullo_epi16(column, kWeights.across[fx]);
    __m128i sum = _mm_srli_epi16(_mm_add_epi16(products, _mm_srli_si128(products, 8)), 8);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
}

// Four texels around the sample point, all inside the texture: two 8-byte loads.
inline uint32_t bilinearInside(const uint32_t* p, int w, uint32_t fx, uint32_t fy)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
    __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + w)), zero);
    return bilinearLanes(top, bottom, fx, fy);
}
#else
inline uint32_t bilinearInside(const uint32_t* p, int w, uint32_t fx, uint32_t fy)
{
    return lerp(lerp(p[0], p[1], fx), lerp(p[w], p[w + 1], fx), fy);
}
#endif

// The same sample near the clamp rectangle's edge, where neighbours may fall outside and repeat the edge texel.
inline uint32_t bilinearClamped(const TextureFill& f, int64_t uf, int64_t vf)
{
    const uint32_t* t = f.texels;
    const int w = f.texWidth;
    int64_t ui = uf >> 16, vi = vf >> 16;
    uint32_t fx = static_cast<uint32_t>(uf >> 8) & 0xFF;
    uint32_t fy = static_cast<uint32_t>(vf >> 8) & 0xFF;
    int x0 = clampInt(ui, f.clampX0, f.clampX1), x1 = clampInt(ui + 1, f.clampX0, f.clampX1);
    size_t r0 = static_cast<size_t>(clampInt(vi, f.clampY0, f.clampY1)) * w;
    size_t r1 = static_cast<size_t>(clampInt(vi + 1, f.clampY0, f.clampY1)) * w;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i top = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(t[r0 + x0])),
                                                       _mm_cvtsi32_si128(static_cast<int>(t[r0 + x1]))),
                                    zero);
    __m128i bottom = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(t[r1 + x0])),
                                                          _mm_cvtsi32_si128(static_cast<int>(t[r1 + x1]))),
                                       zero);
    return bilinearLanes(top, bottom, fx, fy);
#else
    uint32_t top = lerp(t[r0 + x0], t[r0 + x1], fx);
    uint32_t bottom = lerp(t[r1 + x0], t[r1 + x1], fx);
    return lerp(top, bottom, fy);
#endif
}

void fetchBilinear(const TextureFill& f, const Walk& walk, int x, int row, int n, uint32_t* out)
{
    int64_t uf, vf;
    walk.start(x, row, uf, vf);
    const int64_t du = walk.dux, dv = walk.dvx;
    const int w = f.texWidth;
    // Where all four texels lie inside the clamp rectangle, no clamping is needed.
    int ua, ub, va, vb;
    linearRange(uf, du, walk.invDux, int64_t(f.clampX0) << 16, int64_t(f.clampX1) << 16, n, ua, ub);
    linearRange(vf, dv, walk.invDvx, int64_t(f.clampY0) << 16, int64_t(f.clampY1) << 16, n, va, vb);
    int a = std::max(ua, va), b = std::min(ub, vb);
    if (a >= b)
        a = b = n;
    int i = 0;
    for (; i < a; ++i, uf += du, vf += dv)
        out[i] = bilinearClamped(f, uf, vf);
    const uint32_t* texels = f.texels;
    for (; i < b; ++i, uf += du, vf += dv)
    {
        const uint32_t* p = texels + static_cast<size_t>(vf >> 16) * w + static_cast<size_t>(uf >> 16);
        out[i] = bilinearInside(p, w, static_cast<uint32_t>(uf >> 8) & 0xFF, static_cast<uint32_t>(vf >> 8) & 0xFF);
    }
    for (; i < n; ++i, uf += du, vf += dv)
        out[i] = bilinearClamped(f, uf, vf);
}

void applyColor(uint32_t* c, int n, uint32_t color)
{
    if (color == 0xFFFFFFFFu)
        return;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i m = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), zero);
    for (; i + 4 <= n; i += 4)
    {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), m), half);
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), m), half);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(c + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i)
        c[i] = modulate(c[i], color);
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

long fillTextured(Surface& s, const PixelRect& clip, const Polygon& poly, const TextureFill& fill, Scratch& scratch)
{
    TextureFill f = fill;
    if (f.smooth && unitAxisMapping(f))
        f.smooth = false;
    // Bilinear filtering samples around texel centres: half a texel back.
    const Walk walk(f, f.smooth ? 0.5 : 0.0);
    // Texels that need no change before blending are blended straight from the texture; colour programs read
    // them from there too.
    const bool direct = !f.smooth && !f.fragmentFunction && f.color == 0xFFFFFFFFu;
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
            if (f.smooth)
                fetchBilinear(f, walk, x, row, n, buf);
            else
                fetchNearest(f, walk, x, row, n, buf);
            if (f.fragmentFunction)
                applyFragment(f, x + 0.5, row + 0.5, n, buf);
            else
            {
                applyColor(buf, n, f.color);
                if (f.colorFunction)
                    f.colorFunction(buf, buf, n, f.uniforms);
            }
            blendSpan(dst + x, buf, n, f.blend);
        }
        touched += x1 - x0;
    }
    return touched;
}

long fillColor(Surface& s, const PixelRect& clip, const Polygon& poly, const ColorFill& fill, Scratch& scratch)
{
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
        touched += x1 - x0;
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
