/*
 * Turns a text key into a string by searching up to two parsed JSON files, the chosen language
 * first and English second. Both are read and parsed when the language is set, and lookups then
 * only walk the parsed members. Setting the language again replaces both documents.
 */
#include "LanguageManager.h"

#include "engine/FileUtils.h"

#include <rapidjson/document.h>

using engine::LanguageType;

struct LanguageManager::Texts
{
    rapidjson::Document document;
    bool valid = false;

    explicit Texts(const std::string& fileName)
    {
        const std::string text = engine::FileUtils::getInstance()->getStringFromFile(fileName);
        if (text.empty())
        {
            return;
        }
        // Iteratively: a file nested deeper than the stack (damaged, or hostile) is read on the heap instead.
        document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
        // The root must be an object because find walks its members; a file holding just [] parses
        // without error yet stays invalid.
        valid = !document.HasParseError() && document.IsObject();
    }
};

LanguageManager::LanguageManager() = default;

// Defined here, where Texts is complete, because unique_ptr needs the full type to delete it.
LanguageManager::~LanguageManager() = default;

void LanguageManager::init()
{
    const engine::Application* application = engine::Application::getInstance();
    initForLanguage(application ? application->getCurrentLanguage() : LanguageType::ENGLISH);
}

std::string LanguageManager::getFileName(LanguageType language)
{
    return language == LanguageType::POLISH ? "langs/pl.json" : "langs/en.json";
}

void LanguageManager::initForLanguage(LanguageType language)
{
    const std::string fileName = getFileName(language);
    m_texts = std::make_unique<Texts>(fileName);
    m_loaded = m_texts->valid;
    const std::string english = getFileName(LanguageType::ENGLISH);
    // English and every language other than Polish give langs/en.json as the first file, so no
    // second copy of it is parsed.
    m_fallback = fileName != english ? std::make_unique<Texts>(english) : nullptr;
}

bool LanguageManager::find(const Texts* texts, const std::string& key, std::string& out)
{
    if (!texts || !texts->valid)
    {
        return false;
    }
    // The first member of that name in file order (a key present twice yields its first value).
    for (auto member = texts->document.MemberBegin(); member != texts->document.MemberEnd(); ++member)
    {
        const auto& name = member->name;
        // Comparing lengths first keeps a longer name that merely starts with the key from
        // matching.
        if (name.GetStringLength() == key.size() && key.compare(0, key.size(), name.GetString(), key.size()) == 0)
        {
            if (!member->value.IsString())
            {
                // A value that is not a text ends the search of this file, even if a later
                // duplicate holds one; getString then tries the fallback.
                return false;
            }
            out.assign(member->value.GetString(), member->value.GetStringLength());
            return true;
        }
    }
    return false;
}

std::string LanguageManager::getString(const std::string& key) const
{
    std::string text;
    if (find(m_texts.get(), key, text) || find(m_fallback.get(), key, text))
    {
        return text;
    }
    return key;
}
