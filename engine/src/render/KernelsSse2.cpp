// The SSE2 loops (every x86-64 processor), the scalar sample they all agree with, and the choice of set.
#include "render/Kernels.h"

#include "render/Pixel.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

namespace engine::render
{

namespace
{

// The clamp runs in 64 bits before the cast, so a coordinate far outside the texture lands on the
// nearest edge instead of wrapping when narrowed to int.
inline int clampTo(int64_t v, int lo, int hi) { return static_cast<int>(std::clamp<int64_t>(v, lo, hi)); }


} // namespace

// Takes u and v in 16.16 fixed point: the upper bits pick the texel, the top six fraction bits
// weigh its neighbours. With u = 0x18000 (1.5), ui is 1 and fx is 32, an even mix of columns 1 and
// 2.
uint32_t sampleTexel(const TexelSource& s, int64_t u, int64_t v)
{
    // The arithmetic shift rounds towards minus infinity, so -0x8000 gives texel -1 with fx = 32
    // and the weights stay continuous across zero.
    const int64_t ui = u >> 16, vi = v >> 16;
    uint32_t out;
    if (!s.smooth)
        out = s.texels[static_cast<size_t>(clampTo(vi, s.clampY0, s.clampY1)) * s.width +
                       clampTo(ui, s.clampX0, s.clampX1)];
    else
    {
        // 6-bit weights: columns top * (64 - fy) + bottom * fy, then left * (64 - fx) + right * fx, rounded.
        const uint32_t fx = static_cast<uint32_t>(u >> 10) & 63, fy = static_cast<uint32_t>(v >> 10) & 63;
        // Both neighbours are clamped separately: at clampX1 the two columns become the same
        // texel, so filtering never reads outside the clamp window.
        const int x0 = clampTo(ui, s.clampX0, s.clampX1), x1 = clampTo(ui + 1, s.clampX0, s.clampX1);
        const size_t r0 = static_cast<size_t>(clampTo(vi, s.clampY0, s.clampY1)) * s.width;
        const size_t r1 = static_cast<size_t>(clampTo(vi + 1, s.clampY0, s.clampY1)) * s.width;
        const uint32_t tl = s.texels[r0 + x0], tr = s.texels[r0 + x1], bl = s.texels[r1 + x0], br = s.texels[r1 + x1];
        out = 0;
        for (int k = 0; k < 32; k += 8)
        {
            uint32_t left = ((tl >> k) & 0xFF) * (64 - fy) + ((bl >> k) & 0xFF) * fy;
            uint32_t right = ((tr >> k) & 0xFF) * (64 - fy) + ((br >> k) & 0xFF) * fy;
            // The weights add up to 64 * 64 = 4096, so 2048 is the rounding half and 12 the
            // matching shift. A full channel gives (255 * 4096 + 2048) >> 12 = 255 and cannot
            // spill into the next byte.
            out |= ((left * (64 - fx) + right * fx + 2048) >> 12) << k;
        }
    }
    // Modulating by white returns the same pixel, so this test only saves work.
    return s.color == 0xFFFFFFFFu ? out : modulate(out, s.color);
}

namespace
{

// Interleaving bytes with zero widens them to unsigned 16-bit lanes; the same value serves as the
// comparand for empty pixels.
const __m128i kZero = _mm_setzero_si128();

// x * m / 255 rounded, per 16-bit lane (x, m <= 255).
inline __m128i mul255(__m128i x, __m128i m)
{
    // The largest sum, 255 * 255 + 128 = 65153, and the later addition of t >> 8 still fit an
    // unsigned lane, which is why the shifts must be logical. For x = 200, m = 128: t = 25728,
    // then (25728 + 100) >> 8 = 100.
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, m), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two samples' 16-bit texels blended: columns top * (64 - fy) + bottom * fy, then rows left * (64 - fx) +
// right * fx, rounded back to bytes. wy holds each sample's fy in its four lanes; wx0 and wx1 the pairs
// (64 - fx, fx) of the first and the second sample in every 32-bit lane.
inline __m128i bilinear2(__m128i tl, __m128i tr, __m128i bl, __m128i br, __m128i wy, __m128i wx0, __m128i wx1)
{
    const __m128i wt = _mm_sub_epi16(_mm_set1_epi16(64), wy);
    // Each column sum is at most 255 * 64 = 16320, which fits the signed 16-bit inputs that the
    // multiply-add below expects.
    const __m128i left = _mm_add_epi16(_mm_mullo_epi16(tl, wt), _mm_mullo_epi16(bl, wy));
    const __m128i right = _mm_add_epi16(_mm_mullo_epi16(tr, wt), _mm_mullo_epi16(br, wy));
    const __m128i round = _mm_set1_epi32(2048);
    // Interleaving puts left and right of one channel side by side, so the multiply-add yields
    // left * (64 - fx) + right * fx in one 32-bit lane. The low half belongs to the first sample,
    // the high half to the second.
    __m128i a = _mm_srli_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(left, right), wx0), round), 12);
    __m128i b = _mm_srli_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(left, right), wx1), round), 12);
    return _mm_packs_epi32(a, b); // 0..255: the signed pack keeps them
}

