// Renders a Score to 44.1 kHz stereo: synth voices, drum kit, echo and reverb.
#pragma once

#include "Score.h"

#include <vector>

namespace audiotools
{

/// Output rate of the music.
constexpr int kMusicSampleRate = 44100;

/// Renders the score to interleaved stereo floats scaled to the score's peak. A looping score gives exactly
/// the song's length with the tail folded back into its start; otherwise the song plus its tail, ending in
/// silence. Deterministic. Empty when the song has no steps.
std::vector<float> renderScore(const Score& score);

} // namespace audiotools
