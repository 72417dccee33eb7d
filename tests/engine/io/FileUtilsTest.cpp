/*
 * Exercises the file layer on real directories: saving value maps and reading them back, handling
 * damaged files and failed writes, and resolving search and writable paths. The fixture resets the
 * shared FileUtils around each test and points its writable path at a fresh temporary directory,
 * whose entry count shows whether anything stray was left. Raw helpers go past FileUtils, so that
 * tests can plant broken content and compare exact bytes. Tests that change environment variables
 * or the file size limit put them back themselves, because those belong to the whole process.
 */
#include "engine/FileUtils.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>
#include <sys/resource.h>

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;

namespace
{

// Binary mode keeps the bytes as given, and the unnamed stream is closed before the function
// returns, so a read right after it sees the whole text.
void writeRaw(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string readRaw(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts direct children, directories included. It throws if the directory does not exist.
size_t entriesIn(const std::string& dir)
{
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir))
        ++n;
    return n;
}

class FileUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reset comes first because it also drops the path set by setWritablePath; the other way
        // round, the tests would run on the default directory.
        files->reset();
        files->setWritablePath(data.path());
    }
    void TearDown() override { files->reset(); }

    FileUtils* files = FileUtils::getInstance();
    TempDir data;
};

} // namespace

TEST_F(FileUtilsTest, StoreFileRoundTrip)
{
    std::string path = files->getWritablePath() + "UserConfig.dat";
    // The name holds characters that XML must escape, and 0.75 is exact in binary, so it can be
    // compared for equality.
    ValueMap map{{"prefSound", Value(true)}, {"prefSoundVolume", Value(0.75f)}, {"name", Value("<Ala & Ola>")}};
    ASSERT_TRUE(files->writeValueMapToFile(map, path));
    FileUtils::ReadStatus status{};
    ValueMap back = files->getValueMapFromFile(path, &status);
    EXPECT_EQ(status, FileUtils::ReadStatus::OK);
    EXPECT_EQ(back.size(), 3u);
    EXPECT_EQ(back["prefSound"], Value(true));
    // Reals come back as doubles; the float converts back exactly.
    EXPECT_EQ(back["prefSoundVolume"].asFloat(), 0.75f);
    EXPECT_EQ(back["name"], Value("<Ala & Ola>"));
    // Only the target is left behind: no temporary files.
    EXPECT_EQ(entriesIn(data.path()), 1u);

    // An empty map is valid content: the status tells it apart from a missing or damaged file,
    // which also reads as empty.
    ASSERT_TRUE(files->writeValueMapToFile(ValueMap{}, path));
    EXPECT_TRUE(files->getValueMapFromFile(path, &status).empty());
    EXPECT_EQ(status, FileUtils::ReadStatus::OK);
}

TEST_F(FileUtilsTest, MissingFileReadsEmptyAndCreatesNothing)
{
    FileUtils::ReadStatus status{};
    EXPECT_TRUE(files->getValueMapFromFile(data / "UserData.dat", &status).empty());
    EXPECT_EQ(status, FileUtils::ReadStatus::MISSING);
    EXPECT_EQ(entriesIn(data.path()), 0u);
}

TEST_F(FileUtilsTest, DamagedFilesReadEmptyAndAreSetAside)
{
    struct Case
    {
        const char* name;
        std::string content;
    };
    // Half of this text is a document whose elements are never closed, which serves as the
    // truncated case.
    std::string good = FileUtils::serializeValueMap(ValueMap{{"pWC_", Value(1234.5f)}, {"x", Value(1)}});
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"not a plist", "PNG\x89 binary junk \x01\x02"},
        {"empty", ""},
        {"array root", FileUtils::serializeValueVector({Value(1)})},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Every round uses the same name, so the damaged file must be out of the way each time.
        // The four rounds therefore leave the numbers 1 to 4.
        std::string path = data / "UserData.dat";
        writeRaw(path, c.content);
        FileUtils::ReadStatus status{};
        EXPECT_TRUE(files->getValueMapFromFile(path, &status).empty());
        EXPECT_EQ(status, FileUtils::ReadStatus::DAMAGED);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    // Each damaged file keeps its bytes under its own number; none replaced another.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(readRaw(data / ("UserData.dat.damaged-" + std::to_string(i + 1))), cases[i].content);

    // The next save creates a fresh file beside the set-aside copies.
    ASSERT_TRUE(files->writeValueMapToFile(ValueMap{{"a", Value(1)}}, data / "UserData.dat"));
    EXPECT_EQ(files->getValueMapFromFile(data / "UserData.dat").at("a").asInt(), 1);
    EXPECT_EQ(readRaw(data / "UserData.dat.damaged-1"), cases[0].content);
}

