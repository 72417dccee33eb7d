// Writing 16-bit PCM WAV files, for listening to what the synthesisers make.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audiotools
{

/// Writes interleaved 16-bit samples as a RIFF WAV file; false when the file cannot be written.
bool writeWav(const std::string& path, const std::vector<int16_t>& samples, int channels, int sampleRate);

} // namespace audiotools
