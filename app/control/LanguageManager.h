// The texts of the game in the player's language.
#pragma once

#include "engine/Application.h"

#include <memory>
#include <string>

/// Looks up texts by their IDS_ keys in one language file, "langs/pl.json" for Polish and "langs/en.json"
/// for every other language. A key missing from the Polish file is taken from the English one; a key found
/// nowhere (also before init, or when a file is missing, damaged or not one JSON object, or when the value is
/// not a text) yields the key itself, so a screen shows something readable and never crashes.
class LanguageManager
{
public:
    /// No document, not loaded.
    LanguageManager();
    ~LanguageManager();
    LanguageManager(const LanguageManager&) = delete;
    LanguageManager& operator=(const LanguageManager&) = delete;

    /// Chooses the file by the system's language as the engine reports it and reads it.
    void init();
    /// Reads the file for `language` (tests and the language setting).
    void initForLanguage(engine::LanguageType language);
    /// The file name read for `language`: "langs/pl.json" or "langs/en.json".
    static std::string getFileName(engine::LanguageType language);

    /// The text of the first member named `key` in the language file (then in the English file); the key
    /// itself when there is none.
    std::string getString(const std::string& key) const;
    /// True when the chosen language file parsed as a JSON object.
    bool isLoaded() const { return m_loaded; }

private:
    struct Texts;
    static bool find(const Texts* texts, const std::string& key, std::string& out);

    std::unique_ptr<Texts> m_texts;    // the chosen language
    std::unique_ptr<Texts> m_fallback; // English, when another language was chosen
    bool m_loaded = false;
};