// Each pixel's alpha in all four of its 16-bit lanes.
inline __m128i alphas(__m128i p16) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p16, 0xFF), 0xFF); }

// Four premultiplied pixels over four others.
inline __m128i over4(__m128i d, __m128i s)
{
    // Inverting a byte gives 255 minus its value, so the alpha byte of inv is the share of the
    // destination that remains.
    const __m128i inv = _mm_xor_si128(s, _mm_set1_epi32(-1));
    __m128i lo = mul255(_mm_unpacklo_epi8(d, kZero), alphas(_mm_unpacklo_epi8(inv, kZero)));
    __m128i hi = mul255(_mm_unpackhi_epi8(d, kZero), alphas(_mm_unpackhi_epi8(inv, kZero)));
    return _mm_adds_epu8(s, _mm_packus_epi16(lo, hi));
}

// True only when all four alpha bytes are 255; the callers then replace the destination without
// reading it.
inline bool allOpaque(__m128i s)
{
    const __m128i a = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, a), a)) == 0xFFFF;
}

// Tests whole pixels, not just alpha: a premultiplied pixel with zero alpha but some colour still
// adds to the destination and must not be skipped.
inline bool allClear(__m128i s) { return _mm_movemask_epi8(_mm_cmpeq_epi32(s, kZero)) == 0xFFFF; }

// Unaligned access, since a span may start at any pixel.
inline __m128i load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// The first n (< 4) pixels of p, the rest zero; and their store.
inline __m128i loadPart(const uint32_t* p, int n)
{
    // Going through a local array keeps the read within the n pixels that belong to the span.
    alignas(16) uint32_t t[4] = {};
    std::memcpy(t, p, static_cast<size_t>(n) * 4);
    return _mm_load_si128(reinterpret_cast<const __m128i*>(t));
}
inline void storePart(uint32_t* p, __m128i v, int n)
{
    alignas(16) uint32_t t[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(t), v);
    // Only n pixels are written back, so whatever follows the span keeps its value.
    std::memcpy(p, t, static_cast<size_t>(n) * 4);
}

inline __m128i apply(__m128i d, __m128i s, SpanOp op)
{
    switch (op)
    {
    case SpanOp::Store:
        return s;
    case SpanOp::Over:
        // Both shortcuts give what over4 would: with full alpha nothing of d remains, and with an
        // empty source d is multiplied by 255 / 255.
        if (allOpaque(s))
            return s;
        if (allClear(s))
            return d;
        return over4(d, s);
    case SpanOp::Add:
        return _mm_adds_epu8(d, s);
    }
    return s;
}

