/*
 * Runs the localisation service over small grids of translations and checks which text, language
 * and log lines come out. The grid, the config and the stored language are written first, because
 * StartAndDownload starts a service that reads them. A lookup goes to the wanted language, then to
 * English, and ends in the key marked with "!". Tests that start several services destroy each one
 * before the next, and they set every stored input again for each case.
 */
#include "localisation/poeditor/PoEditorLocalizeService.h"

#include <gtest/gtest.h>

#include "engine/io/Preferences.h"
#include "localisation/LocalisationWorld.h"

namespace LocalisationTests {
namespace {

// The order matters: the service must list the languages in the order of the grid.
const std::vector<Language> EnglishGerman = {{"English", "en"}, {"Deutsch", "de"}};

// Each term serves one case: an empty German text for the fallback, placeholders that cannot be
// filled, and widths. "{0,5}" pads to five characters on the left and "{0,-5}" on the right; in
// "{{{0}}}" the outer pairs are literal braces, so "ab" gives "[   ab] {ab}".
CachedTranslations ShippedGrid() {
    return Grid(EnglishGerman, {{"en", {{"Hello", "Hello"}, {"Count", "{0} of {1}"}, {"OnlyEnglish", "English only"},
                                        {"Broken", "Won {1} coins"}, {"Aligned", "[{0,5}] {{{0}}}"}}},
                                {"de", {{"Hello", "Hallo"}, {"Count", "{0} von {1}"}, {"OnlyEnglish", ""},
                                        {"Broken", "{0} Münzen {"}, {"Aligned", "[{0,-5}]"}}}});
}

class PoEditorLocalizeServiceTest : public LocalisationWorld {};

TEST_F(PoEditorLocalizeServiceTest, LooksUpTheCurrentLanguageThenTheDefaultOne) {
    WriteShippedGrid(ShippedGrid());
    // Set before the service starts, as the language is chosen then.
    Engine::Preferences::SetString("PoEditorCurrentLanguage", "de");
    PoEditorLocalizeService& service = StartAndDownload("", false);
    ASSERT_TRUE(service.IsLoaded());

    // "OnlyEnglish" is empty in German and falls back to English. An empty key gives an empty text
    // without the mark, with or without values.
    const struct {
        const char* key;
        std::vector<std::string> values;
        const char* expected;
    } cases[] = {
        {"Hello", {}, "Hallo"},
        {"Count", {"3", "10"}, "3 von 10"},
        {"OnlyEnglish", {}, "English only"},
        {"Missing", {}, "!Missing"},
        {"Missing", {"1"}, "!Missing"},
        {"", {}, ""},
        {"", {"1"}, ""},
        {"Aligned", {"ab"}, "[ab   ]"},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(service.GetTranslation(entry.key, entry.values), entry.expected) << entry.key;
    }
    EXPECT_EQ(service.GetTranslationByLanguage("Aligned", "en", {"ab"}), "[   ab] {ab}");
    // The grid has no "fr". The answer is English although the current language is German, so the
    // fallback here goes to the default language, not to the current one.
    EXPECT_EQ(service.GetTranslationByLanguage("Hello", "fr"), "Hello");
    EXPECT_EQ(service.GetAllLanguages(), EnglishGerman);
    EXPECT_EQ(service.GetCurrentLanguage(), (Language{"Deutsch", "de"}));
}

TEST_F(PoEditorLocalizeServiceTest, ATextThatDoesNotFitItsValuesIsShownUnformattedAndTheLogNamesTheKey) {
    WriteShippedGrid(ShippedGrid());
    PoEditorLocalizeService& service = StartAndDownload("", false);

    // Two kinds of misfit: "{1}" has no value when one is given, and the German text ends in an
    // open brace. Both come back as written, with one error each.
    EXPECT_EQ(service.GetTranslation("Broken", {"5"}), "Won {1} coins");
    EXPECT_EQ(service.GetTranslationByLanguage("Broken", "de", {"5"}), "{0} Münzen {");
    const auto errors = log.Messages(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& error : errors) EXPECT_NE(error.find("'Broken'"), std::string::npos) << error;
}

TEST_F(PoEditorLocalizeServiceTest, ALanguageIsSetByCodeOrDisplayNameAndIsKept) {
    WriteShippedGrid(ShippedGrid());
    PoEditorLocalizeService& service = StartAndDownload("", false);
    int changes = 0;
    service.CurrentLanguageChanged().Subscribe([&] { ++changes; });
    // A display name is turned into its code, "Deutsch" into "de". An unknown name is kept and
    // stored as given: texts then come from English, and there is no current language to return.
    const struct {
        const char* language;
        const char* code;
        const char* hello;
        std::optional<Language> current;
    } cases[] = {
        {"de", "de", "Hallo", Language{"Deutsch", "de"}},
        {"English", "en", "Hello", Language{"English", "en"}},
        {"Deutsch", "de", "Hallo", Language{"Deutsch", "de"}},
        {"Klingon", "Klingon", "Hello", std::nullopt},
    };
    for (const auto& entry : cases) {
        service.SetCurrentLanguage(entry.language);
        EXPECT_EQ(service.CurrentLanguageCode(), entry.code);
        EXPECT_EQ(service.GetTranslation("Hello"), entry.hello) << entry.language;
        EXPECT_EQ(service.GetCurrentLanguage(), entry.current) << entry.language;
        EXPECT_EQ(Engine::Preferences::GetString("PoEditorCurrentLanguage"), entry.code);
    }
    // One change for each call, the unknown language included. The choice made at the start came
    // before the subscription and is not counted.
    EXPECT_EQ(changes, 4);
}

TEST_F(PoEditorLocalizeServiceTest, AFirstStartTakesTheDeviceLanguageWhenOfferedAndKeepsItsChoice) {
    // A stored language wins even when it is not offered, as "ru" shows. The device's language
    // counts only with nothing stored and when it is in the list; an empty list therefore gives
    // "en".
    const struct {
        const char* available;
        const char* stored;  // null: no preference
        const char* device;
        const char* expected;
    } cases[] = {
        {R"(["en", "de"])", nullptr, "German", "de"},
        {R"(["en", "de"])", nullptr, "Japanese", "en"},
        {R"(["en", "de"])", nullptr, "", "en"},
        {R"([])", nullptr, "German", "en"},
        {R"(["en", "de"])", "en", "German", "en"},
        {R"(["en", "de"])", "ru", "German", "ru"},
    };
    for (const auto& entry : cases) {
        // Clears the choice the case before has stored, or only the first case would be a first
        // start.
        Engine::Preferences::DeleteAll();
        if (entry.stored) Engine::Preferences::SetString("PoEditorCurrentLanguage", entry.stored);
        WriteConfig(std::string(R"({"AvailableLanguages": )") + entry.available + "}");
        PoEditorLocalizeService& service = StartAndDownload(entry.device, false);
        EXPECT_EQ(service.CurrentLanguageCode(), entry.expected) << entry.device << " " << entry.available;
        EXPECT_EQ(Engine::Preferences::GetString("PoEditorCurrentLanguage"), entry.expected);
        // The next case's service reads its config afresh.
        Engine::DestroyImmediate(service.GameObject());
    }
}

TEST_F(PoEditorLocalizeServiceTest, WithoutAnyGridEveryKeyIsMissing) {
    PoEditorLocalizeService& service = StartAndDownload("", false);
    // Having no grid does not keep the service from loading, so a game waiting for it can go on.
    // Translations is null then and must be checked before use.
    EXPECT_TRUE(service.IsLoaded());
    EXPECT_EQ(service.Translations(), nullptr);
    EXPECT_EQ(service.GetTranslation("Hello", {"1"}), "!Hello");
    EXPECT_TRUE(service.GetAllLanguages().empty());
    EXPECT_EQ(service.GetCurrentLanguage(), std::nullopt);
}

TEST_F(PoEditorLocalizeServiceTest, TheDeviceCopyReplacesTheShippedGridUnlessItIsUnreadableOrEmpty) {
    WriteShippedGrid(ShippedGrid());
    const std::string deviceGrid = Grid({{"English", "en"}}, {{"en", {{"Hello", "Hi from the device"}}}}).ToJson();
    // The device's grid has to be readable and hold something to replace the shipped one. The
    // third copy is well-formed but has no languages, so it is passed over like the broken one.
    const struct {
        std::string copy;
        const char* expected;
    } cases[] = {
        {deviceGrid, "Hi from the device"},
        {"{not json", "Hello"},
        {CachedTranslations(std::vector<Language>{}).ToJson(), "Hello"},
    };
    for (const auto& entry : cases) {
        WriteDeviceGrid(entry.copy);
        PoEditorLocalizeService& service = StartAndDownload("", false);
        EXPECT_EQ(service.GetTranslation("Hello"), entry.expected) << entry.copy;
        Engine::DestroyImmediate(service.GameObject());
    }
}

TEST_F(PoEditorLocalizeServiceTest, WithoutAddressOrTokenTheDownloadIsSkippedWithOneInfoLine) {
    WriteShippedGrid(ShippedGrid());
    StartAndDownload("", false);
    EXPECT_EQ(api.Received().size(), 0u);
    // Counted rather than just searched for, so a line logged twice fails as well.
    int lines = 0;
    for (const std::string& message : log.Messages(Engine::LogLevel::Info)) {
        lines += message.find("the translations are not downloaded") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace LocalisationTests

namespace LocalisationTests {
namespace {

TEST_F(PoEditorLocalizeServiceTest, TheKoreanCharacterSetIsLoggedAfterItsDelay) {
    // Each character is listed once, in the order first met: "안녕" gives two, "네 안" adds "네" and
    // the space, and its second "안" is dropped. English texts add nothing.
    WriteShippedGrid(Grid({{"English", "en"}, {"한국어", "ko"}}, {{"en", {{"Hi", "Hi"}, {"Yes", "Yes"}}},
                                                                 {"ko", {{"Hi", "안녕"}, {"Yes", "네 안"}}}}));
    PoEditorLocalizeService& service = StartAndDownload("", false);
    Engine::Task<void> symbols = service.SelectKoreanSymbols();
    // Stops one second short of the delay to show that the task is still waiting; the frames after
    // that let it finish.
    frames.RunFor(PoEditorLocalizeService::KoreanSymbolsDelaySeconds - 1.0);
    EXPECT_FALSE(symbols.IsCompleted());
    ASSERT_TRUE(frames.RunUntilDone(symbols));
    EXPECT_TRUE(log.Contains(R"(["안","녕","네"," "])"));
}

}  // namespace
}  // namespace LocalisationTests