TEST_F(FileUtilsTest, DamagedAssetOutsideTheWritableDirectoryIsLeftInPlace)
{
    TempDir assets;
    // Found by its bare name through the search path. The status is the same as for a damaged
    // save, but only files of the writable directory get moved.
    writeRaw(assets / "sheet.plist", "<plist><dict>");
    files->setSearchPaths({assets.path()});
    FileUtils::ReadStatus status{};
    EXPECT_TRUE(files->getValueMapFromFile("sheet.plist", &status).empty());
    EXPECT_EQ(status, FileUtils::ReadStatus::DAMAGED);
    EXPECT_EQ(readRaw(assets / "sheet.plist"), "<plist><dict>");
}

TEST_F(FileUtilsTest, FailedWriteKeepsTheOldFile)
{
    std::string path = data / "UserScores.dat";
    ValueMap old{{"count", Value(3)}};
    ASSERT_TRUE(files->writeValueMapToFile(old, path));
    std::string oldText = readRaw(path);

    // A disk that fills up mid-write: the file size limit makes write() fail with EFBIG even for root.
    ValueMap big;
    // 2000 values of 40 characters are at least 80000 bytes, far above the 4096 allowed below, so
    // the write is sure to hit the limit.
    for (int i = 0; i < 2000; ++i)
        big["s_" + std::to_string(i) + "name"] = Value(std::string(40, 'x'));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The default action of SIGXFSZ kills the process; when it is ignored, write() returns an
    // error that the code can handle.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit goes down. An unprivileged process could not raise a lowered hard limit
    // again.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, because the limit applies to every file the process
    // writes, test output included, until it is restored.
    bool ok = files->writeValueMapToFile(big, path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(readRaw(path), oldText);
    EXPECT_EQ(entriesIn(data.path()), 1u) << "the temporary file was not cleaned up";

    // A directory that does not exist, and a directory standing where the file should be.
    EXPECT_FALSE(files->writeValueMapToFile(old, data / "no/such/dir/file.dat"));
    std::filesystem::create_directory(data / "adir");
    // A rename cannot put a file in the place of a directory, so the save fails at its last step
    // and the directory has to survive.
    EXPECT_FALSE(files->writeValueMapToFile(old, data / "adir"));
    EXPECT_TRUE(std::filesystem::is_directory(data / "adir"));
}

TEST_F(FileUtilsTest, AParentThatIsAFileRefusesTheWriteEvenForRoot)
{
    // No permission bits involved, so the write fails for root as well: the path runs through a regular file.
    std::string blocker = data / "UserData.dat";
    writeRaw(blocker, "keep me");
    // The parent in the path is a regular file. The next call goes one level deeper, so creating
    // missing parents cannot help either.
    EXPECT_FALSE(files->writeValueMapToFile(ValueMap{{"a", Value(2)}}, blocker + "/f.dat"));
    EXPECT_FALSE(files->writeStringToFile("text", blocker + "/deeper/f.dat"));
    EXPECT_EQ(readRaw(blocker), "keep me");
    EXPECT_EQ(entriesIn(data.path()), 1u) << "nothing was left beside it";
}

TEST_F(FileUtilsTest, SettingADamagedFileAsideSaysSoInOneLine)
{
    std::string path = data / "UserStats.dat";
    writeRaw(path, "<plist><dict>");
    ::testing::internal::CaptureStderr();
    // Called without a status pointer, which is optional; the file is set aside all the same.
    EXPECT_TRUE(files->getValueMapFromFile(path).empty());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "harrowfell: " + path + " is damaged; its bytes were kept as " + path + ".damaged-1\n");

    writeRaw(path, "junk");
    ::testing::internal::CaptureStderr();
    // Calls the step directly, without reading first. Number 1 is taken by the copy made above, so
    // the next free number is 2, and the new path is returned.
    EXPECT_EQ(files->setAsideDamaged(path), path + ".damaged-2");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "harrowfell: " + path + " is damaged; its bytes were kept as " + path + ".damaged-2\n");
    EXPECT_EQ(readRaw(path + ".damaged-2"), "junk");

    // Only files of the writable directory are moved, and nothing is said about the others.
    TempDir elsewhere;
    writeRaw(elsewhere / "f.dat", "junk");
    ::testing::internal::CaptureStderr();
    // An empty result means that nothing was moved.
    EXPECT_EQ(files->setAsideDamaged(elsewhere / "f.dat"), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(readRaw(elsewhere / "f.dat"), "junk");
}

