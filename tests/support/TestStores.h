// A temporary folder, fresh store singletons, and a second reader of the settings file: what every test of
// the stores and of the game over them needs.
#pragma once

#include "StorageBase.h"

#include <filesystem>
#include <string>

/// A fresh temporary folder, removed with the object.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    /// Writes `text` into the file `name` of the folder (sub-folders are made).
    void write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path m_path;
};

/// Every store singleton dropped: the next reader of each loads it from the writable folder afresh.
void freshStores();

/// The settings file as it stands in the writable folder: a second reader, beside the store the game holds
/// in memory, loaded when made.
class SettingsFile : public StorageBase
{
public:
    SettingsFile();
};
