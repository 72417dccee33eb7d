// Decodes an Ogg Vorbis file, piece by piece, into a stream buffer; used by the sound kit on the main thread.
#pragma once

#include "platform/VoiceMixer.h"

#include <memory>
#include <string>
#include <vector>

namespace platform
{

/// One open Ogg Vorbis file. `fill` decodes more samples into a stream buffer, honouring the loop count, and
/// marks the buffer finished at the end of the last pass or at the first unrecoverable decode error.
class OggStreamDecoder
{
public:
    /// Opens and checks the file; null when it cannot be read or is not Ogg Vorbis.
    static std::unique_ptr<OggStreamDecoder> open(const std::string& path);
    ~OggStreamDecoder();

    OggStreamDecoder(const OggStreamDecoder&) = delete;
    OggStreamDecoder& operator=(const OggStreamDecoder&) = delete;

    int getChannels() const { return m_channels; }
    uint32_t getSampleRate() const { return m_sampleRate; }
    /// Frames of one pass; 0 when unknown.
    long long getFrameCount() const { return m_frames; }

    /// Further passes after the current one: -1 endless, 0 none.
    void setLoopsLeft(int loops) { m_loopsLeft = loops; }
    /// Decodes until the buffer has no room for another chunk, at most `maxFrames` frames, or the end.
    /// Returns the frames pushed.
    size_t fill(StreamBuffer& buffer, size_t maxFrames);
    /// Back to the first frame, not finished; false when the file cannot seek.
    bool rewind();
    bool isFinished() const { return m_finished; }
    /// True when the last `fill` stopped at the end of the file (not at a decode error).
    bool endedAtEof() const { return m_atEof; }

private:
    OggStreamDecoder() = default;

    struct File;
    std::unique_ptr<File> m_file;
    int m_channels = 0;
    uint32_t m_sampleRate = 0;
    long long m_frames = 0;
    int m_loopsLeft = 0;
    bool m_finished = false;
    bool m_atEof = false;
    std::vector<float> m_interleaved; // one chunk of decoded frames, channel by channel
};

} // namespace platform
