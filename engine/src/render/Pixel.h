// Packed RGBA8 pixel arithmetic (bytes R, G, B, A in memory; two 8-bit lanes per 32-bit word at a time).
#pragma once

#include "engine/Types.h"

#include <algorithm>
#include <cstdint>

namespace engine::render
{

constexpr uint32_t kLanes = 0x00FF00FFu;

/// Packs a colour into the memory order R, G, B, A (little-endian word).
constexpr uint32_t pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a)
{
    return r | g << 8 | b << 16 | a << 24;
}
constexpr uint32_t pack(Color4B c) { return pack(c.r, c.g, c.b, c.a); }
constexpr Color4B unpack(uint32_t p)
{
    return {static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p >> 16),
            static_cast<uint8_t>(p >> 24)};
}
constexpr uint32_t alphaOf(uint32_t p) { return p >> 24; }

/// x * m / 255, rounded, for a byte x and m in 0..255.
constexpr uint32_t mul255(uint32_t x, uint32_t m)
{
    uint32_t t = x * m + 128;
    return (t + (t >> 8)) >> 8;
}

/// Both lanes of `lanes` (each 0..255) times m / 255, rounded.
inline uint32_t mulLanes(uint32_t lanes, uint32_t m)
{
    uint32_t t = lanes * m + 0x00800080u;
    return ((t + ((t >> 8) & kLanes)) >> 8) & kLanes;
}

/// Every channel of p times m / 255.
inline uint32_t scale(uint32_t p, uint32_t m)
{
    return mulLanes(p & kLanes, m) | mulLanes((p >> 8) & kLanes, m) << 8;
}

/// Channel-wise sum clamped at 255.
inline uint32_t addSaturate(uint32_t a, uint32_t b)
{
    uint32_t rb = (a & kLanes) + (b & kLanes);
    uint32_t ag = ((a >> 8) & kLanes) + ((b >> 8) & kLanes);
    rb |= 0x01000100u - ((rb >> 8) & 0x00010001u);
    ag |= 0x01000100u - ((ag >> 8) & 0x00010001u);
    return (rb & kLanes) | (ag & kLanes) << 8;
}

/// Channel-wise product of two colours (each / 255).
inline uint32_t modulate(uint32_t p, uint32_t c)
{
    return pack(mul255(p & 0xFF, c & 0xFF), mul255((p >> 8) & 0xFF, (c >> 8) & 0xFF),
                mul255((p >> 16) & 0xFF, (c >> 16) & 0xFF), mul255(p >> 24, c >> 24));
}

/// Straight alpha to premultiplied.
inline uint32_t premultiply(uint32_t p)
{
    uint32_t a = p >> 24;
    return (scale(p, a) & 0x00FFFFFFu) | (a << 24);
}

/// Linear blend of two pixels by f / 256 (f in 0..256) towards b.
inline uint32_t lerp(uint32_t a, uint32_t b, uint32_t f)
{
    uint32_t g = 256 - f;
    uint32_t rb = ((a & kLanes) * g + (b & kLanes) * f) >> 8;
    uint32_t ag = ((a >> 8) & kLanes) * g + ((b >> 8) & kLanes) * f;
    return (rb & kLanes) | (ag & ~kLanes);
}

/// 0..1 float to a byte, clamped and rounded.
inline uint32_t toByte(float v)
{
    if (!(v > 0.0f)) // also not-a-number
        return 0;
    return v >= 1.0f ? 255u : static_cast<uint32_t>(v * 255.0f + 0.5f);
}

inline Color4F toColor4F(uint32_t p)
{
    constexpr float k = 1.0f / 255.0f;
    return {(p & 0xFF) * k, ((p >> 8) & 0xFF) * k, ((p >> 16) & 0xFF) * k, (p >> 24) * k};
}

inline uint32_t fromColor4F(const Color4F& c) { return pack(toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)); }

} // namespace engine::render
