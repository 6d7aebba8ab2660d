/*
 * Looks a text up by language and then by key, and fills its numbered placeholders in a copy, so
 * the stored tables keep them. GetTranslation is the same lookup with the current language put in.
 * A language change touches no table: it swaps the name used for later lookups and then raises the
 * event.
 */
#include "core/standins/FakeLocalisationManager.h"

#include "engine/text/NumberText.h"

namespace Tintora::Localisation {
namespace {
constexpr std::string_view MissingTextMark = "!";

std::string MissingText(std::string_view key) {
    std::string text;
    text.reserve(MissingTextMark.size() + key.size());
    text.append(MissingTextMark).append(key);
    return text;
}

}  // namespace

void FakeLocalisationManager::Load() {
    if (!_loadDelayed) ServiceLoadingComplete();
}

std::string FakeLocalisationManager::GetTranslation(std::string_view key,
                                                    const std::vector<std::string>& valuesForInsert) const {
    return GetTranslationByLanguage(key, _language, valuesForInsert);
}

std::vector<Language> FakeLocalisationManager::GetAllLanguages() const {
    std::vector<Language> languages;
    for (const auto& [name, texts] : _texts) languages.push_back({name, name});
    return languages;
}

std::string FakeLocalisationManager::GetTranslationByLanguage(std::string_view key, std::string_view langCode,
                                                              const std::vector<std::string>& valuesForInsert) const {
    // The outer map compares plain strings, so the code is copied into one; the inner map's
    // std::less<> takes the view as it is.
    const auto language = _texts.find(std::string(langCode));
    if (language == _texts.end()) return MissingText(key);
    const auto entry = language->second.find(key);
    if (entry == language->second.end()) return MissingText(key);
    std::string text = entry->second;
    // Each pass works on the result of the one before. With the values "5" and "9", "{0} of {1}"
    // becomes "5 of {1}" and then "5 of 9".
    for (size_t i = 0; i < valuesForInsert.size(); ++i) {
        std::string placeholder(1, '{');
        placeholder += Engine::NumberText::FromInt64(static_cast<int64_t>(i));
        placeholder += '}';
        ReplaceAll(text, placeholder, valuesForInsert[i]);
    }
    return text;
}

const LocalisationLanguageData* FakeLocalisationManager::getLocalisationLanguageData(std::string_view languageName) const {
    for (const auto& data : _languages) {
        // The first match wins. The pointer leads into the vector, so a later AddLanguageData can
        // leave it dangling.
        if (data.LanguageName == languageName) return &data;
    }
    return nullptr;
}

const std::vector<std::string>* FakeLocalisationManager::GetLocalisedFontsTable() const {
    return _fontsTable ? &*_fontsTable : nullptr;
}

void FakeLocalisationManager::SetTranslation(const std::string& key, std::string text, const std::string& language) {
    // Creates the language's table on first use, which also makes it appear in GetAllLanguages; an
    // existing text is replaced.
    _texts[language][key] = std::move(text);
}

void FakeLocalisationManager::SetLanguage(std::string language) {
    // Stored before the event, so that listeners asking for a text already get the new language.
    _language = std::move(language);
    _languageChanged.Raise();
}

void FakeLocalisationManager::AddLanguageData(LocalisationLanguageData data) { _languages.push_back(std::move(data)); }

}  // namespace Tintora::Localisation
