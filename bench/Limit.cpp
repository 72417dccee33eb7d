/*
 * Measures a lower bound of blending work: the constructor turns the stress sprites into a list of
 * horizontal spans, and `draw` clears the frame and blends the spans in that order. All geometry,
 * clipping and premultiplying happens once, up front, so a draw is left with memory traffic and
 * arithmetic. The spans hold raw pointers into `_frame` and `_sheet`, so neither vector may be
 * resized after construction.
 */
#include "Limit.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>

namespace bench
{

namespace
{

// Only this function is compiled for AVX2, so it may be called only after `usesAvx2` has said yes.
__attribute__((target("avx2"))) void blendAvx2(uint32_t* dst, const uint32_t* src, int n)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i ones = _mm256_set1_epi32(-1);
    const __m256i half = _mm256_set1_epi16(128);
    // Copies each pixel's alpha byte (3, 7, 11, 15 of a lane) over its four channels.
    const __m256i alphas = _mm256_set_epi8(15, 15, 15, 15, 11, 11, 11, 11, 7, 7, 7, 7, 3, 3, 3, 3, 15, 15, 15, 15,
                                           11, 11, 11, 11, 7, 7, 7, 7, 3, 3, 3, 3);
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        // Flipping all bits gives 255 minus each byte, so this is the inverse alpha for every
        // channel.
        __m256i inv = _mm256_shuffle_epi8(_mm256_xor_si256(s, ones), alphas);
        __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(inv, zero)), half);
        __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(inv, zero)), half);
        // Rounded division by 255 without dividing: 200 * 127 + 128 = 25528, plus its high byte 99
        // is 25627, and the shift gives 100. The largest sum, 65407, still fits 16 unsigned bits.
        lo = _mm256_srli_epi16(_mm256_add_epi16(lo, _mm256_srli_epi16(lo, 8)), 8);
        hi = _mm256_srli_epi16(_mm256_add_epi16(hi, _mm256_srli_epi16(hi, 8)), 8);
        // Unpacking and packing both work within 128-bit lanes, so the pixels return in their
        // original order.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_adds_epu8(s, _mm256_packus_epi16(lo, hi)));
    }
    for (; i < n; ++i)
    {
        uint32_t s = src[i], d = dst[i], a = 255 - (s >> 24), out = 0;
        for (int k = 0; k < 32; k += 8)
        {
            uint32_t t = ((d >> k) & 0xFF) * a + 128;
            out |= std::min(255u, ((s >> k) & 0xFF) + ((t + (t >> 8)) >> 8)) << k;
        }
        dst[i] = out;
    }
}

void blendSse2(uint32_t* dst, const uint32_t* src, int n)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi32(-1);
    const __m128i half = _mm_set1_epi16(128);
    int i = 0;
    for (; i + 4 <= n; i += 4)
    {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i inv = _mm_xor_si128(s, ones);
        // SSE2 has no byte shuffle, so alpha is spread after widening: 0xFF picks word 3 of each
        // pixel for all four words.
        __m128i il = _mm_shufflehi_epi16(_mm_shufflelo_epi16(_mm_unpacklo_epi8(inv, zero), 0xFF), 0xFF);
        __m128i ih = _mm_shufflehi_epi16(_mm_shufflelo_epi16(_mm_unpackhi_epi8(inv, zero), 0xFF), 0xFF);
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), il), half);
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), ih), half);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_adds_epu8(s, _mm_packus_epi16(lo, hi)));
    }
    for (; i < n; ++i)
        dst[i] = src[i];
}

} // namespace

Limit::Limit(const StressFrame& frame) : _frame(static_cast<size_t>(kWidth) * kHeight, 0xFF000000u)
{
    const Picture& p = frame.sheet;
    _sheet.resize(static_cast<size_t>(p.width) * p.height);
    for (size_t i = 0; i < _sheet.size(); ++i)
    {
        const uint8_t* c = p.rgba.data() + i * 4;
        // Premultiplies with rounding: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
        auto pre = [&](uint8_t v) { return static_cast<uint32_t>((v * c[3] + 127) / 255); };
        _sheet[i] = pre(c[0]) | pre(c[1]) << 8 | pre(c[2]) << 16 | static_cast<uint32_t>(c[3]) << 24;
    }
    // Each sprite as an upright square of its scaled size, its rows taken from its cell (wrapping around).
    for (const SpriteInstance& s : frame.sprites)
    {
        const Cell& cell = frame.cells[static_cast<size_t>(s.cell)];
        int side = static_cast<int>(std::lround(cell.w * s.scale));
        int x0 = static_cast<int>(std::lround(s.x - side / 2.0f));
        // Flips y-up to rows from the top. At scale 1.5 a 48-texel cell has side 72, so a centre
        // at y = 700 starts at row 64.
        int y0 = static_cast<int>(std::lround(kHeight - s.y - side / 2.0f));
        int xa = std::max(0, x0), xb = std::min(kWidth, x0 + side);
        for (int y = std::max(0, y0); y < std::min(kHeight, y0 + side); ++y)
        {
            const uint32_t* row = _sheet.data() + static_cast<size_t>(cell.y + (y - y0) % cell.h) * p.width + cell.x;
            // A 72-pixel row becomes spans of 48 and 24, both read from the start of the cell's
            // row.
            for (int x = xa; x < xb; x += cell.w)
            {
                int n = std::min(cell.w, xb - x);
                _spans.push_back({_frame.data() + static_cast<size_t>(y) * kWidth + x, row, n});
                _pixels += n;
            }
        }
    }
}

bool Limit::usesAvx2() const { return __builtin_cpu_supports("avx2"); }

void Limit::draw()
{
    // Spans blend onto what is there, so each draw starts again from opaque black.
    std::fill(_frame.begin(), _frame.end(), 0xFF000000u);
    if (usesAvx2())
        for (const Span& s : _spans)
            blendAvx2(s.dst, s.src, s.count);
    else
        for (const Span& s : _spans)
            blendSse2(s.dst, s.src, s.count);
}

} // namespace bench
