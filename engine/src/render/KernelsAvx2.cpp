// The AVX2 loops: eight pixels a step, texels fetched by gathers. Only called where the processor has AVX2;
// the functions carry the instruction set themselves so that nothing else in the program is built for it.
#include "render/Kernels.h"

#include <immintrin.h>

namespace engine::render
{

namespace
{

#define HF_AVX2 __attribute__((target("avx2"), always_inline)) inline

HF_AVX2 __m256i mul255(__m256i x, __m256i m)
{
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, m), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// Each pixel's alpha byte in all four of its bytes.
HF_AVX2 __m256i alphaBytes(__m256i p)
{
    const __m256i spread = _mm256_setr_epi8(3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15, 3, 3, 3, 3, 7, 7,
                                            7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    return _mm256_shuffle_epi8(p, spread);
}

HF_AVX2 __m256i over8(__m256i d, __m256i s)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i inv = alphaBytes(_mm256_xor_si256(s, _mm256_set1_epi32(-1)));
    __m256i lo = mul255(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(inv, zero));
    __m256i hi = mul255(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(inv, zero));
    return _mm256_adds_epu8(s, _mm256_packus_epi16(lo, hi));
}

HF_AVX2 bool allOpaque(__m256i s)
{
    const __m256i a = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    return _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, a), a)) == -1;
}

HF_AVX2 bool allClear(__m256i s) { return _mm256_testz_si256(s, s); }

HF_AVX2 __m256i load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
HF_AVX2 void store(uint32_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
// Lanes below n, for partial loads and stores.
HF_AVX2 __m256i laneMask(int n)
{
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}
HF_AVX2 __m256i loadPart(const uint32_t* p, __m256i mask)
{
    return _mm256_maskload_epi32(reinterpret_cast<const int*>(p), mask);
}
HF_AVX2 void storePart(uint32_t* p, __m256i v, __m256i mask)
{
    _mm256_maskstore_epi32(reinterpret_cast<int*>(p), mask, v);
}

HF_AVX2 __m256i apply(__m256i d, __m256i s, SpanOp op)
{
    switch (op)
    {
    case SpanOp::Store:
        return s;
    case SpanOp::Over:
        if (allOpaque(s))
            return s;
        if (allClear(s))
            return d;
        return over8(d, s);
    case SpanOp::Add:
        return _mm256_adds_epu8(d, s);
    }
    return s;
}

HF_AVX2 __m256i clampLanes(__m256i v, __m256i lo, __m256i hi) { return _mm256_min_epi32(_mm256_max_epi32(v, lo), hi); }

// Bilinear weights are 6-bit fractions (0..64): the vertical step then runs on bytes (maddubs, whose signed
// weights reach 64), the horizontal one on 16-bit columns (madd). The same arithmetic as sampleTexel.
constexpr int kWeightShift = 10; // 16.16 fraction to 6 bits

// Four samples' texels as [a.left b.left a.right b.right] per 128-bit half (samples 0, 1 | 4, 5 or 2, 3 | 6, 7),
// above and below, blended vertically by fy and horizontally by fx: 16-bit colours, four lanes a sample.
HF_AVX2 __m256i bilinearHalf(__m256i top, __m256i bottom, __m256i wy, __m256i wx0, __m256i wx1)
{
    // Columns: top * (64 - fy) + bottom * fy, left texels and right texels apart.
    const __m256i left = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(top, bottom), wy);
    const __m256i right = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(top, bottom), wy);
    // Rows: left * (64 - fx) + right * fx, then back to bytes with rounding.
    const __m256i round = _mm256_set1_epi32(2048);
    __m256i a = _mm256_madd_epi16(_mm256_unpacklo_epi16(left, right), wx0);
    __m256i b = _mm256_madd_epi16(_mm256_unpackhi_epi16(left, right), wx1);
    a = _mm256_srli_epi32(_mm256_add_epi32(a, round), 12);
    b = _mm256_srli_epi32(_mm256_add_epi32(b, round), 12);
    return _mm256_packus_epi32(a, b);
}