TEST_F(FileUtilsTest, LeftoverTemporariesGoAtLaunchButNotThoseOfALiveGame)
{
    // What a save killed between writing and renaming leaves, and names that only look alike.
    const std::string dead = std::to_string(0x3fffffff); // above any pid the kernel hands out
    // Files carrying this process's own id count as leftovers too, although the process is alive.
    const std::string mine = std::to_string(::getpid());
    // The parent process plays the other running game, whose temporary file may still be in use.
    const std::string live = std::to_string(::getppid());
    for (const std::string& name : {"UserData.dat.tmp-" + dead + "-1", "UserConfig.dat.tmp-" + dead + "-17",
                                    "UserData.dat.tmp-" + mine + "-3", "UserScores.dat.tmp-" + live + "-2",
                                    std::string("notes.tmp-12"), std::string("UserData.dat.tmp-x-1"),
                                    std::string("UserData.dat")})
        writeRaw(data / name, "x");
    // Matches the pattern by name but is a directory, so it must stay.
    std::filesystem::create_directory(data / ("dir.tmp-" + dead + "-1"));

    // Two files of the dead process and one with our own id. "notes.tmp-12" lacks the second
    // number and "tmp-x-1" has no numeric process id, so neither counts as a temporary.
    EXPECT_EQ(files->removeLeftoverTemporaries(), 3);
    std::set<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(data.path()))
        left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"UserScores.dat.tmp-" + live + "-2", "notes.tmp-12",
                                           "UserData.dat.tmp-x-1", "UserData.dat", "dir.tmp-" + dead + "-1"}));
}

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder)
{
    TempDir first, second;
    writeRaw(second / "a.txt", "second a");
    // The explicit length keeps the zero byte; a plain literal would stop after the first "b".
    writeRaw(second / "b.bin", std::string("b\0b", 3));
    writeRaw(first / "a.txt", "first a");
    std::filesystem::create_directory(first / "gfx");

    files->setSearchPaths({first.path()});
    files->addSearchPath(second.path());
    EXPECT_EQ(files->getStringFromFile("a.txt"), "first a");
    EXPECT_EQ(files->getDataFromFile("b.bin"), (std::vector<uint8_t>{'b', 0, 'b'}));
    EXPECT_EQ(files->fullPathForFilename("b.bin"), second / "b.bin");
    EXPECT_TRUE(files->isDirectoryExist("gfx"));
    EXPECT_FALSE(files->isFileExist("gfx"));
    // A directory gives the same empty path as a missing name: this lookup finds files only.
    EXPECT_EQ(files->fullPathForFilename("gfx"), "");
    EXPECT_EQ(files->fullPathForFilename("missing.txt"), "");
    EXPECT_EQ(files->getStringFromFile("missing.txt"), "");
    // An absolute path is accepted as it is, without the search list.
    EXPECT_TRUE(files->isFileExist(second / "a.txt"));

    // True puts the path at the front. It was already in the list behind the first directory, and
    // now its "a.txt" is the one found.
    files->addSearchPath(second.path(), true);
    EXPECT_EQ(files->getStringFromFile("a.txt"), "second a");
}

TEST_F(FileUtilsTest, DefaultSearchPathComesFromTheEnvironment)
{
    const char* env = std::getenv("HF_ASSETS");
    // Must be an ASSERT: the string built from env below would be undefined behaviour on a null
    // pointer.
    ASSERT_NE(env, nullptr) << "the test runner sets HF_ASSETS";
    files->reset();
    ASSERT_FALSE(files->getSearchPaths().empty());
    // The path is given a closing slash when it is stored.
    EXPECT_EQ(files->getSearchPaths().front(), std::string(env) + "/");
}

TEST_F(FileUtilsTest, WritablePathFollowsXdgAndIsCreated)
{
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // A copy, because the pointer from getenv need not survive the later setenv calls.
    std::string saved = savedXdg ? savedXdg : "";
    // Drops the path given in SetUp, so that the next query has to work it out from the
    // environment.
    files->reset();
    ::setenv("XDG_DATA_HOME", (data / "xdg").c_str(), 1);
    EXPECT_EQ(files->getWritablePath(), data / "xdg/harrowfell/");
    EXPECT_TRUE(std::filesystem::is_directory(data / "xdg/harrowfell"));

    // A relative XDG_DATA_HOME is ignored, as the XDG rules say.
    files->reset();
    ::setenv("XDG_DATA_HOME", "relative/dir", 1);
    // HOME is moved into the temporary directory as well, so the fallback does not create anything
    // in the user's real home.
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", (data / "home").c_str(), 1);
    EXPECT_EQ(files->getWritablePath(), data / "home/.local/share/harrowfell/");
    ::setenv("HOME", home.c_str(), 1);

    if (savedXdg)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");

    // An explicit path is created and given a closing slash, like the default one.
    files->setWritablePath(data / "override");
    EXPECT_EQ(files->getWritablePath(), data / "override/");
    EXPECT_TRUE(std::filesystem::is_directory(data / "override"));
}
