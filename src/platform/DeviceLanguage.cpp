/*
 * Turns the process locale into an English language name: the first variable with text is cut down
 * to its language part and looked up in a fixed table. Variables are read anew on each call,
 * through the stored reader.
 */
#include "platform/DeviceLanguage.h"

#include <array>
#include <cstdlib>

#include "engine/text/AsciiText.h"

namespace Tintora::Core::Platform {
namespace {

// The languages of the world's phones: code and English name.
constexpr std::array<CultureName, 44> Cultures = {{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"zh", "Chinese"},    {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},
    {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},
    {"de", "German"},     {"el", "Greek"},      {"he", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"},
    {"is", "Icelandic"},  {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},
    {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"ms", "Malay"},      {"nb", "Norwegian"},  {"fa", "Persian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sr", "Serbian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"hr", "Croatian"},
}};

// The order is the priority, so LC_ALL overrides the other two.
constexpr std::array<const char*, 3> LocaleVariables = {"LC_ALL", "LC_MESSAGES", "LANG"};

// "de_DE.UTF-8@euro" -> "de".
std::string_view LanguagePart(std::string_view locale) {
    // Without a separator the whole text is kept, so "fr" stays "fr". The result is a view into
    // the argument and must not outlive it.
    return locale.substr(0, locale.find_first_of("_-.@"));
}

}  // namespace

std::span<const CultureName> AllCultures() { return Cultures; }

std::optional<std::string> LanguageNameOfLocale(std::string_view locale) {
    const std::string_view language = LanguagePart(locale);
    // Compared after the cut, so "C.UTF-8" names no language either.
    if (language.empty() || language == "C" || language == "POSIX") return std::nullopt;
    for (const CultureName& culture : Cultures) {
        // The region is already gone here, so "pt_BR" and "pt_PT" both give "Portuguese".
        if (Engine::AsciiText::EqualsIgnoringCase(language, culture.code)) return std::string(culture.englishName);
    }
    return std::nullopt;
}

LocaleDeviceLanguage::LocaleDeviceLanguage() : _environment([](const char* name) { return std::getenv(name); }) {}

LocaleDeviceLanguage::LocaleDeviceLanguage(EnvironmentReader environment) : _environment(std::move(environment)) {}

std::string LocaleDeviceLanguage::SystemLanguageName() const {
    for (const char* variable : LocaleVariables) {
        const char* value = _environment ? _environment(variable) : nullptr;
        if (value == nullptr || *value == '\0') continue;
        // The first variable with text decides, even when it names no language: LC_ALL=C with
        // LANG=de_DE gives empty text, not "German".
        return LanguageNameOfLocale(value).value_or(std::string());
    }
    return {};
}

}  // namespace Tintora::Core::Platform
