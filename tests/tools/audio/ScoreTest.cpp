/*
 * Checks the text score format and the synthesizer that plays it. The parser tests cover notes,
 * chords, pattern steps and song rows, and the errors that name a line or a cause; the loader adds
 * the file name to those errors. The synthesizer tests parse short scores and then check the exact
 * length, the peak and the wrapped tail of the rendered samples.
 */
#include "Score.h"
#include "MusicSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace audiotools;

namespace
{

// This uses EXPECT because the ASSERT macros return without a value and cannot be used in a
// function that returns one. After a failed parse the test therefore goes on with whatever the
// score holds.
Score parse(const std::string& text)
{
    Score score;
    std::string error;
    EXPECT_TRUE(parseScore(text, score, error)) << error;
    return score;
}

// The order of the instruments matters: bass is index 1 in the checks below. At tempo 120 with 4
// steps a beat, one step lasts an eighth of a second.
const char* kHeader = "tempo 120\nsteps 4\ntail 1\n"
                      "instrument lead wave=pulse release=0.1\n"
                      "instrument bass wave=triangle arp=2 arp_mode=octave octave=2\n"
                      "instrument drums wave=kit\n";

} // namespace

TEST(Score, NoteNamesAndChordSymbols)
{
    // Octave n starts at 12 * (n + 1), so c4 is 60, b0 is 12 + 11 = 23 and bb5 is 72 + 10 = 82.
    const struct
    {
        const char* token;
        float midi;
    } notes[] = {{"c4", 60}, {"a4", 69}, {"f#3", 54}, {"bb5", 82}, {"b0", 23}, {"eb4", 63}};
    for (const auto& n : notes)
    {
        float midi = 0;
        EXPECT_TRUE(parseNoteName(n.token, midi)) << n.token;
        EXPECT_EQ(midi, n.midi) << n.token;
    }
    // These have, in turn, an unknown letter, no octave, a capital letter, an accidental without
    // an octave, an unknown accidental and an octave of two digits.
    for (const char* bad : {"h4", "c", "C4", "c#", "cx4", "c10"})
    {
        float midi = 0;
        EXPECT_FALSE(parseNoteName(bad, midi)) << bad;
    }

    // Pitches are stacked upwards from the root in the given octave. Am is 69 plus 0, 3 and 7;
    // Bbmaj7 is 70 plus 0, 4, 7 and 11. The upper notes may pass into the next octave and are not
    // folded back.
    const struct
    {
        const char* symbol;
        std::vector<float> pitches;
    } chords[] = {{"Am", {69, 72, 76}},         {"C", {60, 64, 67}},     {"F#m7", {66, 69, 73, 76}},
                  {"Bbmaj7", {70, 74, 77, 81}}, {"Gsus4", {67, 72, 74}}, {"E7", {64, 68, 71, 74}}};
    for (const auto& c : chords)
    {
        std::vector<float> pitches;
        EXPECT_TRUE(parseChordSymbol(c.symbol, 4, pitches)) << c.symbol;
        EXPECT_EQ(pitches, c.pitches) << c.symbol;
    }
    std::vector<float> pitches;
    EXPECT_FALSE(parseChordSymbol("Cx", 4, pitches));
    // Chord roots are capitals and note names are lower case, so the case of the first letter
    // tells the two apart.
    EXPECT_FALSE(parseChordSymbol("am", 4, pitches));
}

TEST(Score, PatternTokensHoldRestAccentAndChain)
{
    const Score score = parse(std::string(kHeader) + "pattern a lead\n  c4 - - . | e4+g4! - c5? # a comment\n"
                                                     "pattern d drums\n  k+h . s -\n"
                                                     "song\n  a,a d x3\n  a^2@bass\n");
    const Pattern& a = score.patterns[0];
    // The bar sign and the comment take no step, which leaves seven. c4 is held over steps 0 to 2,
    // step 3 rests, the pair e4+g4 lasts two steps from step 4, and c5 falls on step 6.
    EXPECT_EQ(a.length, 7);
    ASSERT_EQ(a.events.size(), 3u);
    EXPECT_EQ(a.events[0].step, 0);
    EXPECT_EQ(a.events[0].length, 3);
    EXPECT_EQ(a.events[1].step, 4);
    EXPECT_EQ(a.events[1].length, 2);
    EXPECT_EQ(a.events[1].pitches, (std::vector<float>{64, 67}));
    // An exclamation mark raises the velocity to 1.3 and a question mark lowers it to 0.6.
    EXPECT_FLOAT_EQ(a.events[1].velocity, 1.3f);
    EXPECT_FLOAT_EQ(a.events[2].velocity, 0.6f);

    const Pattern& d = score.patterns[1];
    EXPECT_EQ(d.length, 4); // "-" after a drum hit is a rest step
    ASSERT_EQ(d.events.size(), 2u);
    EXPECT_EQ(d.events[0].pitches, (std::vector<float>{0, 2})); // kick and closed hat

    ASSERT_EQ(score.rows.size(), 2u);
    EXPECT_EQ(score.rows[0].repeat, 3);
    // The comma chains patterns within one entry, while the space starts another entry that sounds
    // alongside it. The chain takes 7 + 7 = 14 steps and sets the row's length, since the drum
    // pattern has only 4.
    EXPECT_EQ(score.rows[0].entries[0].patterns, (std::vector<int>{0, 0}));
    EXPECT_EQ(score.rowLength(score.rows[0]), 14);
    // The caret shifts the pattern by two semitones, and the at sign plays it on bass in place of
    // its own lead.
    EXPECT_EQ(score.rows[1].entries[0].transpose, 2);
    EXPECT_EQ(score.rows[1].entries[0].instrument, 1);
    EXPECT_EQ(score.songSteps(), 14 * 3 + 7);
}

