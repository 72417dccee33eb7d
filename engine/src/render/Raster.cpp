#include "render/Raster.h"

#include "render/Pixel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::render
{

bool Polygon::setup(const double* xs, const double* ys, int n)
{
    count = 0;
    if (n < 3 || n > kMaxEdges)
        return false;
    double area = 0;
    for (int i = 0; i < n; ++i)
    {
        int j = (i + 1) % n;
        area += xs[i] * ys[j] - xs[j] * ys[i];
    }
    if (!(std::fabs(area) > 1e-9))
        return false; // no area, or not a number
    double sign = area > 0 ? 1.0 : -1.0;
    minX = maxX = xs[0];
    minY = maxY = ys[0];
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
        Edge& e = edges[count++];
        e.a = -dy * sign;
        e.b = dx * sign;
        e.c = (dy * xs[i] - dx * ys[i]) * sign;
        e.invA = e.a != 0 ? 1.0 / e.a : 0.0;
    }
    return count >= 3;
}

void Polygon::rows(const PixelRect& clip, int& y0, int& y1) const
{
    y0 = static_cast<int>(std::max<double>(clip.y0, std::floor(minY)));
    y1 = static_cast<int>(std::min<double>(clip.y1, std::ceil(maxY)));
}

bool Polygon::span(int row, int clipX0, int clipX1, int& x0, int& x1) const
{
    double yc = row + 0.5;
    double lo = clipX0, hi = clipX1;
    for (int i = 0; i < count; ++i)
    {
        const Edge& e = edges[i];
        double k = e.b * yc + e.c;
        if (e.a > 0)
        {
            // a*xc + k >= 0  <=>  px >= -k/a - 0.5 (a centre on the edge belongs here)
            double start = std::ceil(-k * e.invA - 0.5);
            lo = std::max(lo, start);
        }
        else if (e.a < 0)
        {
            // a*xc + k > 0  <=>  px < -k/a - 0.5 (a centre on the edge belongs to the neighbour)
            double end = std::ceil(-k * e.invA - 0.5);
            hi = std::min(hi, end);
        }
        else if (e.b > 0 ? k < 0 : k <= 0)
            return false;
        if (!(lo < hi))
            return false;
    }
    x0 = static_cast<int>(lo);
    x1 = static_cast<int>(hi);
    return true;
}

namespace
{

constexpr double kFixed = 65536.0;

inline int clampInt(int64_t v, int lo, int hi)
{
    return static_cast<int>(std::clamp<int64_t>(v, lo, hi));
}

inline bool nearInteger(double v)
{
    return std::fabs(v - std::round(v)) < 1e-3;
}

// True when every pixel centre falls on a texel centre with a unit step: bilinear filtering then reads exactly
// one texel, so the cheaper nearest loop gives the same picture.
bool texelAligned(const TextureFill& f)
{
    auto unit = [](double v) { return std::fabs(std::fabs(v) - 1.0) < 1e-6; };
    auto zero = [](double v) { return std::fabs(v) < 1e-6; };
    bool straight = unit(f.ux) && zero(f.vx) && zero(f.uy) && unit(f.vy);
    bool turned = zero(f.ux) && unit(f.vx) && unit(f.uy) && zero(f.vy);
    if (!straight && !turned)
        return false;
    double u = f.ux * 0.5 + f.uy * 0.5 + f.u0 - 0.5;
    double v = f.vx * 0.5 + f.vy * 0.5 + f.v0 - 0.5;
    return nearInteger(u) && nearInteger(v);
}

void fetchNearest(const TextureFill& f, double xc, double yc, int n, uint32_t* out)
{
    double u = f.ux * xc + f.uy * yc + f.u0;
    double v = f.vx * xc + f.vy * yc + f.v0;
    int64_t uf = std::llround(u * kFixed), vf = std::llround(v * kFixed);
    int64_t du = std::llround(f.ux * kFixed), dv = std::llround(f.vx * kFixed);
    const int w = f.texWidth;
    if (dv == 0)
    {
        const uint32_t* row = f.texels + static_cast<size_t>(clampInt(vf >> 16, f.clampY0, f.clampY1)) * w;
        if (du == 65536)
        {
            int64_t first = uf >> 16;
            if (first >= f.clampX0 && first + n - 1 <= f.clampX1)
            {
                std::memcpy(out, row + first, static_cast<size_t>(n) * sizeof(uint32_t));
                return;
            }
        }
        for (int i = 0; i < n; ++i, uf += du)
            out[i] = row[clampInt(uf >> 16, f.clampX0, f.clampX1)];
        return;
    }
    for (int i = 0; i < n; ++i, uf += du, vf += dv)
    {
        int x = clampInt(uf >> 16, f.clampX0, f.clampX1);
        int y = clampInt(vf >> 16, f.clampY0, f.clampY1);
        out[i] = f.texels[static_cast<size_t>(y) * w + x];
    }
}

void fetchBilinear(const TextureFill& f, double xc, double yc, int n, uint32_t* out)
{
    double u = f.ux * xc + f.uy * yc + f.u0 - 0.5;
    double v = f.vx * xc + f.vy * yc + f.v0 - 0.5;
    int64_t uf = std::llround(u * kFixed), vf = std::llround(v * kFixed);
    int64_t du = std::llround(f.ux * kFixed), dv = std::llround(f.vx * kFixed);
    const int w = f.texWidth;
    const uint32_t* t = f.texels;
    for (int i = 0; i < n; ++i, uf += du, vf += dv)
    {
        int64_t ui = uf >> 16, vi = vf >> 16;
        uint32_t fx = static_cast<uint32_t>(uf >> 8) & 0xFF;
        uint32_t fy = static_cast<uint32_t>(vf >> 8) & 0xFF;
        int x0 = clampInt(ui, f.clampX0, f.clampX1), x1 = clampInt(ui + 1, f.clampX0, f.clampX1);
        size_t r0 = static_cast<size_t>(clampInt(vi, f.clampY0, f.clampY1)) * w;
        size_t r1 = static_cast<size_t>(clampInt(vi + 1, f.clampY0, f.clampY1)) * w;
        uint32_t top = lerp(t[r0 + x0], t[r0 + x1], fx);
        uint32_t bottom = lerp(t[r1 + x0], t[r1 + x1], fx);
        out[i] = lerp(top, bottom, fy);
    }
}

void applyColor(uint32_t* c, int n, uint32_t color)
{
    if (color == 0xFFFFFFFFu)
        return;
    uint32_t a = color >> 24;
    if (color == pack(a, a, a, a))
    {
        for (int i = 0; i < n; ++i)
            c[i] = scale(c[i], a);
        return;
    }
    for (int i = 0; i < n; ++i)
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
    if (f.smooth && texelAligned(f))
        f.smooth = false;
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
        double yc = row + 0.5;
        for (int x = x0; x < x1; x += Scratch::kChunk)
        {
            int n = std::min(Scratch::kChunk, x1 - x);
            double xc = x + 0.5;
            if (f.smooth)
                fetchBilinear(f, xc, yc, n, buf);
            else
                fetchNearest(f, xc, yc, n, buf);
            if (f.fragmentFunction)
                applyFragment(f, xc, yc, n, buf);
            else
            {
                applyColor(buf, n, f.color);
                if (f.colorFunction)
                    f.colorFunction(buf, n, f.uniforms);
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
