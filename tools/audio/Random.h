// A small seeded generator for the synthesisers: the same seed gives the same sequence on every machine.
#pragma once

#include <cstdint>

namespace audiotools
{

/// xorshift32 with a seed scrambler; never yields a zero state.
class Random
{
public:
    /// Starts the sequence of `seed` (any value, 0 included).
    explicit Random(uint32_t seed)
    {
        state_ = seed * 2654435761u + 0x9e3779b9u;
        if (state_ == 0)
            state_ = 0x1234567u;
        for (int i = 0; i < 4; ++i)
            next();
    }

    /// The next 32 random bits.
    uint32_t next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

    /// A float uniform in [0, 1).
    float uniform() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }

    /// A float uniform in [-1, 1).
    float bipolar() { return uniform() * 2.0f - 1.0f; }

private:
    uint32_t state_ = 1;
};

} // namespace audiotools