// The texel pairs (left, right) at t + at[a], at[b], at[c], at[d] as [a.left b.left a.right b.right] in the low
// half and the same of c and d in the high half.
HF_AVX2 __m256i pairs(const uint32_t* t, const int* at, int a, int b, int c, int d)
{
    auto half = [](const uint32_t* p, const uint32_t* q) {
        __m128i lo = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
        return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(lo), reinterpret_cast<const double*>(q)));
    };
    __m256i v = _mm256_inserti128_si256(_mm256_castsi128_si256(half(t + at[a], t + at[b])), half(t + at[c], t + at[d]), 1);
    return _mm256_shuffle_epi32(v, _MM_SHUFFLE(3, 1, 2, 0));
}

__attribute__((target("avx2"))) void texturedSpan(const TexelSource& s, const SampleWalk& walk, int n, uint32_t* dst,
                                                  SpanOp op)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i step = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(walk.u), _mm256_mullo_epi32(step, _mm256_set1_epi32(walk.du)));
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(walk.v), _mm256_mullo_epi32(step, _mm256_set1_epi32(walk.dv)));
    const __m256i du8 = _mm256_set1_epi32(walk.du * 8), dv8 = _mm256_set1_epi32(walk.dv * 8);
    const __m256i x0 = _mm256_set1_epi32(s.clampX0), x1 = _mm256_set1_epi32(s.clampX1);
    const __m256i y0 = _mm256_set1_epi32(s.clampY0), y1 = _mm256_set1_epi32(s.clampY1);
    // The last column and row a pair may start at.
    const __m256i xr = _mm256_set1_epi32(s.clampX1 - 1), yb = _mm256_set1_epi32(s.clampY1 - 1);
    const __m256i width = _mm256_set1_epi32(s.width);
    const bool pairsFit = s.clampX1 > s.clampX0 && s.clampY1 > s.clampY0;
    const bool tint = s.color != 0xFFFFFFFFu;
    const __m256i color16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(s.color)), zero);
    const uint32_t* texels = s.texels;
    const size_t rowStep = static_cast<size_t>(s.width);

    for (int i = 0; i < n; i += 8, u = _mm256_add_epi32(u, du8), v = _mm256_add_epi32(v, dv8))
    {
        const __m256i ui = _mm256_srai_epi32(u, 16), vi = _mm256_srai_epi32(v, 16);
        __m256i px;
        if (!s.smooth)
        {
            __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(clampLanes(vi, y0, y1), width), clampLanes(ui, x0, x1));
            px = _mm256_i32gather_epi32(reinterpret_cast<const int*>(texels), index, 4);
            if (tint)
                px = _mm256_packus_epi16(mul255(_mm256_unpacklo_epi8(px, zero), color16),
                                         mul255(_mm256_unpackhi_epi8(px, zero), color16));
        }
        else
        {
            const __m256i sixtyFour = _mm256_set1_epi32(64);
            __m256i fx = _mm256_srli_epi32(_mm256_slli_epi32(u, 16), 16 + kWeightShift);
            __m256i fy = _mm256_srli_epi32(_mm256_slli_epi32(v, 16), 16 + kWeightShift);
            __m256i topA, bottomA, topB, bottomB;
            if (pairsFit)
            {
                // Each sample's left and right texels sit side by side: two 8-byte loads a sample (above and
                // below). A sample past an edge of the bounds takes the pair at that edge with all its weight
                // on the edge texel, which is what clamping both texels gives.
                const __m256i pastRight = _mm256_cmpgt_epi32(ui, xr), beforeLeft = _mm256_cmpgt_epi32(x0, ui);
                const __m256i pastBottom = _mm256_cmpgt_epi32(vi, yb), beforeTop = _mm256_cmpgt_epi32(y0, vi);
                fx = _mm256_andnot_si256(beforeLeft, _mm256_blendv_epi8(fx, sixtyFour, pastRight));
                fy = _mm256_andnot_si256(beforeTop, _mm256_blendv_epi8(fy, sixtyFour, pastBottom));
                alignas(32) int at[8];
                _mm256_store_si256(reinterpret_cast<__m256i*>(at),
                                   _mm256_add_epi32(_mm256_mullo_epi32(clampLanes(vi, y0, yb), width),
                                                    clampLanes(ui, x0, xr)));
                // Read the offsets back as integers: cheaper than taking them out of the vector lane by lane.
                asm("" : : "m"(at) : "memory");
                topA = pairs(texels, at, 0, 1, 4, 5);
                bottomA = pairs(texels + rowStep, at, 0, 1, 4, 5);
                topB = pairs(texels, at, 2, 3, 6, 7);
                bottomB = pairs(texels + rowStep, at, 2, 3, 6, 7);
            }
            else
            {
                // Bounds one texel wide or high: four gathers of clamped texels.
                const int* t = reinterpret_cast<const int*>(texels);
                const __m256i one = _mm256_set1_epi32(1);
                const __m256i left = clampLanes(ui, x0, x1), right = clampLanes(_mm256_add_epi32(ui, one), x0, x1);
                const __m256i top = _mm256_mullo_epi32(clampLanes(vi, y0, y1), width);
                const __m256i bottom = _mm256_mullo_epi32(clampLanes(_mm256_add_epi32(vi, one), y0, y1), width);
                const __m256i tl = _mm256_i32gather_epi32(t, _mm256_add_epi32(top, left), 4);
                const __m256i tr = _mm256_i32gather_epi32(t, _mm256_add_epi32(top, right), 4);
                const __m256i bl = _mm256_i32gather_epi32(t, _mm256_add_epi32(bottom, left), 4);
                const __m256i br = _mm256_i32gather_epi32(t, _mm256_add_epi32(bottom, right), 4);
                topA = _mm256_unpacklo_epi64(tl, tr);
                topB = _mm256_unpackhi_epi64(tl, tr);
                bottomA = _mm256_unpacklo_epi64(bl, br);
                bottomB = _mm256_unpackhi_epi64(bl, br);
            }
            // Vertical weights as byte pairs (64 - fy, fy) in each 16-bit lane of a sample; horizontal ones as
            // 16-bit pairs (64 - fx, fx) in each 32-bit lane.
            const __m256i wy = _mm256_or_si256(_mm256_sub_epi32(sixtyFour, fy), _mm256_slli_epi32(fy, 8));
            const __m256i wx = _mm256_or_si256(_mm256_sub_epi32(sixtyFour, fx), _mm256_slli_epi32(fx, 16));
            __m256i wyA = _mm256_shuffle_epi32(wy, _MM_SHUFFLE(1, 1, 0, 0));
            __m256i wyB = _mm256_shuffle_epi32(wy, _MM_SHUFFLE(3, 3, 2, 2));
            wyA = _mm256_or_si256(wyA, _mm256_slli_epi32(wyA, 16));
            wyB = _mm256_or_si256(wyB, _mm256_slli_epi32(wyB, 16));
            __m256i lo = bilinearHalf(topA, bottomA, wyA, _mm256_shuffle_epi32(wx, _MM_SHUFFLE(0, 0, 0, 0)),
                                      _mm256_shuffle_epi32(wx, _MM_SHUFFLE(1, 1, 1, 1)));
            __m256i hi = bilinearHalf(topB, bottomB, wyB, _mm256_shuffle_epi32(wx, _MM_SHUFFLE(2, 2, 2, 2)),
                                      _mm256_shuffle_epi32(wx, _MM_SHUFFLE(3, 3, 3, 3)));
            if (tint)
            {
                lo = mul255(lo, color16);
                hi = mul255(hi, color16);
            }
            px = _mm256_packus_epi16(lo, hi);
        }
        if (n - i >= 8)
            store(dst + i, op == SpanOp::Store ? px : apply(load(dst + i), px, op));
        else
        {
            const __m256i mask = laneMask(n - i);
            storePart(dst + i, op == SpanOp::Store ? px : apply(loadPart(dst + i, mask), px, op), mask);
        }
    }
}

