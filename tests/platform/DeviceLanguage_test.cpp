/*
 * Checks how locale variables become an English language name, and that the culture table has no
 * duplicates. The variable lookup is handed in as a function, so each case reads from its own map
 * and not from the real environment.
 */
#include "platform/DeviceLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Tintora::Core::Platform {
namespace {

TEST(DeviceLanguageTest, TheFirstLocaleVariableSetNamesTheLanguage) {
    using Variables = std::map<std::string, std::string>;
    const struct {
        Variables variables;
        const char* expected;
    } cases[] = {
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "ja_JP"}}, "German"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "ja_JP"}}, "Russian"},
        {{{"LANG", "ja_JP.UTF-8"}}, "Japanese"},
        {{{"LANG", "ar"}}, "Arabic"},
        {{{"LANG", "en_GB@euro"}}, "English"},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE"}}, ""},
        {{{"LANG", "POSIX"}}, ""},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LANG", "xx_YY"}}, ""},
        {{}, ""},
    };
    // An empty LC_ALL is passed over, but "C" counts as set: it ends the search with no language
    // although LANG says de_DE.
    for (const auto& entry : cases) {
        const LocaleDeviceLanguage language([&](const char* name) -> const char* {
            const auto found = entry.variables.find(name);
            // A null pointer stands for an unset variable.
            return found == entry.variables.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(language.SystemLanguageName(), entry.expected);
    }
}

TEST(DeviceLanguageTest, EveryCultureHasItsOwnCodeAndName) {
    std::map<std::string_view, int> codes;
    std::map<std::string_view, int> names;
    for (const CultureName& culture : AllCultures()) {
        // The count is raised before comparing: a first sighting gives 1, a duplicate 2.
        EXPECT_EQ(++codes[culture.code], 1) << culture.code;
        EXPECT_EQ(++names[culture.englishName], 1) << culture.englishName;
    }
    for (const char* code : {"en", "de", "ru", "ar", "ja"}) EXPECT_EQ(codes.count(code), 1u) << code;
}

}  // namespace
}  // namespace Tintora::Core::Platform
