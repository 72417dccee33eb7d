// What the machine can do: a plain AVX2 source-over blend of as many pixels as the stress frame blends.
#pragma once

#include "BenchScene.h"

#include <cstdint>
#include <vector>

namespace bench
{

/// Blends each stress sprite's picture cell over a 480 x 800 frame as an upright square of the sprite's size:
/// no sampling, filtering or rotation, only loads, the blend and stores (AVX2 when the processor has it).
class Limit
{
public:
    explicit Limit(const StressFrame& frame);
    void draw();
    /// Pixels blended by one draw.
    long pixels() const { return _pixels; }
    /// True when the AVX2 loop runs (else a plain SSE2 one).
    bool usesAvx2() const;

private:
    struct Span
    {
        uint32_t* dst;
        const uint32_t* src;
        int count;
    };
    std::vector<uint32_t> _frame;
    std::vector<uint32_t> _sheet; // premultiplied
    std::vector<Span> _spans;
    long _pixels = 0;
};

} // namespace bench
