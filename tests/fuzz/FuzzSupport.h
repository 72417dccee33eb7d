// What the fuzz targets share: a scratch directory of their own, whole-file writes, and a fuzz input cut
// into the several files of one case.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace fuzz
{

/// A directory of this process's own, in memory where the machine has /dev/shm (the atomic writer's flushes
/// then cost nothing); made on first use, removed when the process ends normally.
inline const std::string& scratchDir()
{
    struct Scratch
    {
        std::string dir;
        Scratch()
        {
            std::filesystem::path base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                             : std::filesystem::temp_directory_path();
            std::filesystem::path d = base / ("hf-fuzz-" + std::to_string(::getpid()));
            std::filesystem::remove_all(d);
            std::filesystem::create_directories(d);
            dir = d.string() + "/";
        }
        ~Scratch()
        {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    };
    static const Scratch scratch;
    return scratch.dir;
}

inline void writeFile(const std::string& path, std::string_view bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Removes everything inside `dir`, keeping the directory.
inline void clearDir(const std::string& dir)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        std::filesystem::remove_all(entry.path(), ec);
}

/// The line that separates the files of one case in a fuzz input (seed corpora join files with it).
inline constexpr std::string_view kFileSeparator = "\n--next-file--\n";

/// The input cut at every separator into at most `count` parts; missing parts are empty, and the last part
/// keeps any further separators.
inline std::vector<std::string_view> splitFiles(std::string_view input, size_t count)
{
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count)
    {
        size_t at = input.find(kFileSeparator);
        if (at == std::string_view::npos)
            break;
        parts.push_back(input.substr(0, at));
        input.remove_prefix(at + kFileSeparator.size());
    }
    parts.push_back(input);
    parts.resize(count);
    return parts;
}

/// A fault the sanitizers cannot see: says what broke and stops, so libFuzzer keeps the input.
[[noreturn]] inline void fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

} // namespace fuzz
