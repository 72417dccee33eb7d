/*
 * Checks the sound bank format by writing entries to bytes with serialize and reading them back
 * with parse. Most tests start from the same two sounds, then cut, patch or extend the bytes, or
 * change an entry before it is written. Structural damage makes parse return false, whereas a bad
 * loop region only costs the sound its loop.
 */
#include "platform/SoundBankFile.h"

#include <gtest/gtest.h>

using platform::SoundBankEntry;
using platform::SoundBankFile;

namespace
{

// The first sound leaves rate, channels and loop at their defaults and carries both 16-bit
// extremes. The second sets them all: 6 samples over 2 channels make 3 frames, so a loopEnd of 3
// lies right at the end and is still valid.
std::vector<SoundBankEntry> twoSounds()
{
    SoundBankEntry a;
    a.name = "boom_1";
    a.samples = {1, -2, 3, 32767, -32768};
    SoundBankEntry b;
    b.name = "rain";
    b.channels = 2;
    b.sampleRate = 22050;
    b.loopStart = 1;
    b.loopEnd = 3;
    b.samples = {10, 20, 30, 40, 50, 60};
    return {a, b};
}

} // namespace

TEST(SoundBankFile, RoundTripKeepsNamesSamplesAndLoops)
{
    const auto bytes = SoundBankFile::serialize(twoSounds());
    std::vector<SoundBankEntry> back;
    ASSERT_TRUE(SoundBankFile::parse(bytes.data(), bytes.size(), back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].name, "boom_1");
    EXPECT_EQ(back[0].samples, (std::vector<int16_t>{1, -2, 3, 32767, -32768}));
    EXPECT_EQ(back[1].channels, 2);
    EXPECT_EQ(back[1].sampleRate, 22050u);
    EXPECT_EQ(back[1].frameCount(), 3u);
    EXPECT_EQ(back[1].loopStart, 1u);
    EXPECT_EQ(back[1].loopEnd, 3u);
}

TEST(SoundBankFile, EveryTruncationFailsCleanly)
{
    const auto bytes = SoundBankFile::serialize(twoSounds());
    // Stops one byte short of the full size, since the whole buffer is valid. Many of these
    // prefixes hold the first sound complete, so the empty result shows that parse hands out
    // nothing from a partly read bank.
    for (size_t n = 0; n < bytes.size(); ++n)
    {
        std::vector<SoundBankEntry> out;
        EXPECT_FALSE(SoundBankFile::parse(bytes.data(), n, out)) << "prefix of " << n << " bytes";
        EXPECT_TRUE(out.empty());
    }
}

TEST(SoundBankFile, DamageIsRejected)
{
    const auto good = SoundBankFile::serialize(twoSounds());
    struct Case
    {
        const char* what;
        size_t offset;
        uint8_t value;
    };
    // Offsets into the first record: magic 0-3, version 4-7, count 8-11, name length 12-13, name 14-19,
    // rate 20-23, channels 24-25.
    const Case cases[] = {
        {"magic", 0, 'X'},       {"version", 4, 2},        {"count far too big", 11, 0x7f},
        {"zero name length", 12, 0}, {"zero sample rate", 20, 0}, {"three channels", 24, 3},
    };
    for (const Case& c : cases)
    {
        auto bytes = good;
        // The rate spans four bytes, and clearing only one could leave a non-zero rate that is
        // still accepted.
        if (c.offset == 20)
            bytes[20] = bytes[21] = bytes[22] = bytes[23] = 0;
        else
            bytes[c.offset] = c.value;
        std::vector<SoundBankEntry> out;
        EXPECT_FALSE(SoundBankFile::parse(bytes.data(), bytes.size(), out)) << c.what;
    }
    auto trailing = good;
    trailing.push_back(0);
    std::vector<SoundBankEntry> out;
    EXPECT_FALSE(SoundBankFile::parse(trailing.data(), trailing.size(), out)) << "trailing byte";

    // Renamed before serializing rather than patched in the bytes: "rain" is two letters shorter
    // than "boom_1", so the longer name shifts what follows it.
    auto duplicate = twoSounds();
    duplicate[1].name = "boom_1";
    const auto dupBytes = SoundBankFile::serialize(duplicate);
    EXPECT_FALSE(SoundBankFile::parse(dupBytes.data(), dupBytes.size(), out)) << "duplicate name";
}

TEST(SoundBankFile, LoopRegionOutsideTheSoundIsDropped)
{
    auto entries = twoSounds();
    // The start of 1 is valid by itself, but the region is dropped as a pair, so both ends read
    // back as 0.
    entries[1].loopEnd = 9; // past the 3 frames
    const auto bytes = SoundBankFile::serialize(entries);
    std::vector<SoundBankEntry> back;
    ASSERT_TRUE(SoundBankFile::parse(bytes.data(), bytes.size(), back));
    EXPECT_EQ(back[1].loopEnd, 0u);
    EXPECT_EQ(back[1].loopStart, 0u);
}
