// The game's named programs: brightness, darkness and the globe lens.
#include "engine/GLProgram.h"

#include "render/Pixel.h"

#include <algorithm>
#include <cmath>

namespace engine::programs
{

namespace
{

inline int clampByte(int v) { return std::clamp(v, 0, 255); }

void brightness(uint32_t* c, int n, const float* u)
{
    // rgb * f_bright in 8.8 fixed point; alpha untouched.
    const int m = static_cast<int>(std::lround(std::clamp(u[0], -256.0f, 256.0f) * 256.0f));
    for (int i = 0; i < n; ++i)
    {
        uint32_t p = c[i];
        int r = clampByte((static_cast<int>(p & 0xFF) * m + 128) >> 8);
        int g = clampByte((static_cast<int>((p >> 8) & 0xFF) * m + 128) >> 8);
        int b = clampByte((static_cast<int>((p >> 16) & 0xFF) * m + 128) >> 8);
        c[i] = render::pack(r, g, b, p >> 24);
    }
}

void darkness(uint32_t* c, int n, const float* u)
{
    // (c + f_value) * f_light where red or green is below full, c * f_light elsewhere; bytes in, bytes out.
    const int add = static_cast<int>(std::lround(std::clamp(u[0], -2.0f, 2.0f) * 255.0f));
    const int mul = static_cast<int>(std::lround(std::clamp(u[1], -64.0f, 64.0f) * 256.0f));
    for (int i = 0; i < n; ++i)
    {
        uint32_t p = c[i];
        int r = static_cast<int>(p & 0xFF), g = static_cast<int>((p >> 8) & 0xFF);
        int b = static_cast<int>((p >> 16) & 0xFF);
        int k = (r < 255 || g < 255) ? add : 0;
        r = clampByte(((r + k) * mul + 128) >> 8);
        g = clampByte(((g + k) * mul + 128) >> 8);
        b = clampByte(((b + k) * mul + 128) >> 8);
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
    Vec2 coord{(in.texCoord.x * rectSize.x - origin.x) / size.x, (in.texCoord.y * rectSize.y - origin.y) / size.y};
    Vec2 pos = coord - Vec2(0.5f, 0.5f);
    float aspect = size.x / size.y;
    float dd = (pos.x * aspect) * (pos.x * aspect) + pos.y * pos.y;
    if (dd > radiusPow)
        return {0, 0, 0, 0};
    float aperture = 0.5f * size.y;
    float half = 0.5f * aperture * pi / 180.0f;
    float m = std::sin(half);
    float d = (pos * m).length();
    // A radius above the lens's own (0.25) would take the root of a negative number: the rim is flat instead.
    float z = std::sqrt(std::max(0.0f, 0.25f - dd));
    float r = std::atan2(d, z) / pi;
    float phi = std::atan2(pos.y, pos.x);
    coord = {r * std::cos(phi) + 0.5f, r * std::sin(phi) + 0.5f};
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
    Color4F t = in.sample({(coord.x * size.x + origin.x) / rectSize.x, (coord.y * size.y + origin.y) / rectSize.y});
    return {shade.r * vc.r * t.r, shade.g * vc.g * t.g, shade.b * vc.b * t.b, shade.a * vc.a * t.a};
}

} // namespace

GLProgram* createBrightness() { return GLProgram::createWithColorFunction({{"f_bright", 1}}, brightness); }

GLProgram* createDarkness()
{
    return GLProgram::createWithColorFunction({{"f_value", 1}, {"f_light", 1}}, darkness);
}

GLProgram* createGlobe()
{
    return GLProgram::createWithFragmentFunction(
        {{"u_size", 2}, {"u_time", 1}, {"u_radius_pow", 1}, {"u_rect_origin", 2}, {"u_rect_size", 2}}, globe);
}

} // namespace engine::programs
