/*
 * Makes and removes the tests' temporary folders and drops the store singletons, so nothing held
 * in memory passes between tests.
 */
#include "TestStores.h"

#include "StatisticsStorage.h"
#include "Storage.h"
#include "StorageConfig.h"
#include "StorageHighscore.h"
#include "StoragePlay.h"

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    std::string pattern = (fs::temp_directory_path() / "hf-test-XXXXXX").string();
    // mkdtemp() replaces the X's in place; on failure m_path stays empty, which callers can check.
    if (::mkdtemp(pattern.data()))
    {
        m_path = pattern;
    }
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // The error_code form reports failure without throwing out of the destructor.
    fs::remove_all(m_path, ignored);
}

void TempFolder::write(const std::string& name, const std::string& text) const
{
    const fs::path file = m_path / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void freshStores()
{
    StorageConfig::destroyInstance();
    Storage::destroyInstance();
    StoragePlay::destroyInstance();
    StorageHighscore::destroyInstance();
    StatisticsStorage::destroyInstance();
}

SettingsFile::SettingsFile() : StorageBase("UserConfig.dat")
{
    load();
}
