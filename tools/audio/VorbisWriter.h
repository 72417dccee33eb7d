// Encoding stereo floats to an Ogg Vorbis file with libvorbisenc.
#pragma once

#include <string>
#include <vector>

namespace audiotools
{

/// Encodes interleaved stereo samples at `sampleRate` with VBR `quality` (-0.1 .. 1.0) and writes the Ogg
/// file. `title` goes into the comment header and seeds the stream's serial number, so the same input
/// gives the same bytes. False when the encoder refuses the settings or the file cannot be written.
bool writeOggVorbis(const std::string& path, const std::vector<float>& interleaved, int sampleRate, float quality,
                    const std::string& title);

} // namespace audiotools
