// The effect synthesiser: turns SfxParams into mono samples, loops included.
#pragma once

#include "BankFormat.h"
#include "SfxParams.h"

#include <cstdint>
#include <string>
#include <vector>

namespace audiotools
{

/// Output rate of every effect.
constexpr int kSfxSampleRate = 44100;

/// A rendered effect: mono samples in [-1, 1] and the loop region (both 0 for a one-shot effect).
struct SfxResult
{
    std::vector<float> samples;
    uint32_t loopStart = 0;
    uint32_t loopEnd = 0;
};

/// Renders one layer for `frames` frames from its own start (the layer's `delay` is not applied here);
/// `seed` drives its noise. Deterministic: the same layer and seed give the same samples.
std::vector<float> renderSfxLayer(const SfxLayer& layer, uint32_t seed, size_t frames);

/// Renders the whole effect: mixes the layers, turns a looping effect into a seamless loop covering the whole
/// result, and scales the mix to the effect's peak. Returns false when the result would be empty or silent.
bool synthesizeSfx(const SfxParams& params, SfxResult& out);

/// Converts a rendered effect to a bank entry (16-bit, 44.1 kHz mono, rounded and clamped).
BankSound toBankSound(const std::string& name, const SfxResult& result);

} // namespace audiotools
