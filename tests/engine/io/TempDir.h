// A fresh temporary directory per test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "hf-io-XXXXXX").string();
        if (char* p = ::mkdtemp(pattern.data()))
            _path = p;
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The directory, without a trailing '/'.
    const std::string& path() const { return _path; }
    /// A name inside the directory.
    std::string operator/(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};