// Four samples along the walk, modulated by the colour.
inline __m128i fetch4(const TexelSource& s, int32_t u, int32_t v, int32_t du, int32_t dv, __m128i color16, bool tint)
{
    // Coordinates are 32-bit here, so the caller must make sure the walk fits, including the steps
    // past the span's end; laneWalk in Raster.cpp makes that check.
    alignas(16) uint32_t tl[4], tr[4], bl[4], br[4];
    const uint32_t* t = s.texels;
    const int w = s.width;
    if (!s.smooth)
    {
        for (int j = 0; j < 4; ++j, u += du, v += dv)
            tl[j] = t[static_cast<size_t>(std::clamp(v >> 16, s.clampY0, s.clampY1)) * w +
                      std::clamp(u >> 16, s.clampX0, s.clampX1)];
        __m128i p = _mm_load_si128(reinterpret_cast<const __m128i*>(tl));
        if (!tint)
            return p;
        return _mm_packus_epi16(mul255(_mm_unpacklo_epi8(p, kZero), color16),
                                mul255(_mm_unpackhi_epi8(p, kZero), color16));
    }
    alignas(16) uint16_t wys[2][8];
    alignas(16) uint32_t wxs[4];
    for (int j = 0; j < 4; ++j, u += du, v += dv)
    {
        const int ui = u >> 16, vi = v >> 16;
        const int x0 = std::clamp(ui, s.clampX0, s.clampX1), x1 = std::clamp(ui + 1, s.clampX0, s.clampX1);
        const size_t r0 = static_cast<size_t>(std::clamp(vi, s.clampY0, s.clampY1)) * w;
        const size_t r1 = static_cast<size_t>(std::clamp(vi + 1, s.clampY0, s.clampY1)) * w;
        tl[j] = t[r0 + x0];
        tr[j] = t[r0 + x1];
        bl[j] = t[r1 + x0];
        br[j] = t[r1 + x1];
        const uint32_t fx = static_cast<uint32_t>(u >> 10) & 63, fy = static_cast<uint32_t>(v >> 10) & 63;
        // 64 - fx sits in the low half and fx in the high half, matching the left, right order
        // that bilinear2 interleaves.
        wxs[j] = (64 - fx) | fx << 16;
        // Each half of the output holds two samples, so sample 3 fills lanes 4 to 7 of wys[1].
        for (int k = 0; k < 4; ++k)
            wys[j >> 1][(j & 1) * 4 + k] = static_cast<uint16_t>(fy);
    }
    const __m128i TL = _mm_load_si128(reinterpret_cast<const __m128i*>(tl));
    const __m128i TR = _mm_load_si128(reinterpret_cast<const __m128i*>(tr));
    const __m128i BL = _mm_load_si128(reinterpret_cast<const __m128i*>(bl));
    const __m128i BR = _mm_load_si128(reinterpret_cast<const __m128i*>(br));
    __m128i out[2];
    // The first pass blends samples 0 and 1, the second 2 and 3; the final pack restores their
    // order.
    for (int h = 0; h < 2; ++h)
    {
        auto half = [&](__m128i p) { return h ? _mm_unpackhi_epi8(p, kZero) : _mm_unpacklo_epi8(p, kZero); };
        out[h] = bilinear2(half(TL), half(TR), half(BL), half(BR),
                           _mm_load_si128(reinterpret_cast<const __m128i*>(wys[h])), _mm_set1_epi32(static_cast<int>(wxs[2 * h])),
                           _mm_set1_epi32(static_cast<int>(wxs[2 * h + 1])));
        if (tint)
            out[h] = mul255(out[h], color16);
    }
    return _mm_packus_epi16(out[0], out[1]);
}

void texturedSpan(const TexelSource& s, const SampleWalk& walk, int n, uint32_t* dst, SpanOp op)
{
    const bool tint = s.color != 0xFFFFFFFFu;
    // The tint's four channels, widened and repeated for two pixels, in the lane order of the
    // widened texels.
    const __m128i color16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(s.color)), kZero);
    int32_t u = walk.u, v = walk.v;
    int i = 0;
    for (; i + 4 <= n; i += 4, u += 4 * walk.du, v += 4 * walk.dv)
    {
        __m128i px = fetch4(s, u, v, walk.du, walk.dv, color16, tint);
        // Store never loads dst, so it can fill a buffer whose contents are not yet set.
        store(dst + i, op == SpanOp::Store ? px : apply(load(dst + i), px, op));
    }
    if (i < n)
    {
        // Four samples are taken even for a shorter tail. The extra ones are clamped into the
        // texture window like the others, and storePart drops them.
        __m128i px = fetch4(s, u, v, walk.du, walk.dv, color16, tint);
        storePart(dst + i, op == SpanOp::Store ? px : apply(loadPart(dst + i, n - i), px, op), n - i);
    }
}

