/*
 * Checks how the address and token of the service are read through a lookup function and how a
 * query's address is put together.
 */
#include "localisation/api/TranslationServiceAccess.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Tintora::Localisation {
namespace {

TEST(TranslationServiceAccessTest, AddressAndTokenComeFromTheEnvironmentAndBothAreNeeded) {
    using Variables = std::map<std::string, std::string>;
    const struct {
        Variables variables;
        bool complete;
    } cases[] = {
        {{{"TINTORA_TRANSLATIONS_URL", "https://api.example.com"}, {"TINTORA_TRANSLATIONS_TOKEN", "abc"}}, true},
        {{{"TINTORA_TRANSLATIONS_URL", "https://api.example.com"}}, false},
        {{{"TINTORA_TRANSLATIONS_TOKEN", "abc"}}, false},
        {{}, false},
    };
    for (const auto& entry : cases) {
        // The lookup is passed in and returns null for a variable that is not set, so the test
        // leaves the environment of the process alone. The returned pointers stay valid because
        // they point into the strings of the case.
        const TranslationServiceAccess access = TranslationServiceAccess::FromEnvironment([&](const char* name) -> const char* {
            const auto found = entry.variables.find(name);
            return found == entry.variables.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(access.IsComplete(), entry.complete);
    }
}

TEST(TranslationServiceAccessTest, TheQueryPathFollowsTheBaseAddress) {
    // One slash separates base and path in both cases: it is added after "example.com" and not
    // doubled after "8080/".
    EXPECT_EQ((TranslationServiceAccess{"https://api.example.com", "t"}).Address("v2/terms/list"), "https://api.example.com/v2/terms/list");
    EXPECT_EQ((TranslationServiceAccess{"http://127.0.0.1:8080/", "t"}).Address("v2/terms/list"), "http://127.0.0.1:8080/v2/terms/list");
}

}  // namespace
}  // namespace Tintora::Localisation
