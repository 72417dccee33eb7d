// The game's named programs: brightness, darkness and the globe lens.
#include "engine/GLProgram.h"

#include "render/Pixel.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::programs
{

namespace
{

inline int clampByte(int v) { return std::clamp(v, 0, 255); }

// The input and output may be the same buffer, as fillTextured passes them, because each pixel is
// read before it is written.
void brightness(const uint32_t* in, uint32_t* c, int n, const float* u)
{
    // rgb * f_bright in 8.8 fixed point; alpha untouched.
    const int m = static_cast<int>(std::lround(std::clamp(u[0], -256.0f, 256.0f) * 256.0f));
    // The clamp keeps m within 65536 either way, so the products fit an int. A factor of 1.5 gives
    // m = 384 and turns 100 into (38400 + 128) >> 8 = 150; a negative factor ends at 0.
    for (int i = 0; i < n; ++i)
    {
        uint32_t p = in[i];
        int r = clampByte((static_cast<int>(p & 0xFF) * m + 128) >> 8);
        int g = clampByte((static_cast<int>((p >> 8) & 0xFF) * m + 128) >> 8);
        int b = clampByte((static_cast<int>((p >> 16) & 0xFF) * m + 128) >> 8);
        c[i] = render::pack(r, g, b, p >> 24);
    }
}

void darkness(const uint32_t* in, uint32_t* c, int n, const float* u)
{
    // (c + f_value) * f_light where red or green is below full, c * f_light elsewhere; bytes in, bytes out.
    // f_light is held in 8.8 fixed point and kept below 8 so the vector path's products fit 16-bit lanes.
    const int add = static_cast<int>(std::lround(std::clamp(u[0], -2.0f, 2.0f) * 255.0f));
    // 7.99 becomes 2045, and 2045 << 4 = 32720 is still within a signed 16-bit lane; a factor of 8
    // would overflow it.
    const int mul = static_cast<int>(std::lround(std::clamp(u[1], -7.99f, 7.99f) * 256.0f));
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i redGreen = _mm_set1_epi32(0x0000FFFF);
    // Arguments run from the highest lane down, so the zeros fall on the two alpha lanes.
    const __m128i addRgb = _mm_set_epi16(0, short(add), short(add), short(add), 0, short(add), short(add), short(add));
    // Alpha's factor is 256, which is 1.0 in 8.8, so alpha passes through unchanged.
    const __m128i mulRgb = _mm_set_epi16(256 << 4, short(mul << 4), short(mul << 4), short(mul << 4), 256 << 4,
                                         short(mul << 4), short(mul << 4), short(mul << 4));
    for (; i + 4 <= n; i += 4)
    {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        // Red and green both full exempt a pixel from the lift: one 32-bit mask per pixel, widened to its four
        // 16-bit lanes.
        __m128i exempt = _mm_cmpeq_epi32(_mm_and_si128(p, redGreen), redGreen);
        __m128i liftLo = _mm_andnot_si128(_mm_unpacklo_epi32(exempt, exempt), addRgb);
        __m128i liftHi = _mm_andnot_si128(_mm_unpackhi_epi32(exempt, exempt), addRgb);
        // The lifted value lies between -510 and 765, so the later shift by 4 stays within a
        // signed lane.
        __m128i lo = _mm_add_epi16(_mm_unpacklo_epi8(p, zero), liftLo);
        __m128i hi = _mm_add_epi16(_mm_unpackhi_epi8(p, zero), liftHi);
        // (x << 4) * (m << 4) >> 16 == x * m >> 8
        lo = _mm_mulhi_epi16(_mm_slli_epi16(lo, 4), mulRgb);
        // With x = 100 and mul = 128: 1600 * 2048 >> 16 = 50.
        hi = _mm_mulhi_epi16(_mm_slli_epi16(hi, 4), mulRgb);
        // The unsigned saturating pack does the work of clampByte, taking negatives to 0 and large
        // values to 255.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(c + i), _mm_packus_epi16(lo, hi));
    }
#endif
    // Finishes the last n % 4 pixels after the vector loop, or does the whole span without SSE2.
    // Both paths must round alike, or a span's tail would differ in shade.
    for (; i < n; ++i)
    {
        uint32_t p = in[i];
        int r = static_cast<int>(p & 0xFF), g = static_cast<int>((p >> 8) & 0xFF);
        int b = static_cast<int>((p >> 16) & 0xFF);
        // Blue plays no part in the test: yellow and white both go without the lift.
        int k = (r < 255 || g < 255) ? add : 0;
        r = clampByte(((r + k) * mul) >> 8);
        g = clampByte(((g + k) * mul) >> 8);
        b = clampByte(((b + k) * mul) >> 8);
        c[i] = render::pack(r, g, b, p >> 24);
    }
}

struct V3
{
    float x, y, z;
};

V3 normalize(V3 v)
{
    float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // The negated test also catches a length that is not a number; either way the result faces the
    // viewer.
    if (!(l > 0))
        return {0, 0, 1};
    return {v.x / l, v.y / l, v.z / l};
}

Color4F globe(const FragmentInput& in, const float* u)
{
    constexpr float pi = 3.1415926535f;
    const Vec2 size{u[0], u[1]};
    const float time = u[2], radiusPow = u[3];
    const Vec2 origin{u[4], u[5]}, rectSize{u[6], u[7]};
    if (size.x == 0 || size.y == 0 || rectSize.x == 0 || rectSize.y == 0)
        return {0, 0, 0, 0};
    // Turns the atlas coordinate into 0..1 across the sprite's own rectangle: 0.5 of a 1024-wide
    // sheet with origin 448 and size 128 gives (512 - 448) / 128 = 0.5.
    Vec2 coord{(in.texCoord.x * rectSize.x - origin.x) / size.x, (in.texCoord.y * rectSize.y - origin.y) / size.y};
    Vec2 pos = coord - Vec2(0.5f, 0.5f);
    float aspect = size.x / size.y;
    float dd = (pos.x * aspect) * (pos.x * aspect) + pos.y * pos.y;
    // dd is a squared distance in units of the sprite's height, so radiusPow is a squared radius;
    // 0.25 just touches the top and bottom edges.
    if (dd > radiusPow)
        return {0, 0, 0, 0};
    float aperture = 0.5f * size.y;
    // Half the height is taken as an angle in degrees, then halved and converted to radians: a
    // height of 180 gives pi / 4.
    float half = 0.5f * aperture * pi / 180.0f;
    float m = std::sin(half);
    float d = (pos * m).length();
    // A radius above the lens's own (0.25) would take the root of a negative number: the rim is flat instead.
    float z = std::sqrt(std::max(0.0f, 0.25f - dd));
    // Neither d nor z is negative, so the angle is at most a quarter turn and r at most 0.5.
    float r = std::atan2(d, z) / pi;
    float phi = std::atan2(pos.y, pos.x);
    coord = {r * std::cos(phi) + 0.5f, r * std::sin(phi) + 0.5f};
    // Time scrolls the image sideways, and the branches below wrap it: 1.25 becomes 0.25, and
    // -0.25 becomes 0.75.
    coord.x += time;
    if (coord.x > 1.0f)
        coord.x -= std::floor(coord.x);
    else if (coord.x < 0.0f)
        coord.x = 1.0f - std::fabs(coord.x);
    V3 normal = normalize({pos.x * aspect, pos.y, 2.0f * z});
    V3 light = normalize({-0.5f, -0.5f, 1.0f});
    float diffuse = std::max(0.0f, normal.x * light.x + normal.y * light.y + normal.z * light.z);
    const Color4F& vc = in.vertexColor;
    Color4F shade{0.5f * (diffuse + vc.r), 0.5f * (diffuse + vc.g), 0.5f * (diffuse + vc.b), 1.0f};
    // Maps the bent coordinate back from the sprite's rectangle to the whole sheet before
    // sampling.
    Color4F t = in.sample({(coord.x * size.x + origin.x) / rectSize.x, (coord.y * size.y + origin.y) / rectSize.y});
    return {shade.r * vc.r * t.r, shade.g * vc.g * t.g, shade.b * vc.b * t.b, shade.a * vc.a * t.a};
}

} // namespace

GLProgram* createBrightness() { return GLProgram::createWithColorFunction({{"f_bright", 1}}, brightness); }

GLProgram* createDarkness()
{
    // The order sets the indices darkness reads: f_value is u[0], f_light is u[1].
    return GLProgram::createWithColorFunction({{"f_value", 1}, {"f_light", 1}}, darkness);
}

GLProgram* createGlobe()
{
    // Sizes and order must match the offsets globe reads: 0, 2, 3, 4 and 6.
    return GLProgram::createWithFragmentFunction(
        {{"u_size", 2}, {"u_time", 1}, {"u_radius_pow", 1}, {"u_rect_origin", 2}, {"u_rect_size", 2}}, globe);
}

} // namespace engine::programs