void overSpan(uint32_t* dst, const uint32_t* src, int n)
{
    int i = 0;
    for (; i + 4 <= n; i += 4)
    {
        __m128i s = load(src + i);
        // The shortcuts act on whole groups of four; a mixed group goes through the full blend,
        // which gives the same result for its opaque and empty pixels.
        if (allOpaque(s))
            store(dst + i, s);
        else if (!allClear(s))
            store(dst + i, over4(load(dst + i), s));
    }
    if (i < n)
        storePart(dst + i, over4(loadPart(dst + i, n - i), loadPart(src + i, n - i)), n - i);
}

// Straight alpha to premultiplied, four pixels.
inline __m128i premultiply4(__m128i s)
{
    // Forces the multiplier of the alpha lanes to 255, so alpha survives while colour is scaled:
    // red 200 with alpha 128 becomes red 100, alpha still 128.
    const __m128i keepAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    __m128i lo = _mm_unpacklo_epi8(s, kZero), hi = _mm_unpackhi_epi8(s, kZero);
    lo = mul255(lo, _mm_or_si128(alphas(lo), keepAlpha));
    hi = mul255(hi, _mm_or_si128(alphas(hi), keepAlpha));
    return _mm_packus_epi16(lo, hi);
}

void overStraightSpan(uint32_t* dst, const uint32_t* src, int n)
{
    int i = 0;
    for (; i + 4 <= n; i += 4)
    {
        __m128i s = load(src + i);
        // At full alpha, straight and premultiplied pixels are the same, so the source is stored
        // as it is.
        if (allOpaque(s))
            store(dst + i, s);
        else if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, _mm_set1_epi32(static_cast<int>(0xFF000000u))),
                                                   kZero)) != 0xFFFF)
            store(dst + i, over4(load(dst + i), premultiply4(s)));
    }
    if (i < n)
        storePart(dst + i, over4(loadPart(dst + i, n - i), premultiply4(loadPart(src + i, n - i))), n - i);
}

void addSpan(uint32_t* dst, const uint32_t* src, int n)
{
    int i = 0;
    // All four channels, alpha included, stop at 255: 200 + 100 gives 255.
    for (; i + 4 <= n; i += 4)
        store(dst + i, _mm_adds_epu8(load(dst + i), load(src + i)));
    if (i < n)
        storePart(dst + i, _mm_adds_epu8(loadPart(dst + i, n - i), loadPart(src + i, n - i)), n - i);
}

void overConstant(uint32_t* dst, uint32_t src, int n)
{
    const __m128i s = _mm_set1_epi32(static_cast<int>(src));
    // src is taken as premultiplied, and its inverse alpha is worked out once for the span. With
    // alpha 64 the factor is 191, so a destination byte of 100 keeps 75 before src is added.
    const __m128i inv = _mm_set1_epi16(static_cast<short>(255 - (src >> 24)));
    auto blend = [&](__m128i d) {
        return _mm_adds_epu8(s, _mm_packus_epi16(mul255(_mm_unpacklo_epi8(d, kZero), inv),
                                                 mul255(_mm_unpackhi_epi8(d, kZero), inv)));
    };
    int i = 0;
    for (; i + 4 <= n; i += 4)
        store(dst + i, blend(load(dst + i)));
    if (i < n)
        storePart(dst + i, blend(loadPart(dst + i, n - i)), n - i);
}

void addConstant(uint32_t* dst, uint32_t src, int n)
{
    const __m128i s = _mm_set1_epi32(static_cast<int>(src));
    int i = 0;
    for (; i + 4 <= n; i += 4)
        store(dst + i, _mm_adds_epu8(load(dst + i), s));
    if (i < n)
        storePart(dst + i, _mm_adds_epu8(loadPart(dst + i, n - i), s), n - i);
}

// The entries are positional, so their order must follow the members of Kernels.
const Kernels kSse2{"sse2", texturedSpan, overSpan, overStraightSpan, addSpan, overConstant, addConstant};

} // namespace

const Kernels& sse2Kernels() { return kSse2; }

const Kernels& kernels()
{
    // The choice is made on the first call and kept for the life of the process; a null AVX2 set
    // falls back to this one.
    static const Kernels* chosen = avx2Kernels() ? avx2Kernels() : &kSse2;
    return *chosen;
}

} // namespace engine::render
