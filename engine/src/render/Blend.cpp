/*
 * Mixes fragment colours into target pixels, both packed as four 8-bit channels with alpha in the
 * top byte. BlendSetup::make sorts a factor pair into a kind once, so blendSpan and blendConstant
 * choose their loop per run rather than per pixel. Common pairs have direct paths, mostly kernels;
 * the rest go through blendGeneric, which works out both factors for each channel.
 */
#include "render/Blend.h"

#include "render/Kernels.h"
#include "render/Pixel.h"

#include <algorithm>

namespace engine::render
{

BlendSetup BlendSetup::make(BlendFunc f, uint32_t colorMask)
{
    BlendSetup s;
    s.src = f.src;
    s.dst = f.dst;
    s.mask = colorMask;
    // Tested first because only the Generic loops apply the mask; the other kinds would write all
    // channels.
    if (colorMask != 0xFFFFFFFFu)
        s.kind = Kind::Generic;
    else if (f.src == GL_ONE && f.dst == GL_ONE_MINUS_SRC_ALPHA)
        s.kind = Kind::Over;
    else if (f.src == GL_SRC_ALPHA && f.dst == GL_ONE_MINUS_SRC_ALPHA)
        s.kind = Kind::OverStraight;
    else if (f.src == GL_ONE && f.dst == GL_ONE)
        s.kind = Kind::Add;
    else if (f.src == GL_SRC_ALPHA && f.dst == GL_ONE)
        s.kind = Kind::AddStraight;
    else if (f.src == GL_ONE && f.dst == GL_ZERO)
        s.kind = Kind::Copy;
    else if (f.src == GL_ZERO && f.dst == GL_ONE)
        s.kind = Kind::Skip;
    else
        s.kind = Kind::Generic;
    return s;
}

namespace
{

// Factor of one channel; `channel` 0..3 picks R, G, B, A of the colour factors.
inline uint32_t factor(uint32_t f, uint32_t s, uint32_t d, int shift)
{
    // `shift` is the channel's bit offset, 0, 8, 16 or 24, and a result of 255 stands for a factor
    // of one.
    switch (f)
    {
    case GL_ONE:
        return 255;
    case GL_SRC_COLOR:
        return (s >> shift) & 0xFF;
    case GL_ONE_MINUS_SRC_COLOR:
        return 255 - ((s >> shift) & 0xFF);
    case GL_SRC_ALPHA:
        return s >> 24;
    case GL_ONE_MINUS_SRC_ALPHA:
        return 255 - (s >> 24);
    case GL_DST_ALPHA:
        return d >> 24;
    case GL_ONE_MINUS_DST_ALPHA:
        return 255 - (d >> 24);
    case GL_DST_COLOR:
        return (d >> shift) & 0xFF;
    case GL_ONE_MINUS_DST_COLOR:
        return 255 - ((d >> shift) & 0xFF);
    case GL_SRC_ALPHA_SATURATE:
        // Alpha takes factor one; colours take the smaller of source alpha and the room left in
        // the target: alphas 200 and 100 give min(200, 155) = 155.
        return shift == 24 ? 255 : std::min(s >> 24, 255 - (d >> 24));
    // GL_ZERO ends here, as does any factor not listed.
    default:
        return 0;
    }
}

} // namespace

uint32_t blendGeneric(uint32_t d, uint32_t s, uint32_t sf, uint32_t df)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
        uint32_t v = mul255(sc, factor(sf, s, d, shift)) + mul255(dc, factor(df, s, d, shift));
        // The sum can exceed a byte, and without the clamp it would carry into the next channel:
        // 200 + 100 is stored as 255.
        out |= std::min(v, 255u) << shift;
    }
    return out;
}

void blendSpan(uint32_t* dst, const uint32_t* src, int n, const BlendSetup& b)
{
    switch (b.kind)
    {
    case BlendSetup::Kind::Over:
        kernels().overSpan(dst, src, n);
        break;
    case BlendSetup::Kind::OverStraight:
        kernels().overStraightSpan(dst, src, n);
        break;
    case BlendSetup::Kind::Add:
        kernels().addSpan(dst, src, n);
        break;
    case BlendSetup::Kind::AddStraight:
        for (int i = 0; i < n; ++i)
            dst[i] = addSaturate(dst[i], premultiply(src[i]));
        break;
    case BlendSetup::Kind::Copy:
        std::copy(src, src + n, dst);
        break;
    case BlendSetup::Kind::Skip:
        break;
    case BlendSetup::Kind::Generic:
        for (int i = 0; i < n; ++i)
        {
            uint32_t d = dst[i];
            uint32_t v = blendGeneric(d, src[i], b.src, b.dst);
            dst[i] = (v & b.mask) | (d & ~b.mask);
        }
        break;
    }
}

void blendConstant(uint32_t* dst, uint32_t s, int n, const BlendSetup& b)
{
    switch (b.kind)
    {
    case BlendSetup::Kind::OverStraight:
        // One colour serves the whole run, so it is premultiplied once and then handled as Over.
        s = premultiply(s);
        [[fallthrough]];
    case BlendSetup::Kind::Over:
    {
        uint32_t a = alphaOf(s);
        // An opaque colour hides the target, so it is simply stored. The other test is on the
        // whole colour, not on alpha: a premultiplied colour with alpha 0 but non-zero channels
        // still adds light.
        if (a == 255)
            std::fill(dst, dst + n, s);
        else if (s != 0)
            kernels().overConstant(dst, s, n);
        break;
    }
    case BlendSetup::Kind::AddStraight:
        s = premultiply(s);
        [[fallthrough]];
    case BlendSetup::Kind::Add:
        // Adding zero changes nothing, so the kernel call is skipped.
        if (s != 0)
            kernels().addConstant(dst, s, n);
        break;
    case BlendSetup::Kind::Copy:
        std::fill(dst, dst + n, s);
        break;
    case BlendSetup::Kind::Skip:
        break;
    case BlendSetup::Kind::Generic:
        for (int i = 0; i < n; ++i)
        {
            uint32_t d = dst[i];
            uint32_t v = blendGeneric(d, s, b.src, b.dst);
            dst[i] = (v & b.mask) | (d & ~b.mask);
        }
        break;
    }
}

} // namespace engine::render
