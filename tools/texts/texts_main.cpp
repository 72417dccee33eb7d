// hf_texts: checks the language files and installs them.
//
//   hf_texts --required KEYS.txt --out DIR FIRST.json SECOND.json
//
// Both files must parse as flat JSON objects of texts, hold the same keys with the same placeholders and
// every required key; then each is copied unchanged to DIR/<its file name>. Any problem is printed and the
// files are not installed.
#include "LanguageFile.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace texttools;
    std::string requiredPath;
    std::string outDir;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        if (a == "--required" && i + 1 < argc)
            requiredPath = argv[++i];
        else if (a == "--out" && i + 1 < argc)
            outDir = argv[++i];
        else
            files.push_back(a);
    }
    if (files.size() != 2 || outDir.empty())
    {
        std::fprintf(stderr, "usage: hf_texts [--required KEYS.txt] --out DIR FIRST.json SECOND.json\n");
        return 2;
    }

    std::string error;
    std::vector<std::string> required;
    if (!requiredPath.empty() && !loadKeyList(requiredPath, required, error))
    {
        std::fprintf(stderr, "hf_texts: %s\n", error.c_str());
        return 1;
    }
    LanguageFile first;
    LanguageFile second;
    if (!loadLanguageFile(files[0], first, error) || !loadLanguageFile(files[1], second, error))
    {
        std::fprintf(stderr, "hf_texts: %s\n", error.c_str());
        return 1;
    }
    const std::string firstName = std::filesystem::path(files[0]).filename().string();
    const std::string secondName = std::filesystem::path(files[1]).filename().string();
    const std::vector<std::string> problems = compareLanguages(first, firstName, second, secondName, required);
    for (const std::string& p : problems)
        std::fprintf(stderr, "hf_texts: %s\n", p.c_str());
    if (!problems.empty())
        return 1;

    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    for (const std::string& f : files)
    {
        const std::filesystem::path target = std::filesystem::path(outDir) / std::filesystem::path(f).filename();
        std::filesystem::copy_file(f, target, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec)
        {
            std::fprintf(stderr, "hf_texts: cannot copy %s: %s\n", f.c_str(), ec.message().c_str());
            return 1;
        }
    }
    return 0;
}
