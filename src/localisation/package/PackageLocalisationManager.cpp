#include "localisation/package/PackageLocalisationManager.h"

#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "engine/text/AsciiText.h"
#include "localisation/package/LocalisationPackage.h"
#include "localisation/poeditor/TranslationFormatting.h"

namespace Tintora::Localisation {
namespace {

constexpr std::string_view LogPrefix = "PackageLocalisationManager: ";
constexpr std::string_view MissingTextMark = "!";
// Texts are corrected for right-to-left display without a line-length limit, digits as they are.
constexpr RightToLeftCorrection TextCorrection{true, 0, true};

std::string MissingText(std::string_view key) { return std::string(MissingTextMark) + std::string(key); }

void LogError(std::string_view message) { Engine::Log::Error(std::string(LogPrefix) + std::string(message)); }

}  // namespace

void PackageLocalisationManager::Load() { LoadAsync().Forget(); }

Engine::Task<void> PackageLocalisationManager::LoadAsync() {
    Engine::Log::Info(GameObject().Name() + " Load", this);
    LoadServiceConfig();
    if (!_package) _package = MakeDefaultLocalisationPackage();
    DefineCurrentLanguage();
    ServiceLoadingComplete();
    co_return;
}

void PackageLocalisationManager::DefineCurrentLanguage() {
    if (Engine::Preferences::HasKey(CurrentLanguagePreference)) {
        SetCurrentLanguageName(Engine::Preferences::GetString(CurrentLanguagePreference, _package->CurrentLanguage()));
        Engine::Log::Info(std::string(LogPrefix) + "the language '" + CurrentLanguageName() + "' comes from the save");
    } else {
        SetCurrentLanguageName(_package->DeviceLanguage(true));
        Engine::Log::Info(std::string(LogPrefix) + "the language '" + CurrentLanguageName() + "' comes from the device");
    }
    if (!IsOffered(CurrentLanguageName())) SetCurrentLanguageName(FallbackLanguage);
    Engine::Log::Info(std::string(LogPrefix) + "the current language is '" + CurrentLanguageName() + "'");
    Engine::Preferences::SetString(CurrentLanguagePreference, CurrentLanguageName());
}

bool PackageLocalisationManager::IsOffered(std::string_view languageName) const {
    for (const Language& language : GetAllLanguages()) {
        if (Engine::AsciiText::EqualsIgnoringCase(language.name, languageName)) return true;
    }
    return false;
}

std::string PackageLocalisationManager::CurrentLanguageName() const {
    return _package ? _package->CurrentLanguage() : std::string();
}

void PackageLocalisationManager::SetCurrentLanguageName(std::string_view languageName) {
    if (!_package) {
        LogError("no localisation package to set the language '" + std::string(languageName) + "' on");
        return;
    }
    _package->SetCurrentLanguage(languageName);
    _currentLanguageChanged.Raise();
}

std::vector<Language> PackageLocalisationManager::GetAllLanguages() const {
    std::vector<Language> languages;
    for (const LocalisationLanguageData& data : Config().AvailableLanguages) {
        if (data.Enable) languages.push_back({data.LanguageName, data.LanguageCode});
    }
    return languages;
}

std::string PackageLocalisationManager::OfferedNameOf(std::string_view language) const {
    const std::vector<Language> offered = GetAllLanguages();
    for (const Language& candidate : offered) {
        if (Engine::AsciiText::EqualsIgnoringCase(candidate.name, language)) return std::string(language);
    }
    for (const Language& candidate : offered) {
        if (!candidate.code.empty() && candidate.code == language) return candidate.name;
    }
    return std::string(language);
}

void PackageLocalisationManager::SetCurrentLanguage(const std::string& language) {
    SetCurrentLanguageName(OfferedNameOf(language));
    Engine::Preferences::SetString(CurrentLanguagePreference, CurrentLanguageName());
    if (const Engine::FileResult saved = Engine::Preferences::Save(); !saved) {
        LogError("the language '" + CurrentLanguageName() + "' is not saved: " + saved.error);
    }
}

std::optional<Language> PackageLocalisationManager::GetCurrentLanguage() const {
    return Language{CurrentLanguageName(), {}};
}

std::optional<std::string> PackageLocalisationManager::PackageText(std::string_view key,
                                                                   std::string_view languageName) const {
    if (!_package) {
        LogError("no localisation package to translate '" + std::string(key) + "'");
        return std::nullopt;
    }
    PackageTranslation translation = _package->GetTranslation(key, languageName, TextCorrection);
    if (!translation.ok) {
        LogError("'" + std::string(key) + "' could not be translated: " + translation.error);
        return std::nullopt;
    }
    return std::move(translation.text);
}

std::string PackageLocalisationManager::Finish(std::string_view key, std::string text,
                                               const std::vector<std::string>& valuesForInsert) const {
    if (text.empty()) return MissingText(key);
    if (valuesForInsert.empty()) return text;
    return FormatTranslation(key, std::move(text), valuesForInsert);
}

std::string PackageLocalisationManager::GetTranslation(std::string_view key,
                                                       const std::vector<std::string>& valuesForInsert) const {
    std::optional<std::string> text = PackageText(key, CurrentLanguageName());
    return text ? Finish(key, std::move(*text), valuesForInsert) : MissingText(key);
}

std::string PackageLocalisationManager::GetTranslationByLanguage(std::string_view key, std::string_view langCode,
                                                                 const std::vector<std::string>& valuesForInsert) const {
    std::optional<std::string> text = PackageText(key, langCode);
    if (text && text->empty()) {
        Engine::Log::Info(std::string(LogPrefix) + "no translation of '" + std::string(key) + "' in '" +
                          std::string(langCode) + "', the current language's is taken");
        text = PackageText(key, CurrentLanguageName());
    }
    return text ? Finish(key, std::move(*text), valuesForInsert) : MissingText(key);
}

const LocalisationLanguageData* PackageLocalisationManager::getLocalisationLanguageData(
    std::string_view languageName) const {
    for (const LocalisationLanguageData& data : Config().AvailableLanguages) {
        if (data.LanguageName == languageName) return &data;
    }
    return nullptr;
}

const std::vector<std::string>* PackageLocalisationManager::GetLocalisedFontsTable() const {
    const auto& table = Config().localisedFontsTable;
    return table ? &*table : nullptr;
}

const std::string* PackageLocalisationManager::GetFirstFontByLanguageName(std::string_view languageName) const {
    for (const LocalisationLanguageData& data : Config().AvailableLanguages) {
        if (!Engine::AsciiText::EqualsIgnoringCase(data.LanguageName, languageName)) continue;
        return data.localisedFontsReplacingTable.empty() ? nullptr : &data.localisedFontsReplacingTable.front();
    }
    return nullptr;
}

bool PackageLocalisationManager::CanShowLocalisationPopup() const {
    return Config().CanShowChoosePopupOnFirstSession && Engine::Preferences::GetInt(LanguagePopupPreference, 0) == 0;
}

void PackageLocalisationManager::LocalisationPopupShowed() {
    Engine::Preferences::SetInt(LanguagePopupPreference, 1);
    if (const Engine::FileResult saved = Engine::Preferences::Save(); !saved) {
        LogError("the language popup's mark is not saved: " + saved.error);
    }
}

void PackageLocalisationManager::ValidateFont() const {
    const size_t fonts = Config().localisedFontsTable ? Config().localisedFontsTable->size() : 0;
    for (const LocalisationLanguageData& data : Config().AvailableLanguages) {
        if (data.localisedFontsReplacingTable.size() < fonts) {
            LogError("the fonts replacing table of " + data.LanguageName + " is shorter than the fonts table");
        }
        for (const std::string& font : data.localisedFontsReplacingTable) {
            if (font.empty()) LogError("the fonts replacing table of " + data.LanguageName + " has an empty entry");
        }
    }
}

}  // namespace Tintora::Localisation
