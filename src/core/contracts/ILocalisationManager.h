#pragma once
// What the texts and the generic popups use of the localisation service: translations by key,
// the language-changed event, the fonts table and each language's replacement fonts. The
// localisation subsystem implements it (the game's is PoEditorLocalizeService);
// FakeLocalisationManager is a dictionary for tests.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/IService.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"
#include "engine/records/Record.h"

namespace Tintora::Localisation {

// One language's settings. Each entry of the replacing table is a font name standing in, for
// this language, for the fonts table's font at the same position.
struct LocalisationLanguageData {
    std::string LanguageName;
    bool Enable = true;
    std::string LanguageCode;
    std::vector<std::string> localisedFontsReplacingTable;
    TINTORA_RECORD(LocalisationLanguageData, LanguageName, Enable, LanguageCode, localisedFontsReplacingTable)
};

// A language the player may choose: its display name and its code ("en").
struct Language {
    std::string name;
    std::string code;
    bool operator==(const Language&) const = default;
    TINTORA_RECORD(Language, name, code)
};

class ILocalisationManager : public virtual Core::IService {
    TINTORA_BINDABLE(Tintora::Localisation::ILocalisationManager)
public:
    // The key's text in the current language, with valuesForInsert put in by position ("{0}",
    // "{1}", ...); a key without a text gives "!" followed by the key.
    virtual std::string GetTranslation(std::string_view key, const std::vector<std::string>& valuesForInsert = {}) const = 0;
    // The same in the language of that code (a name for back ends that name languages).
    virtual std::string GetTranslationByLanguage(std::string_view key, std::string_view langCode,
                                                 const std::vector<std::string>& valuesForInsert = {}) const = 0;
    virtual Engine::EventSource<>& CurrentLanguageChanged() = 0;
    // The languages the player may choose, in offer order.
    virtual std::vector<Language> GetAllLanguages() const = 0;
    // Raises CurrentLanguageChanged and keeps the language for the next start.
    virtual void SetCurrentLanguage(const std::string& language) = 0;
    // None when the current language is none of the known ones.
    virtual std::optional<Language> GetCurrentLanguage() const = 0;
    // The language of that name; null when none (also from a back end without language data).
    virtual const LocalisationLanguageData* getLocalisationLanguageData(std::string_view languageName) const = 0;
    // The default fonts whose positions match each language's replacing table; null when none.
    virtual const std::vector<std::string>* GetLocalisedFontsTable() const = 0;
};

// Replaces every occurrence of the placeholder in the text by the value.
void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value);
// The parameter placeholder of translated texts: "{[NAME]}".
std::string LocalisationParameterPlaceholder(std::string_view name);
// The text with each named parameter's placeholder replaced by its value.
std::string ApplyLocalisationParameters(std::string text, const std::map<std::string, std::string>& parameters);

}  // namespace Tintora::Localisation
