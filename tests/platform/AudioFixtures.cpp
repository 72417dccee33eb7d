/*
 * Makes test inputs on disk: a scratch folder that lives as long as its object, sound banks, raw
 * files and a sine tone in Ogg Vorbis. Banks are serialized in memory and pass through the raw
 * byte writer. The tone goes through libvorbis and libogg in a fixed order: encoder setup, three
 * header packets, then samples turned into blocks, packets and pages until a page carries the
 * end-of-stream mark.
 */
#include "AudioFixtures.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <numbers>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fixtures
{

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "hf-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so afterwards `pattern` holds the real name. On failure
    // m_path stays empty, which the destructor takes as nothing to remove.
    if (mkdtemp(pattern.data()))
        m_path = pattern + "/";
}

TempDir::~TempDir()
{
    // The overload with an error code reports a failed removal there instead of throwing from a
    // destructor.
    std::error_code ignored;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ignored);
}

platform::SoundBankEntry flatSound(const std::string& name, double seconds, int16_t level)
{
    platform::SoundBankEntry e;
    e.name = name;
    // Rounds to the nearest sample: 0.5 seconds gives 22050.
    e.samples.assign(static_cast<size_t>(std::lround(seconds * 44100.0)), level);
    return e;
}

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool writeBank(const std::string& path, const std::vector<platform::SoundBankEntry>& entries)
{
    return writeBytes(path, platform::SoundBankFile::serialize(entries));
}

bool writeOgg(const std::string& path, double seconds, int channels)
{
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, 44100, 0.1f) != 0)
    {
        vorbis_info_clear(&vi);
        std::fclose(out);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The serial number tells apart streams that share a file; with one stream here its value is
    // free.
    ogg_stream_init(&os, 7);
    ogg_packet header, comment, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    // Flushing, unlike pageout, writes a page even when it is not full. The Vorbis mapping wants
    // audio to begin on a fresh page after the headers.
    while (ogg_stream_flush(&os, &og))
    {
        std::fwrite(og.header, 1, static_cast<size_t>(og.header_len), out);
        std::fwrite(og.body, 1, static_cast<size_t>(og.body_len), out);
    }

    const long total = std::lround(seconds * 44100.0);
    long written = 0;
    bool eos = false;
    while (!eos)
    {
        // 0.05 seconds is 2205 samples: chunks of 1024, 1024 and 157, then 0, which takes the end
        // branch below.
        const long chunk = std::min<long>(1024, total - written);
        if (chunk > 0)
        {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(chunk));
            // The phase counts from the start of the sound, not of the chunk, so the sine runs on
            // unbroken across chunks.
            for (long i = 0; i < chunk; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * (written + i) / 44100.0));
            vorbis_analysis_wrote(&vd, static_cast<int>(chunk));
            written += chunk;
        }
        else
        {
            // Zero samples tell the encoder the input is over. It then marks its last packet, and
            // without that mark `eos` would never turn true.
            vorbis_analysis_wrote(&vd, 0);
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1)
        {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op))
            {
                ogg_stream_packetin(&os, &op);
                while (!eos && ogg_stream_pageout(&os, &og))
                {
                    std::fwrite(og.header, 1, static_cast<size_t>(og.header_len), out);
                    std::fwrite(og.body, 1, static_cast<size_t>(og.body_len), out);
                    // Read after the page is written, so the last page is in the file before the
                    // loops stop.
                    eos = ogg_page_eos(&og) != 0;
                }
            }
        }
    }
    // Taken down in reverse of the setup; the block and the encoder state refer to `vi`, so it is
    // cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return std::fclose(out) == 0;
}

} // namespace fixtures
