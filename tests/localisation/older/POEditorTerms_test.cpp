/*
 * Checks how answers listing terms for one language build up a config's terms, and how a term's
 * text is then looked up. Each term holds two parallel lists, languages and translations, matched
 * by position. The first test fills them through merges, the second writes them by hand and only
 * looks them up.
 */
#include "localisation/older/POEditorTerms.h"

#include <gtest/gtest.h>

#include "localisation/LocalisationWorld.h"

namespace Tintora::Localisation {
namespace {

TermsDataList Answer(const LocalisationTests::TermTexts& terms) {
    TermsDataList list;
    for (const auto& [key, text] : terms) list.terms.push_back(LocalisationTests::Term(key, text));
    return list;
}

TEST(POEditorTermsTest, ALanguageAnswerSetsAddsOrAppendsTexts) {
    POEditorLocalisationConfig config;
    TakeTermList(config, Answer({{"Hello", ""}, {"Bye", ""}}));
    MergeLanguageTerms(config, "en", Answer({{"Hello", "Hello"}, {"Bye", "Bye"}}));
    // "Hello" gains a second language at index 1, while "New", absent from the term list, is
    // appended as a third term with German alone.
    MergeLanguageTerms(config, "de", Answer({{"Hello", "Hallo"}, {"New", "Neu"}}));
    // A repeated language overwrites its own slot: "Hello" becomes "Hi" at index 0 and "Hallo"
    // keeps index 1.
    MergeLanguageTerms(config, "en", Answer({{"Hello", "Hi"}}));

    ASSERT_EQ(config.Terms.size(), 3u);
    EXPECT_EQ(config.Terms[0].language, (std::vector<std::string>{"en", "de"}));
    EXPECT_EQ(config.Terms[0].translation, (std::vector<std::string>{"Hi", "Hallo"}));
    EXPECT_EQ(config.Terms[1].language, (std::vector<std::string>{"en"}));
    EXPECT_EQ(config.Terms[2].term, "New");
    EXPECT_EQ(config.Terms[2].translation, (std::vector<std::string>{"Neu"}));
}

TEST(POEditorTermsTest, TheAppLanguageTextFallsBackToTheDefaultOneEvenWhenEmpty) {
    POEditorLocalisationConfig config;
    config.AppLanguage = "de";
    // "Both" stands twice, and the first entry wins: "Ja", not "Second".
    config.Terms = {{"Both", {"en", "de"}, {"Yes", "Ja"}},
                    {"EmptyGerman", {"de", "en"}, {"", "Only English"}},
                    {"EmptyBoth", {"en", "de"}, {"", ""}},
                    {"OnlyFrench", {"fr"}, {"Oui"}},
                    {"Both", {"de"}, {"Second"}}};
    const struct {
        const char* key;
        std::optional<std::string> expected;
    } cases[] = {
        {"Both", "Ja"}, {"EmptyGerman", "Only English"}, {"EmptyBoth", ""}, {"OnlyFrench", std::nullopt}, {"Missing", std::nullopt},
    };
    for (const auto& entry : cases) EXPECT_EQ(FindTermText(config, entry.key), entry.expected) << entry.key;
}

}  // namespace
}  // namespace Tintora::Localisation
