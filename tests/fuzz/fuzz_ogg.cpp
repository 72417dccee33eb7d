// The music path: any file handed to the Ogg Vorbis stream decoder is refused or decoded, looping, rewinding
// and running dry into its stream buffer without a fault.
#include "FuzzSupport.h"

#include "OggStreamDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::scratchDir() + "music.ogg";
    fuzz::writeFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
    auto decoder = platform::OggStreamDecoder::open(path);
    if (!decoder)
        return 0;
    if (decoder->getChannels() < 1 || decoder->getChannels() > 2 || decoder->getSampleRate() == 0)
        fuzz::fail("an open stream of an impossible shape");
    // Two passes into a stereo buffer that is drained as a mixer would, then a rewind and a mono buffer.
    decoder->setLoopsLeft(1);
    for (int channels : {2, 1})
    {
        platform::StreamBuffer buffer(channels, 2048);
        float sample = 0.0f;
        for (int round = 0; round < 64 && !decoder->isFinished(); ++round)
        {
            decoder->fill(buffer, 4096);
            while (buffer.ring.pop(sample))
            {
            }
        }
        decoder->rewind();
    }
    return 0;
}
