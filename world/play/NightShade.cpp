#include "NightShade.h"

#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace NightShade
{

namespace
{

inline uint32_t channel(int v)
{
    return static_cast<uint32_t>(std::clamp(v, 0, 255));
}

} // namespace

void shade(const uint32_t* in, uint32_t* out, int count, const float* uniforms)
{
    // In 8.8 fixed point: out = c * scale >> 8 + offset for the darkened pixels, c * light >> 8 for lights.
    // Both factors stay below 8 so that the vector path's products fit its 16-bit lanes. The lift only ever
    // darkens: the colours are premultiplied, and a positive offset would light up transparent pixels.
    const float value = std::clamp(uniforms[0], -2.0f, 2.0f);
    const float light = std::clamp(uniforms[1], 0.0f, 7.99f);
    const int scale = static_cast<int>(std::lround(std::clamp((1.0f + value) * light, 0.0f, 7.99f) * 256.0f));
    const int offset = static_cast<int>(std::lround(kLift * std::min(value, 0.0f) * 255.0f * light));
    const int lit = static_cast<int>(std::lround(light * 256.0f));
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i redGreen = _mm_set1_epi32(0x0000FFFF);
    const auto lanes = [](int rgb, int alpha)
    {
        return _mm_set_epi16(short(alpha), short(rgb), short(rgb), short(rgb), short(alpha), short(rgb), short(rgb),
                             short(rgb));
    };
    const __m128i scaleDark = lanes(scale << 4, 256 << 4);
    const __m128i scaleLit = lanes(lit << 4, 256 << 4);
    const __m128i offsetDark = lanes(offset, 0);
    for (; i + 4 <= count; i += 4)
    {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        // One 32-bit mask per pixel with red and green both full, widened to the pixel's four 16-bit lanes.
        const __m128i exempt = _mm_cmpeq_epi32(_mm_and_si128(p, redGreen), redGreen);
        const __m128i exemptLo = _mm_unpacklo_epi32(exempt, exempt);
        const __m128i exemptHi = _mm_unpackhi_epi32(exempt, exempt);
        const auto pick = [](__m128i mask, __m128i a, __m128i b)
        { return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b)); };
        // (x << 4) * (m << 4) >> 16 == x * m >> 8
        __m128i lo =
            _mm_mulhi_epi16(_mm_slli_epi16(_mm_unpacklo_epi8(p, zero), 4), pick(exemptLo, scaleLit, scaleDark));
        __m128i hi =
            _mm_mulhi_epi16(_mm_slli_epi16(_mm_unpackhi_epi8(p, zero), 4), pick(exemptHi, scaleLit, scaleDark));
        lo = _mm_add_epi16(lo, _mm_andnot_si128(exemptLo, offsetDark));
        hi = _mm_add_epi16(hi, _mm_andnot_si128(exemptHi, offsetDark));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i)
    {
        const uint32_t p = in[i];
        const int r = static_cast<int>(p & 0xFF), g = static_cast<int>((p >> 8) & 0xFF);
        const int b = static_cast<int>((p >> 16) & 0xFF);
        const bool exempt = r == 255 && g == 255;
        const int m = exempt ? lit : scale;
        const int k = exempt ? 0 : offset;
        out[i] = channel(((r * m) >> 8) + k) | channel(((g * m) >> 8) + k) << 8 | channel(((b * m) >> 8) + k) << 16 |
                 (p & 0xFF000000u);
    }
}

engine::GLProgram* getProgram()
{
    engine::GLProgramCache* cache = engine::GLProgramCache::getInstance();
    if (engine::GLProgram* program = cache->getGLProgram(kProgramName))
        return program;
    cache->addGLProgram(engine::GLProgram::createWithColorFunction({{"f_value", 1}, {"f_light", 1}}, &shade),
                        kProgramName);
    return cache->getGLProgram(kProgramName);
}

} // namespace NightShade