__attribute__((target("avx2"))) void overSpan(uint32_t* dst, const uint32_t* src, int n)
{
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        __m256i s = load(src + i);
        if (allOpaque(s))
            store(dst + i, s);
        else if (!allClear(s))
            store(dst + i, over8(load(dst + i), s));
    }
    if (i < n)
    {
        const __m256i mask = laneMask(n - i);
        storePart(dst + i, over8(loadPart(dst + i, mask), loadPart(src + i, mask)), mask);
    }
}

HF_AVX2 __m256i premultiply8(__m256i s)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i keepAlpha = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    const __m256i a = alphaBytes(s);
    __m256i lo = mul255(_mm256_unpacklo_epi8(s, zero), _mm256_or_si256(_mm256_unpacklo_epi8(a, zero), keepAlpha));
    __m256i hi = mul255(_mm256_unpackhi_epi8(s, zero), _mm256_or_si256(_mm256_unpackhi_epi8(a, zero), keepAlpha));
    return _mm256_packus_epi16(lo, hi);
}

__attribute__((target("avx2"))) void overStraightSpan(uint32_t* dst, const uint32_t* src, int n)
{
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        __m256i s = load(src + i);
        if (allOpaque(s))
            store(dst + i, s);
        else if (!_mm256_testz_si256(s, alpha))
            store(dst + i, over8(load(dst + i), premultiply8(s)));
    }
    if (i < n)
    {
        const __m256i mask = laneMask(n - i);
        storePart(dst + i, over8(loadPart(dst + i, mask), premultiply8(loadPart(src + i, mask))), mask);
    }
}

