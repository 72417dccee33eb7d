#include "render/Blend.h"

#include "render/Pixel.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render
{

BlendSetup BlendSetup::make(BlendFunc f, uint32_t colorMask)
{
    BlendSetup s;
    s.src = f.src;
    s.dst = f.dst;
    s.mask = colorMask;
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

inline uint32_t over(uint32_t d, uint32_t s)
{
    uint32_t a = alphaOf(s);
    if (a == 255)
        return s;
    return addSaturate(s, scale(d, 255 - a));
}

// Factor of one channel; `channel` 0..3 picks R, G, B, A of the colour factors.
inline uint32_t factor(uint32_t f, uint32_t s, uint32_t d, int shift)
{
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
        return shift == 24 ? 255 : std::min(s >> 24, 255 - (d >> 24));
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
        out |= std::min(v, 255u) << shift;
    }
    return out;
}

namespace
{

#if defined(__SSE2__)
// Normal blending of premultiplied colours, four pixels at a time: opaque runs are stored, empty ones skipped.
void overSpan(uint32_t* dst, const uint32_t* src, int n)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i ones = _mm_set1_epi32(-1);
    const __m128i half = _mm_set1_epi16(128);
    int i = 0;
    for (; i + 4 <= n; i += 4)
    {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha), alpha));
        if (opaque == 0xFFFF)
        {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF)
            continue;
        __m128i d = _mm_loadu_si128(reinterpret_cast<__m128i*>(dst + i));
        __m128i inv = _mm_xor_si128(s, ones); // 255 - each byte
        __m128i invLo = _mm_unpacklo_epi8(inv, zero), invHi = _mm_unpackhi_epi8(inv, zero);
        invLo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(invLo, 0xFF), 0xFF); // alpha lane to all four
        invHi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(invHi, 0xFF), 0xFF);
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), invLo), half);
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), invHi), half);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_adds_epu8(s, _mm_packus_epi16(lo, hi)));
    }
    for (; i < n; ++i)
        if (src[i] != 0)
            dst[i] = over(dst[i], src[i]);
}
#else
void overSpan(uint32_t* dst, const uint32_t* src, int n)
{
    for (int i = 0; i < n; ++i)
        if (src[i] != 0)
            dst[i] = over(dst[i], src[i]);
}
#endif

} // namespace

void blendSpan(uint32_t* dst, const uint32_t* src, int n, const BlendSetup& b)
{
    switch (b.kind)
    {
    case BlendSetup::Kind::Over:
        overSpan(dst, src, n);
        break;
    case BlendSetup::Kind::OverStraight:
        for (int i = 0; i < n; ++i)
        {
            uint32_t s = src[i];
            if (alphaOf(s) != 0)
                dst[i] = over(dst[i], premultiply(s));
        }
        break;
    case BlendSetup::Kind::Add:
        for (int i = 0; i < n; ++i)
            dst[i] = addSaturate(dst[i], src[i]);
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
        s = premultiply(s);
        [[fallthrough]];
    case BlendSetup::Kind::Over:
    {
        uint32_t a = alphaOf(s);
        if (a == 255)
            std::fill(dst, dst + n, s);
        else if (s != 0)
            for (int i = 0; i < n; ++i)
                dst[i] = addSaturate(s, scale(dst[i], 255 - a));
        break;
    }
    case BlendSetup::Kind::AddStraight:
        s = premultiply(s);
        [[fallthrough]];
    case BlendSetup::Kind::Add:
        for (int i = 0; i < n; ++i)
            dst[i] = addSaturate(dst[i], s);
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
