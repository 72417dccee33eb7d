/*
 * Checks the command-line parser by its results: the options filled in for accepted lines, and a
 * refusal with a message for the others. One options object is reused across the accepted lines,
 * which also shows that a successful parse starts from the defaults and keeps nothing from the
 * line before. Refused lines must leave the caller's options as they were.
 */
#include "engine/ApplicationOptions.h"

#include <gtest/gtest.h>

using engine::ApplicationOptions;

TEST(ApplicationOptions, AcceptedCommandLines)
{
    std::string error;
    ApplicationOptions o;
    ASSERT_TRUE(ApplicationOptions::parse({}, o, error));
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.screenshotEvery, 0);

    // The seed is the largest 32-bit unsigned value, 2^32 - 1; the refused list below holds the
    // next number up.
    ASSERT_TRUE(ApplicationOptions::parse({"--headless", "--frames", "120", "--screenshot-every", "60", "--out",
                                           "/tmp/shots", "--data-dir", "/tmp/data", "--input", "play.txt",
                                           "--trace", "--size", "600x800", "--seed", "4294967295"},
                                          o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.screenshotEvery, 60);
    EXPECT_EQ(o.outDir, "/tmp/shots");
    EXPECT_EQ(o.dataDir, "/tmp/data");
    EXPECT_EQ(o.inputFile, "play.txt");
    EXPECT_TRUE(o.trace);
    EXPECT_EQ(o.width, 600);
    EXPECT_EQ(o.height, 800);
    EXPECT_TRUE(o.hasSeed);
    EXPECT_EQ(o.seed, 4294967295u);

    // The joined form takes everything after the equals sign as the value, spaces included.
    ASSERT_TRUE(ApplicationOptions::parse({"--frames=5", "--out=a b", "--screenshot-every=1"}, o, error));
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.outDir, "a b");

    ASSERT_TRUE(ApplicationOptions::parse({"--screenshot-every", "10"}, o, error));
    // The previous line set this to "a b", so the default shows that parse resets the options.
    EXPECT_EQ(o.outDir, ".");
    EXPECT_FALSE(o.hasSeed);

    ASSERT_TRUE(ApplicationOptions::parse({"--seed=0"}, o, error));
    // The flag tells a given seed of 0 from no seed at all, which the number alone could not.
    EXPECT_TRUE(o.hasSeed);
    EXPECT_EQ(o.seed, 0u);

    ASSERT_TRUE(ApplicationOptions::parse({"--help"}, o, error));
    EXPECT_TRUE(o.help);
    // A value that looks like an option is still the value of the option before it.
    ASSERT_TRUE(ApplicationOptions::parse({"--out", "--trace"}, o, error));
    EXPECT_EQ(o.outDir, "--trace");
    EXPECT_FALSE(o.trace);

    // The first entry of argv is the program's name and is skipped; were it parsed, it would be
    // refused like "stray".
    const char* argv[] = {"harrowfell", "--headless", "--frames", "3"};
    ASSERT_TRUE(ApplicationOptions::parse(4, argv, o, error));
    EXPECT_EQ(o.frames, 3);
}

TEST(ApplicationOptions, RefusedCommandLines)
{
    // Covers missing and empty values, numbers that are zero, negative, fractional or too large, a
    // value given to a plain flag, malformed sizes, and unknown or loose words.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "0"},
        {"--frames", "-5"},
        {"--frames", "ten"},
        {"--frames", "1.5"},
        {"--frames", "99999999999999"},
        {"--screenshot-every", "0"},
        {"--out"},
        {"--out", ""},
        {"--data-dir="},
        {"--headless=yes"},
        {"--size", "480"},
        {"--size", "0x800"},
        {"--size", "480x800x2"},
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "4294967296"},
        {"--seed", "abc"},
        {"--fullscreen"},
        {"-x"},
        {"stray"},
    };
    for (const auto& args : bad)
    {
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        // Adds the joined arguments to any failure in this pass of the loop, which would otherwise
        // not tell which line broke.
        SCOPED_TRACE(joined);
        ApplicationOptions o;
        // Differs from the default of 0, so both a reset and a partly applied line would show up.
        o.frames = 77;
        std::string error;
        EXPECT_FALSE(ApplicationOptions::parse(args, o, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(o.frames, 77) << "a refused command line leaves the options alone";
    }
}

TEST(ApplicationOptions, UsageListsEveryOption)
{
    std::string usage = ApplicationOptions::usage("harrowfell");
    for (const char* option : {"--headless", "--frames", "--screenshot-every", "--out", "--data-dir", "--input",
                               "--trace", "--size", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}