__attribute__((target("avx2"))) void addSpan(uint32_t* dst, const uint32_t* src, int n)
{
    int i = 0;
    for (; i + 8 <= n; i += 8)
        store(dst + i, _mm256_adds_epu8(load(dst + i), load(src + i)));
    if (i < n)
    {
        const __m256i mask = laneMask(n - i);
        storePart(dst + i, _mm256_adds_epu8(loadPart(dst + i, mask), loadPart(src + i, mask)), mask);
    }
}

__attribute__((target("avx2"))) void overConstant(uint32_t* dst, uint32_t src, int n)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i s = _mm256_set1_epi32(static_cast<int>(src));
    const __m256i inv = _mm256_set1_epi16(static_cast<short>(255 - (src >> 24)));
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        __m256i d = load(dst + i);
        store(dst + i, _mm256_adds_epu8(s, _mm256_packus_epi16(mul255(_mm256_unpacklo_epi8(d, zero), inv),
                                                               mul255(_mm256_unpackhi_epi8(d, zero), inv))));
    }
    if (i < n)
    {
        const __m256i mask = laneMask(n - i);
        __m256i d = loadPart(dst + i, mask);
        storePart(dst + i,
                  _mm256_adds_epu8(s, _mm256_packus_epi16(mul255(_mm256_unpacklo_epi8(d, zero), inv),
                                                          mul255(_mm256_unpackhi_epi8(d, zero), inv))),
                  mask);
    }
}

__attribute__((target("avx2"))) void addConstant(uint32_t* dst, uint32_t src, int n)
{
    const __m256i s = _mm256_set1_epi32(static_cast<int>(src));
    int i = 0;
    for (; i + 8 <= n; i += 8)
        store(dst + i, _mm256_adds_epu8(load(dst + i), s));
    if (i < n)
    {
        const __m256i mask = laneMask(n - i);
        storePart(dst + i, _mm256_adds_epu8(loadPart(dst + i, mask), s), mask);
    }
}

const Kernels kAvx2{"avx2", texturedSpan, overSpan, overStraightSpan, addSpan, overConstant, addConstant};

} // namespace

const Kernels* avx2Kernels()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has ? &kAvx2 : nullptr;
}

} // namespace engine::render
