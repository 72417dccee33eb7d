/*
 * Feeds stereo floats to libvorbis in chunks, packs the packets that come back into Ogg pages and
 * writes each page to the file as soon as it is complete. Setup runs in a fixed order: info and
 * settings, comments, analysis state, block, stream. Encoder's flags record how far setup got, so
 * an early return tears down just what was built. The three header packets go out before the first
 * audio, and a zero-length write ends the stream.
 */
#include "VorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace audiotools
{
namespace
{

// Lets unique_ptr close the file on each return path; unique_ptr skips the deleter for a null
// pointer.
struct FileCloser
{
    void operator()(FILE* f) const { std::fclose(f); }
};

// A short write of either part gives false; when the header fails, the body is not attempted.
bool writePage(FILE* f, const ogg_page& page)
{
    return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), f) ==
               static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), f) == static_cast<size_t>(page.body_len);
}

/// The libvorbis and libogg state of one encode, torn down in reverse order.
struct Encoder
{
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // Each flag is set once its init call has run, and the destructor reads it to decide what to
    // clear.
    bool infoReady = false, dspReady = false, streamReady = false;

    ~Encoder()
    {
        if (streamReady)
            ogg_stream_clear(&stream);
        if (dspReady)
        {
            // The block goes before the analysis state it was made from, and the info last, since
            // the analysis state refers to it.
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        // Needs no flag: clearing a comment that is still zero-initialised frees nothing.
        vorbis_comment_clear(&comment);
        if (infoReady)
            vorbis_info_clear(&info);
    }
};

} // namespace

bool writeOggVorbis(const std::string& path, const std::vector<float>& interleaved, int sampleRate, float quality,
                    const std::string& title)
{
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return false;

    Encoder enc;
    vorbis_info_init(&enc.info);
    enc.infoReady = true;
    if (vorbis_encode_init_vbr(&enc.info, 2, sampleRate, quality) != 0)
        return false;
    vorbis_comment_init(&enc.comment);
    vorbis_comment_add_tag(&enc.comment, "TITLE", title.c_str());
    vorbis_comment_add_tag(&enc.comment, "ARTIST", "Harrowfell");
    vorbis_analysis_init(&enc.dsp, &enc.info);
    vorbis_block_init(&enc.dsp, &enc.block);
    enc.dspReady = true;

    // An FNV-1a hash of the title; the mask below drops the top bit so the serial fits a
    // non-negative int.
    uint32_t serial = 2166136261u;
    for (unsigned char c : title)
        serial = (serial ^ c) * 16777619u;
    ogg_stream_init(&enc.stream, static_cast<int>(serial & 0x7fffffff));
    enc.streamReady = true;

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&enc.stream, &header);
    ogg_stream_packetin(&enc.stream, &headerComment);
    ogg_stream_packetin(&enc.stream, &headerCode);
    ogg_page page;
    // Flushing pushes the headers out even though they don't fill a page, so that audio starts on
    // a fresh page, as Ogg Vorbis requires.
    while (ogg_stream_flush(&enc.stream, &page) != 0)
        if (!writePage(file.get(), page))
            return false;

    const size_t frames = interleaved.size() / 2;
    const size_t chunk = 4096;
    size_t done = 0;
    bool ended = false;
    // 10000 frames go in as 4096, 4096 and 1808, then a pass with n = 0 tells the encoder that the
    // input is over and drains the last blocks.
    while (!ended)
    {
        const size_t n = std::min(chunk, frames - done);
        if (n == 0)
            vorbis_analysis_wrote(&enc.dsp, 0);
        else
        {
            float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
            {
                buffer[0][i] = interleaved[2 * (done + i)];
                buffer[1][i] = interleaved[2 * (done + i) + 1];
            }
            vorbis_analysis_wrote(&enc.dsp, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1)
        {
            vorbis_analysis(&enc.block, nullptr);
            vorbis_bitrate_addblock(&enc.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&enc.dsp, &packet) == 1)
            {
                ogg_stream_packetin(&enc.stream, &packet);
                // pageout hands over full pages and the closing one; anything less stays in the
                // stream for later packets or the final flush.
                while (!ended && ogg_stream_pageout(&enc.stream, &page) != 0)
                {
                    if (!writePage(file.get(), page))
                        return false;
                    if (ogg_page_eos(&page))
                        ended = true;
                }
            }
        }
        if (n == 0)
            break;
    }
    while (ogg_stream_flush(&enc.stream, &page) != 0)
        if (!writePage(file.get(), page))
            return false;
    // Brings out errors in data still buffered, since FileCloser drops the result of fclose.
    return std::fflush(file.get()) == 0;
}

} // namespace audiotools
