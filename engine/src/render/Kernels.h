// The pixel loops of the rasteriser, in one set per instruction set: SSE2 everywhere, AVX2 where the processor
// has it (chosen once at start-up). Every set gives exactly the same pixels.
#pragma once

#include <cstdint>

namespace engine::render
{

/// The texels a textured span reads from, and how.
struct TexelSource
{
    const uint32_t* texels = nullptr; ///< premultiplied, row after row
    int width = 0;                    ///< texels per row
    int clampX0 = 0, clampY0 = 0, clampX1 = 0, clampY1 = 0; ///< inclusive texel bounds sampling keeps to
    bool smooth = false;              ///< bilinear (else nearest)
    uint32_t color = 0xFFFFFFFFu;     ///< premultiplied colour each texel is multiplied by
};

/// Sample points of a span in 16.16 texel coordinates: pixel i samples (u + i * du, v + i * dv). For bilinear
/// sampling the points are already moved back half a texel, so the integer part is the upper-left texel.
/// Every point of the span and the seven after it must lie within +-2^30 (16.16) so no lane overflows.
struct SampleWalk
{
    int32_t u = 0, v = 0, du = 0, dv = 0;
};

/// What a textured span does with its fragments.
enum class SpanOp
{
    Store, ///< writes them (into a buffer)
    Over,  ///< premultiplied normal blending
    Add,   ///< adds them, saturating
};

/// One instruction set's loops.
struct Kernels
{
    const char* name;
    /// Samples `n` texels along the walk (nearest or bilinear, clamped to the bounds), multiplies them by the
    /// colour and stores, blends or adds them into `dst`.
    void (*texturedSpan)(const TexelSource& source, const SampleWalk& walk, int n, uint32_t* dst, SpanOp op);
    /// Premultiplied `src` over `dst`.
    void (*overSpan)(uint32_t* dst, const uint32_t* src, int n);
    /// Straight-alpha `src` over `dst`.
    void (*overStraightSpan)(uint32_t* dst, const uint32_t* src, int n);
    /// `dst` + `src`, saturating.
    void (*addSpan)(uint32_t* dst, const uint32_t* src, int n);
    /// One premultiplied colour over `n` pixels.
    void (*overConstant)(uint32_t* dst, uint32_t src, int n);
    /// One premultiplied colour added to `n` pixels.
    void (*addConstant)(uint32_t* dst, uint32_t src, int n);
};

/// The fastest set this processor runs.
const Kernels& kernels();
/// The SSE2 set, which every x86-64 processor runs.
const Kernels& sse2Kernels();
/// The AVX2 set, or null when the processor lacks AVX2.
const Kernels* avx2Kernels();

/// One texel sample exactly as the span loops take it (for the rare spans the loops cannot walk).
uint32_t sampleTexel(const TexelSource& source, int64_t u, int64_t v);

} // namespace engine::render
