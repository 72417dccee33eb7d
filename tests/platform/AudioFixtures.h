// Test fixtures: tiny sound banks and Ogg Vorbis files written on the fly, in a fresh temporary folder.
#pragma once

#include "platform/SoundBankFile.h"

#include <string>
#include <vector>

namespace fixtures
{

/// A fresh empty folder under the system's temporary directory, removed with the object.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The folder, ending in '/'.
    const std::string& path() const { return m_path; }
    /// path() + name.
    std::string file(const std::string& name) const { return m_path + name; }

private:
    std::string m_path;
};

/// A mono 44.1 kHz sound of `seconds` whose every sample is `level` (a flat level makes volumes easy to read).
platform::SoundBankEntry flatSound(const std::string& name, double seconds, int16_t level = 16384);
/// Writes `entries` as a bank file; false when the file cannot be written.
bool writeBank(const std::string& path, const std::vector<platform::SoundBankEntry>& entries);
/// Writes raw bytes to a file.
bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
/// Encodes `seconds` of a 440 Hz sine as Ogg Vorbis (44.1 kHz, `channels` channels); false on failure.
bool writeOgg(const std::string& path, double seconds, int channels = 2);

} // namespace fixtures
