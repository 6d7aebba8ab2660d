/*
 * Answers text lookups and language switches through one owned localisation package, whose current
 * language is the only record of the choice in memory; the preferences hold the copy that outlasts
 * a run. Loading reads the config, makes sure a package exists, settles the language and then
 * reports the service loaded. A lookup goes through PackageText, which tells a failed package
 * (nullopt) from an empty text, and then through Finish, which marks the missing text or fills in
 * the values.
 */
#include "localisation/package/PackageLocalisationManager.h"

#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "engine/text/AsciiText.h"
#include "engine/text/Format.h"
#include "localisation/package/LocalisationPackage.h"
#include "localisation/poeditor/TranslationFormatting.h"

namespace Tintora::Localisation {
namespace {

constexpr std::string_view MissingTextMark = "!";
// Texts are corrected for right-to-left display without a line-length limit, digits as they are.
constexpr RightToLeftCorrection TextCorrection{true, 0, true};

// The key "menu.play" gives "!menu.play", so a missing text stays visible on screen and names its
// key.
std::string MissingText(std::string_view key) {
    std::string text(MissingTextMark);
    text.append(key);
    return text;
}

}  // namespace

// Nobody awaits the task here; IsLoaded tells when the work is done.
void PackageLocalisationManager::Load() { LoadAsync().Forget(); }

Engine::Task<void> PackageLocalisationManager::LoadAsync() {
    Engine::Log::Info(GameObject().Name() + " Load", this);
    LoadServiceConfig();
    // A package given through SetPackage is kept. This has to come before DefineCurrentLanguage,
    // which uses _package without a null check.
    if (!_package) _package = MakeDefaultLocalisationPackage();
    DefineCurrentLanguage();
    ServiceLoadingComplete();
    co_return;
}

// A saved name goes before the device's language. Either is replaced by FallbackLanguage when the
// config does not offer it: a save of "Polish" with only English and German enabled ends as
// "English". The setter runs once, or twice on that fallback, and raises CurrentLanguageChanged
// each time.
void PackageLocalisationManager::DefineCurrentLanguage() {
    if (Engine::Preferences::HasKey(CurrentLanguagePreference)) {
        SetCurrentLanguageName(Engine::Preferences::GetString(CurrentLanguagePreference, _package->CurrentLanguage()));
        Engine::Log::Info(Engine::Format("PackageLocalisationManager: the language '{0}' comes from the save",
                                         CurrentLanguageName()));
    } else {
        SetCurrentLanguageName(_package->DeviceLanguage(true));
        Engine::Log::Info(Engine::Format("PackageLocalisationManager: the language '{0}' comes from the device",
                                         CurrentLanguageName()));
    }
    // The name is read back from the package, so the check covers what the package reports and not
    // what was asked for.
    if (!IsOffered(CurrentLanguageName())) SetCurrentLanguageName(FallbackLanguage);
    Engine::Log::Info(
        Engine::Format("PackageLocalisationManager: the current language is '{0}'", CurrentLanguageName()));
    // From the next start on, this entry makes the branch for saved languages apply.
    Engine::Preferences::SetString(CurrentLanguagePreference, CurrentLanguageName());
}

// A disabled language does not count, since GetAllLanguages leaves it out; "english" does match
// "English".
bool PackageLocalisationManager::IsOffered(std::string_view languageName) const {
    for (const Language& language : GetAllLanguages()) {
        if (Engine::AsciiText::EqualsIgnoringCase(language.name, languageName)) return true;
    }
    return false;
}

std::string PackageLocalisationManager::CurrentLanguageName() const {
    return _package ? _package->CurrentLanguage() : std::string();
}

// The event is raised even when the name equals the current one. Without a package nothing changes
// and no event is raised.
void PackageLocalisationManager::SetCurrentLanguageName(std::string_view languageName) {
    if (!_package) {
        Engine::Log::Error(Engine::Format(
            "PackageLocalisationManager: no localisation package to set the language '{0}' on", languageName));
        return;
    }
    // The package switches before the event, so a listener that asks for texts at once gets the
    // new language.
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

// Names are tried before codes. With English ("en") offered, "en" gives "English", "english" comes
// back as typed, and an unknown "xx" or a differently cased "EN" passes through unchanged.
std::string PackageLocalisationManager::OfferedNameOf(std::string_view language) const {
    const std::vector<Language> offered = GetAllLanguages();
    for (const Language& candidate : offered) {
        if (Engine::AsciiText::EqualsIgnoringCase(candidate.name, language)) return std::string(language);
    }
    for (const Language& candidate : offered) {
        // Without the check for an empty code, an empty request would match a language configured
        // without one.
        if (!candidate.code.empty() && candidate.code == language) return candidate.name;
    }
    return std::string(language);
}

void PackageLocalisationManager::SetCurrentLanguage(const std::string& language) {
    SetCurrentLanguageName(OfferedNameOf(language));
    // The save takes the package's own name for the language, so a code passed in is not what gets
    // stored.
    Engine::Preferences::SetString(CurrentLanguagePreference, CurrentLanguageName());
    // A failed save is only logged; the language stays switched for this run.
    if (const Engine::FileResult saved = Engine::Preferences::Save(); !saved) {
        Engine::Log::Error(Engine::Format("PackageLocalisationManager: the language '{0}' is not saved: {1}",
                                          CurrentLanguageName(), saved.error));
    }
}

// This back end never answers nullopt; without a package the name is empty.
std::optional<Language> PackageLocalisationManager::GetCurrentLanguage() const {
    return Language{CurrentLanguageName(), {}};
}

std::optional<std::string> PackageLocalisationManager::PackageText(std::string_view key,
                                                                   std::string_view languageName) const {
    if (!_package) {
        Engine::Log::Error(
            Engine::Format("PackageLocalisationManager: no localisation package to translate '{0}'", key));
        return std::nullopt;
    }
    PackageTranslation translation = _package->GetTranslation(key, languageName, TextCorrection);
    if (!translation.ok) {
        Engine::Log::Error(
            Engine::Format("PackageLocalisationManager: '{0}' could not be translated: {1}", key, translation.error));
        return std::nullopt;
    }
    return std::move(translation.text);
}

// Without values the text skips formatting altogether, so a "{0}" or a doubled brace in it stays
// as written.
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

// Only an empty text leads to the second try in the current language; a failed package goes
// straight to the marked key.
std::string PackageLocalisationManager::GetTranslationByLanguage(
    std::string_view key, std::string_view langCode, const std::vector<std::string>& valuesForInsert) const {
    std::optional<std::string> text = PackageText(key, langCode);
    if (text && text->empty()) {
        Engine::Log::Info(Engine::Format(
            "PackageLocalisationManager: no translation of '{0}' in '{1}', the current language's is taken", key,
            langCode));
        text = PackageText(key, CurrentLanguageName());
    }
    return text ? Finish(key, std::move(*text), valuesForInsert) : MissingText(key);
}

// Disabled languages are searched too, and letter case counts. The pointer refers into the config,
// which keeps ownership.
const LocalisationLanguageData* PackageLocalisationManager::getLocalisationLanguageData(
    std::string_view languageName) const {
    for (const LocalisationLanguageData& data : Config().AvailableLanguages) {
        if (data.LanguageName == languageName) return &data;
    }
    return nullptr;
}

// Null means that the config has no table; a table without entries gives a pointer to an empty
// list.
const std::vector<std::string>* PackageLocalisationManager::GetLocalisedFontsTable() const {
    const auto& table = Config().localisedFontsTable;
    return table ? &*table : nullptr;
}

// The first language with a matching name decides: an empty replacing table there gives null, and
// later entries are not tried.
const std::string* PackageLocalisationManager::GetFirstFontByLanguageName(std::string_view languageName) const {
    for (const LocalisationLanguageData& data : Config().AvailableLanguages) {
        if (!Engine::AsciiText::EqualsIgnoringCase(data.LanguageName, languageName)) continue;
        return data.localisedFontsReplacingTable.empty() ? nullptr : &data.localisedFontsReplacingTable.front();
    }
    return nullptr;
}

// A mark that was never written reads as 0, which counts as not shown yet.
bool PackageLocalisationManager::CanShowLocalisationPopup() const {
    return Config().CanShowChoosePopupOnFirstSession && Engine::Preferences::GetInt(LanguagePopupPreference, 0) == 0;
}

void PackageLocalisationManager::LocalisationPopupShowed() {
    Engine::Preferences::SetInt(LanguagePopupPreference, 1);
    if (const Engine::FileResult saved = Engine::Preferences::Save(); !saved) {
        Engine::Log::Error(
            Engine::Format("PackageLocalisationManager: the language popup's mark is not saved: {0}", saved.error));
    }
}

// With no default table the needed length is 0, so only empty entries can be reported. With three
// default fonts, a replacing table of two is logged and one of four passes.
void PackageLocalisationManager::ValidateFont() const {
    const size_t fonts = Config().localisedFontsTable ? Config().localisedFontsTable->size() : 0;
    for (const LocalisationLanguageData& data : Config().AvailableLanguages) {
        if (data.localisedFontsReplacingTable.size() < fonts) {
            Engine::Log::Error(Engine::Format(
                "PackageLocalisationManager: the fonts replacing table of {0} is shorter than the fonts table",
                data.LanguageName));
        }
        for (const std::string& font : data.localisedFontsReplacingTable) {
            if (font.empty()) {
                Engine::Log::Error(
                    Engine::Format("PackageLocalisationManager: the fonts replacing table of {0} has an empty entry",
                                   data.LanguageName));
            }
        }
    }
}

}  // namespace Tintora::Localisation
