// Blending runs of fragment colours into target pixels.
#pragma once

#include "engine/BlendFunc.h"

#include <cstdint>

namespace engine::render
{

/// A blend function resolved to one of the kernels.
struct BlendSetup
{
    enum class Kind
    {
        Over,        // ONE, ONE_MINUS_SRC_ALPHA: fragments are premultiplied
        OverStraight,// SRC_ALPHA, ONE_MINUS_SRC_ALPHA: fragments are straight; premultiplied, then Over
        Add,         // ONE, ONE
        AddStraight, // SRC_ALPHA, ONE
        Copy,        // ONE, ZERO
        Skip,        // ZERO, ONE: nothing changes
        Generic,     // any other pair, or a colour mask
    };
    Kind kind = Kind::Over;
    uint32_t src = GL_ONE;
    uint32_t dst = GL_ONE_MINUS_SRC_ALPHA;
    uint32_t mask = 0xFFFFFFFFu;

    static BlendSetup make(BlendFunc f, uint32_t colorMask);
};

/// Blends `count` fragment colours into `dst`.
void blendSpan(uint32_t* dst, const uint32_t* src, int count, const BlendSetup& blend);
/// Blends one fragment colour over `count` pixels.
void blendConstant(uint32_t* dst, uint32_t src, int count, const BlendSetup& blend);
/// The generic GL blend of one pixel: src * srcFactor + dst * dstFactor per channel, clamped.
uint32_t blendGeneric(uint32_t dst, uint32_t src, uint32_t srcFactor, uint32_t dstFactor);

} // namespace engine::render
