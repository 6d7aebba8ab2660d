/*
 * Takes the locale name from the environment and reduces it to its leading letters in lower case.
 */
#include "localisation/package/DeviceLocale.h"

#include <cstdlib>

#include "engine/text/AsciiText.h"

namespace Tintora::Localisation {
namespace {

constexpr const char* LocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string ProcessLocale::LocaleName() const {
    for (const char* variable : LocaleVariables) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty is passed over for the next one.
        if (value && *value) return value;
    }
    return {};
}

std::string LanguageCodeOfLocale(std::string_view locale) {
    // Without this test "C.UTF-8" would give the language code "c".
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return {};
    std::string code;
    for (const char c : locale) {
        if (!IsAsciiLetter(c)) break;
        code += Engine::AsciiText::ToLower(c);
    }
    return code;
}

}  // namespace Tintora::Localisation
