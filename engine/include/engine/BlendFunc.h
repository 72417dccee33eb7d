// Blend factors named as OpenGL names them, and the source/destination pair a drawable blends with.
#pragma once

#include <cstdint>

namespace engine
{

// Blend factor values, equal to the OpenGL enumerants so that numbers written down elsewhere still work.
inline constexpr uint32_t GL_ZERO = 0;
inline constexpr uint32_t GL_ONE = 1;
inline constexpr uint32_t GL_SRC_COLOR = 0x0300;
inline constexpr uint32_t GL_ONE_MINUS_SRC_COLOR = 0x0301;
inline constexpr uint32_t GL_SRC_ALPHA = 0x0302;
inline constexpr uint32_t GL_ONE_MINUS_SRC_ALPHA = 0x0303;
inline constexpr uint32_t GL_DST_ALPHA = 0x0304;
inline constexpr uint32_t GL_ONE_MINUS_DST_ALPHA = 0x0305;
inline constexpr uint32_t GL_DST_COLOR = 0x0306;
inline constexpr uint32_t GL_ONE_MINUS_DST_COLOR = 0x0307;
inline constexpr uint32_t GL_SRC_ALPHA_SATURATE = 0x0308;

/// How a drawn (source) colour combines with the colour already in the target (destination):
/// result = source * src + destination * dst, per channel, clamped to 0..1. Factors are the GL_* values above;
/// an unknown value counts as GL_ZERO.
struct BlendFunc
{
    uint32_t src = GL_ONE;
    uint32_t dst = GL_ONE_MINUS_SRC_ALPHA;

    constexpr bool operator==(const BlendFunc&) const = default;

    /// Copies the source: ONE, ZERO.
    static const BlendFunc DISABLE;
    /// Normal blending of premultiplied colours (textures, render textures): ONE, ONE_MINUS_SRC_ALPHA.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    /// Normal blending of straight colours: SRC_ALPHA, ONE_MINUS_SRC_ALPHA.
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    /// Additive blending of straight colours: SRC_ALPHA, ONE.
    static const BlendFunc ADDITIVE;
};
inline constexpr BlendFunc BlendFunc::DISABLE{GL_ONE, GL_ZERO};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{GL_SRC_ALPHA, GL_ONE};

} // namespace engine