TEST(Score, ErrorsNameTheirLine)
{
    const struct
    {
        std::string text;
        const char* message;
    } cases[] = {
        {"tempo fast\n", "line 1"},
        {"colour red\n", "line 1"},
        {"instrument x wave=organ\n", "bad instrument setting"},
        {std::string(kHeader) + "pattern a piano\n", "unknown instrument"},
        {std::string(kHeader) + "pattern a lead\npattern b lead\n  c4\n", "has no steps"},
        {std::string(kHeader) + "pattern a lead\n  c4 q4\n", "bad token 'q4'"},
        {std::string(kHeader) + "pattern a drums\n  k z\n", "bad token 'z'"},
        {std::string(kHeader) + "pattern a lead\n  c4\nsong\n  b\n", "unknown pattern 'b'"},
        {std::string(kHeader) + "pattern a lead\n  c4\nsong\n  a@drums\n", "mixes"},
        {std::string(kHeader) + "pattern a lead\n  c4\nsong\n", "no song rows"},
    };
    for (const auto& c : cases)
    {
        Score score;
        std::string error;
        EXPECT_FALSE(parseScore(c.text, score, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(Score, LoadingNamesTheFileInItsErrors)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / ("hf_score_" + std::to_string(::getpid()) + ".txt")).string();
    std::ofstream(path) << "tempo fast\n";
    Score score;
    std::string error;
    EXPECT_FALSE(loadScore(path, score, error));
    // Searching backwards from position 0 can match only at the very start, so the message must
    // begin with the path.
    EXPECT_EQ(error.rfind(path + ": line 1", 0), 0u) << error;
    std::filesystem::remove(path);
    // The file is gone now, so this failure comes from opening it and carries no line number.
    EXPECT_FALSE(loadScore(path, score, error));
    EXPECT_EQ(error, "cannot read " + path);
}

TEST(MusicSynth, LengthsAreExactAndRenderingIsDeterministic)
{
    const std::string body = "pattern a lead\n  c4 - e4 - g4 - - -\npattern b bass\n  C - - - - - - -\n"
                             "pattern d drums\n  k h s h\nsong\n  a b d x2\n";
    // The two scores differ only in the loop setting, so any difference in length comes from the
    // tail.
    const Score once = parse(std::string(kHeader) + "loop no\n" + body);
    const Score looped = parse(std::string(kHeader) + "loop yes\n" + body);
    const std::vector<float> a = renderScore(once);
    const std::vector<float> b = renderScore(looped);
    // 16 steps at 120 bpm, 4 steps a beat: 2 s; the one-shot keeps its 1 s tail.
    EXPECT_EQ(b.size(), 2u * 88200u);
    EXPECT_EQ(a.size(), 2u * (88200u + 44100u));
    // The comparison is exact, with no tolerance, so rendering may not keep state from one call to
    // the next.
    EXPECT_EQ(renderScore(once), a);
    float peak = 0.0f;
    for (float v : a)
        peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, once.peak, 1e-4f);
    EXPECT_EQ(a.back(), 0.0f); // the track ends in silence
}

TEST(MusicSynth, LoopingTrackCarriesItsTailIntoItsStart)
{
    // Only the last step sounds, with a long release: in a loop its ring must appear at the very start.
    const std::string text = "tempo 120\nsteps 4\ntail 1\nloop yes\nreverb 0 0 0\necho 1 0\n"
                             "instrument lead wave=sine release=0.8 sustain=1\n"
                             "pattern a lead\n  . . . . . . . c5\nsong\n  a\n";
    const std::vector<float> out = renderScore(parse(text));
    // Eight steps of an eighth of a second make 1 s. The note starts at 0.875 s, so its 0.8 s
    // release runs past the end, yet the buffer does not grow.
    ASSERT_EQ(out.size(), 2u * 44100u);
    float early = 0.0f;
    // The first 2205 frames, 50 ms in both channels, belong to resting steps, so any sound there
    // must have come round from the end.
    for (size_t i = 0; i < 2 * 2205; ++i)
        early = std::max(early, std::fabs(out[i]));
    EXPECT_GT(early, 0.1f);
}
