/*
 * Turns an Ogg Vorbis file into interleaved float frames for a StreamBuffer, using libvorbisfile.
 * After open has checked the file, fill is called repeatedly to top up the buffer, and rewind
 * readies a finished decoder for another pass. Loops happen inside fill by seeking to the start,
 * so the reader of the buffer gets one continuous run of samples.
 */
#include "OggStreamDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <vector>

namespace platform
{

struct OggStreamDecoder::File
{
    OggVorbis_File vf{};
    bool open = false;
    // ov_clear belongs only to a file that ov_fopen accepted. The flag is set right after that
    // success, so a later early return in open still closes the file.
    ~File()
    {
        if (open)
            ov_clear(&vf);
    }
};

std::unique_ptr<OggStreamDecoder> OggStreamDecoder::open(const std::string& path)
{
    auto file = std::make_unique<File>();
    if (path.empty() || ov_fopen(path.c_str(), &file->vf) != 0)
        return nullptr;
    file->open = true;
    const vorbis_info* info = ov_info(&file->vf, -1);
    if (!info || info->channels <= 0 || info->rate <= 0)
        return nullptr;
    std::unique_ptr<OggStreamDecoder> decoder(new OggStreamDecoder());
    decoder->m_channels = std::min(info->channels, 2);
    decoder->m_sampleRate = static_cast<uint32_t>(info->rate);
    const ogg_int64_t total = ov_pcm_total(&file->vf, -1);
    decoder->m_frames = total > 0 ? static_cast<long long>(total) : 0;
    decoder->m_file = std::move(file);
    return decoder;
}

OggStreamDecoder::~OggStreamDecoder() = default;

bool OggStreamDecoder::rewind()
{
    if (ov_pcm_seek(&m_file->vf, 0) != 0)
        return false;
    // The flags change only after a successful seek. The loop count is left alone, so callers set
    // it themselves after rewinding.
    m_finished = false;
    m_atEof = false;
    return true;
}

size_t OggStreamDecoder::fill(StreamBuffer& buffer, size_t maxFrames)
{
    constexpr size_t kChunk = 1024;
    const size_t channels = static_cast<size_t>(buffer.channels);
    // Kept across fills: a steady stream decodes without touching the heap.
    std::vector<float>& interleaved = m_interleaved;
    size_t pushed = 0;
    bool producedSinceLoop = true;
    int holes = 0;
    while (!m_finished && pushed < maxFrames)
    {
        const size_t room = buffer.ring.freeSpace() / channels;
        const size_t want = std::min({room, kChunk, maxFrames - pushed});
        if (want == 0)
            break;
        float** pcm = nullptr;
        int section = 0;
        const long got = ov_read_float(&m_file->vf, &pcm, static_cast<int>(want), &section);
        if (got > 0)
        {
            const vorbis_info* info = ov_info(&m_file->vf, section);
            const int sourceChannels = info && info->channels > 0 ? info->channels : 1;
            interleaved.resize(static_cast<size_t>(got) * channels);
            // The channel index is capped at the source's last channel: mono fills both sides of a
            // stereo buffer, and source channels beyond the buffer's count are dropped.
            for (long f = 0; f < got; ++f)
                for (size_t c = 0; c < channels; ++c)
                    interleaved[static_cast<size_t>(f) * channels + c] =
                        pcm[std::min(static_cast<int>(c), sourceChannels - 1)][f];
            buffer.ring.pushMany(interleaved.data(), interleaved.size());
            pushed += static_cast<size_t>(got);
            producedSinceLoop = true;
            continue;
        }
        // A hole is a gap in the data that decoding can continue after. The 16th in one call ends
        // the stream, with m_atEof false.
        if (got == OV_HOLE && ++holes < 16)
            continue;
        // End of a pass (or damage past repair): loop when passes are left and the last pass was not empty.
        if (got == 0 && m_loopsLeft != 0 && producedSinceLoop && ov_pcm_seek(&m_file->vf, 0) == 0)
        {
            // An endless count of -1 is not counted down; a count of 2 gives three passes in all.
            if (m_loopsLeft > 0)
                --m_loopsLeft;
            producedSinceLoop = false;
            continue;
        }
        m_finished = true;
        m_atEof = got == 0;
    }
    // Stored after the pushes with release order, so a reader that acquires the flag also sees the
    // last samples.
    if (m_finished)
        buffer.finished.store(true, std::memory_order_release);
    return pushed;
}

} // namespace platform
