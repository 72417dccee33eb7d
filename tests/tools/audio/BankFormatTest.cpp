/*
 * Checks the binary sound bank in both directions. Sounds are written to bytes and read back, one
 * small bank is compared byte by byte to pin the layout, and damaged input or sounds that do not
 * fit must be refused. A failed read or write has to leave its output empty, so a caller never
 * sees half a bank.
 */
#include "BankFormat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

using audiotools::BankSound;

namespace
{

std::vector<BankSound> sampleBank()
{
    BankSound shot;
    shot.name = "missile_jet";
    // The two ends of the 16-bit range are included, where a slip in sign or width would show.
    shot.samples = {0, 1200, -32768, 32767, -5};
    BankSound loop;
    loop.name = "rain";
    loop.samples = {3, -3, 7, -7, 11, -11};
    loop.loopStart = 0;
    // The loop end is exclusive: 0 to 6 covers all six frames.
    loop.loopEnd = 6;
    BankSound stereo;
    stereo.name = "żółw"; // UTF-8 names pass through untouched
    stereo.channels = 2;
    stereo.sampleRate = 22050;
    stereo.samples = {1, 2, 3, 4};
    // Loop points count frames, not single samples. Four samples in two channels are two frames,
    // so 1 to 2 loops just the second one.
    stereo.loopStart = 1;
    stereo.loopEnd = 2;
    return {shot, loop, stereo};
}

} // namespace

TEST(BankFormat, RoundTripKeepsEverySoundField)
{
    const std::vector<BankSound> sounds = sampleBank();
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(audiotools::writeBank(sounds, bytes));
    std::vector<BankSound> back;
    ASSERT_TRUE(audiotools::readBank(bytes.data(), bytes.size(), back));
    ASSERT_EQ(back.size(), sounds.size());
    for (size_t i = 0; i < sounds.size(); ++i)
    {
        EXPECT_EQ(back[i].name, sounds[i].name);
        EXPECT_EQ(back[i].sampleRate, sounds[i].sampleRate);
        EXPECT_EQ(back[i].channels, sounds[i].channels);
        EXPECT_EQ(back[i].loopStart, sounds[i].loopStart);
        EXPECT_EQ(back[i].loopEnd, sounds[i].loopEnd);
        EXPECT_EQ(back[i].samples, sounds[i].samples);
    }
}

TEST(BankFormat, LayoutIsLittleEndianWithTheDocumentedHeader)
{
    BankSound s;
    s.name = "ab";
    // 0x0102 must come out as 02 01, and -2, which is 0xfffe in two's complement, as fe ff. The
    // sample rate and channel count are left at their defaults, so the expected bytes pin those as
    // well.
    s.samples = {0x0102, -2};
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(audiotools::writeBank({s}, bytes));
    const std::vector<uint8_t> expected = {'H',  'F',  'B',  'K', 1, 0, 0, 0, 1, 0, 0, 0, // magic, version 1, one sound
                                           2,    0,    'a',  'b',                         // name
                                           0x44, 0xac, 0,    0,                           // 44100 Hz
                                           1,    0,                                       // mono
                                           0,    0,    0,    0,   0, 0, 0, 0,             // no loop region
                                           2,    0,    0,    0,                           // two frames
                                           0x02, 0x01, 0xfe, 0xff};
    EXPECT_EQ(bytes, expected);
}

TEST(BankFormat, RejectsDamagedFiles)
{
    std::vector<uint8_t> good;
    ASSERT_TRUE(audiotools::writeBank(sampleBank(), good));
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    // The fixed header takes 12 bytes, so keeping 6 cuts it off inside the version number.
    cases.push_back({"truncated header", std::vector<uint8_t>(good.begin(), good.begin() + 6)});
    cases.push_back({"truncated samples", std::vector<uint8_t>(good.begin(), good.end() - 1)});
    // Data left over after the last sound is an error too: the reader must end exactly at the end
    // of the input.
    std::vector<uint8_t> trailing = good;
    trailing.push_back(0);
    cases.push_back({"trailing byte", trailing});
    std::vector<uint8_t> magic = good;
    magic[0] = 'X';
    cases.push_back({"wrong magic", magic});
    std::vector<uint8_t> version = good;
    version[4] = 2;
    cases.push_back({"unknown version", version});
    std::vector<uint8_t> count = good;
    // Byte 8 is the low byte of the sound count. It changes from 3 to 9, so the reader runs out of
    // data while looking for the fourth sound.
    count[8] = 9;
    cases.push_back({"count larger than the sounds", count});
    std::vector<uint8_t> frames = good;
    // The sum skips the 12-byte header, the name length (2), the name "missile_jet" (11), the rate
    // (4), the channels (2) and both loop points (8). The frame count starts at 39, so its high
    // byte is at 42, and 5 frames become 0xff000005.
    frames[12 + 2 + 11 + 4 + 2 + 8 + 3] = 0xff; // high byte of the first sound's frame count
    cases.push_back({"frame count beyond the file", frames});
    for (const Case& c : cases)
    {
        std::vector<BankSound> out;
        EXPECT_FALSE(audiotools::readBank(c.bytes.data(), c.bytes.size(), out)) << c.what;
        EXPECT_TRUE(out.empty()) << c.what;
    }
}

TEST(BankFormat, WriterRefusesSoundsTheLayoutCannotHold)
{
    struct Case
    {
        const char* what;
        BankSound sound;
    };
    BankSound base;
    base.name = "x";
    // Four mono frames make a sound the writer can hold. Each case below spoils one property of
    // it, so a refusal has a single cause.
    base.samples = {1, 2, 3, 4};
    std::vector<Case> cases;
    Case noName{"empty name", base};
    noName.sound.name.clear();
    cases.push_back(noName);
    Case loopPastEnd{"loop past the end", base};
    // The end may equal the frame count, as in the rain sample above, but 5 lies beyond 4 frames.
    loopPastEnd.sound.loopEnd = 5;
    cases.push_back(loopPastEnd);
    Case emptyLoop{"loop start at its end", base};
    // An empty region is refused at 2, while start and end both at 0 mean that there is no loop.
    emptyLoop.sound.loopStart = 2;
    emptyLoop.sound.loopEnd = 2;
    cases.push_back(emptyLoop);
    Case halfFrame{"half a stereo frame", base};
    halfFrame.sound.channels = 2;
    halfFrame.sound.samples = {1, 2, 3};
    cases.push_back(halfFrame);
    for (const Case& c : cases)
    {
        std::vector<uint8_t> bytes;
        EXPECT_FALSE(audiotools::writeBank({c.sound}, bytes)) << c.what;
        EXPECT_TRUE(bytes.empty()) << c.what;
    }
}

TEST(BankFormat, FileRoundTripAndMissingFile)
{
    const std::string path = (std::filesystem::temp_directory_path() / "hf_bank_format_test.ckb").string();
    ASSERT_TRUE(audiotools::writeBankFile(path, sampleBank()));
    std::vector<BankSound> back;
    EXPECT_TRUE(audiotools::readBankFile(path, back));
    EXPECT_EQ(back.size(), 3u);
    std::remove(path.c_str());
    // The vector still holds the three sounds from the first read, so the check below shows that a
    // failed read clears it.
    EXPECT_FALSE(audiotools::readBankFile(path, back));
    EXPECT_TRUE(back.empty());
}
