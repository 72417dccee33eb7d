// hf_font: checks that a font covers Polish and every character of the language files, then installs it
// with its licence.
//
//   hf_font --font SRC.ttf --out DST.ttf [--license-out DST.txt --license SRC...] [--texts FILE.json...]
//
// The licence files are joined in the order given. A missing glyph is printed and nothing is installed.
#include "FontCoverage.h"
#include "LanguageFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Exit codes are 2 for a wrong command line, 1 for a failed check or file error, and 0 when
// everything is installed. The glyph check comes before the first write, so a font that fails it
// leaves an earlier installed copy as it was.
int main(int argc, char** argv)
{
    using namespace texttools;
    std::string font;
    std::string out;
    std::string licenseOut;
    std::vector<std::string> licenses;
    std::vector<std::string> texts;
    // The vector that takes bare arguments. Options with one value don't change it: `--license
    // a.txt --out x.ttf b.txt` collects both a.txt and b.txt as licences.
    std::vector<std::string>* list = nullptr;
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        if (a == "--font" && i + 1 < argc)
            font = argv[++i];
        else if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--license-out" && i + 1 < argc)
            licenseOut = argv[++i];
        else if (a == "--license")
            list = &licenses;
        else if (a == "--texts")
            list = &texts;
        else if (list)
            list->push_back(a);
        else
        {
            std::fprintf(stderr, "hf_font: unexpected argument %s\n", a.c_str());
            return 2;
        }
    }
    // The last test compares two bools: it rejects a licence target without sources and sources
    // without a target, but accepts both or neither.
    if (font.empty() || out.empty() || licenseOut.empty() != licenses.empty())
    {
        std::fprintf(stderr, "usage: hf_font --font SRC --out DST [--license-out DST --license SRC...] "
                             "[--texts FILE.json...]\n");
        return 2;
    }

    std::string error;
    // Starting from the Polish letters makes the check useful even without `--texts`.
    std::vector<char32_t> wanted = polishLetters();
    for (const std::string& path : texts)
    {
        LanguageFile file;
        if (!loadLanguageFile(path, file, error))
        {
            std::fprintf(stderr, "hf_font: %s\n", error.c_str());
            return 1;
        }
        // Only the texts count towards the wanted characters, not the keys.
        for (const auto& [key, text] : file.entries)
        {
            std::vector<char32_t> cps;
            decodeUtf8(text, cps); // RapidJSON has validated the encoding
            wanted.insert(wanted.end(), cps.begin(), cps.end());
        }
    }
    std::vector<char32_t> missing;
    if (!findMissingGlyphs(font, wanted, missing, error))
    {
        std::fprintf(stderr, "hf_font: %s\n", error.c_str());
        return 1;
    }
    // All the missing glyphs are listed before giving up, so one run shows the full gap.
    for (char32_t cp : missing)
        std::fprintf(stderr, "hf_font: %s has no glyph for %s\n", font.c_str(), describeCodePoint(cp).c_str());
    if (!missing.empty())
        return 1;

    std::error_code ec;
    // An error here is not tested, because `copy_file` sets `ec` anew and fails itself if the
    // directory is not there.
    std::filesystem::create_directories(std::filesystem::path(out).parent_path(), ec);
    std::filesystem::copy_file(font, out, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec)
    {
        std::fprintf(stderr, "hf_font: cannot copy %s: %s\n", font.c_str(), ec.message().c_str());
        return 1;
    }
    if (!licenseOut.empty())
    {
        std::ofstream joined(licenseOut, std::ios::binary | std::ios::trunc);
        for (size_t i = 0; i < licenses.size(); ++i)
        {
            std::ifstream in(licenses[i], std::ios::binary);
            if (!in)
            {
                std::fprintf(stderr, "hf_font: cannot read %s\n", licenses[i].c_str());
                return 1;
            }
            // The gap goes between licences only: three files get two gaps.
            if (i > 0)
                joined << "\n\n";
            joined << in.rdbuf();
        }
        if (!joined)
        {
            std::fprintf(stderr, "hf_font: cannot write %s\n", licenseOut.c_str());
            return 1;
        }
    }
    return 0;
}
