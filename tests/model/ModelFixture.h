// Shared test set-up for the model: a fresh writable directory and fresh stores per test, and a private
// asset directory (the only search path) for mission files written by the test.
#pragma once

#include "Game.h"
#include "StatisticsStorage.h"
#include "Storage.h"
#include "StorageConfig.h"
#include "StorageHighscore.h"
#include "StoragePlay.h"
#include "TestStores.h"

#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

class ModelFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
        {
            if (c == '/')
            {
                c = '_';
            }
        }
        m_root = std::filesystem::temp_directory_path() / ("hf_model_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "data");
        std::filesystem::create_directories(m_root / "assets");
        freshStores();
        auto* files = engine::FileUtils::getInstance();
        files->reset();
        files->setWritablePath((m_root / "data").string());
        files->setSearchPaths({(m_root / "assets").string()});
    }

    void TearDown() override
    {
        freshStores();
        engine::FileUtils::getInstance()->reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    /// Forgets the in-memory stores, as a new launch would; the files stay.
    static void relaunch() { freshStores(); }

    /// A game as a new launch finds it: the stores forgotten and read again, the game preloaded and loaded.
    static std::unique_ptr<Game> launch()
    {
        relaunch();
        Storage::getInstance()->load();
        auto game = std::make_unique<Game>();
        game->preload();
        game->load();
        return game;
    }

    /// Writes a file under the private asset directory (relative asset path).
    void writeAsset(const std::string& path, const std::string& text)
    {
        const auto full = m_root / "assets" / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << text;
    }

    /// Writes a file in the writable directory.
    void writeData(const std::string& name, const std::string& text)
    {
        std::ofstream(m_root / "data" / name, std::ios::binary) << text;
    }

    std::filesystem::path dataPath(const std::string& name) const { return m_root / "data" / name; }

    std::filesystem::path m_root;
};
