// The package localisation manager over a package read from the fixture sheet (English, German,
// Arabic) on a device whose system language the test gives: the language of a first start, of later starts,
// the texts with their values, languages, fonts and the first-session popup mark. Each launch
// is a new run over the same asset and data folders.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "localisation/package/LocalisationPackage.h"
#include "localisation/package/PackageLocalisationManager.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace Tintora::LocalisationTests {
namespace {

using Localisation::Language;
using Localisation::PackageLocalisationManager;
using ::testing::ElementsAre;

// The tests read and write the stored language under the manager's own key, so they follow it if
// the key changes.
constexpr std::string_view LanguageKey = PackageLocalisationManager::CurrentLanguagePreference;

// Stands in for the platform, so a test chooses the system language. An empty name plays a device
// that tells none.
class FixedDeviceLanguage final : public Core::Platform::IDeviceLanguage {
public:
    explicit FixedDeviceLanguage(std::string name) : _name(std::move(name)) {}
    std::string SystemLanguageName() const override { return _name; }

private:
    std::string _name;
};

// A package takes a list of sheets; these tests give it one, or an empty list to make it fail.
std::vector<Localisation::LanguageSheet> FixtureSources() {
    const auto text =
        Engine::Files::ReadText(std::string(TINTORA_SOURCE_DIR) + "/tests/localisation/data/language-source.csv");
    return {Localisation::ReadLanguageSheet(text.value).sheet};
}

// English and German offered, Arabic known but disabled, German with a font of its own.
constexpr const char* ThreeLanguages = R"({"localisedFontsTable": ["DejaVuSans", "DejaVuSans-Bold"],
  "AvailableLanguages": [
    {"LanguageName": "English", "LanguageCode": "en"},
    {"LanguageName": "German", "LanguageCode": "de", "localisedFontsReplacingTable": ["NotoSans", "NotoSans-Bold"]},
    {"LanguageName": "Arabic", "LanguageCode": "ar", "Enable": false, "localisedFontsReplacingTable": ["NotoSansArabic", ""]}]})";

// The temporary folder outlives the single runs, so what one launch saves the next one finds. A
// test calls Launch for every start of the game it wants to play, and changes the config before
// the launch that should see it.
class PackageManagerTest : public ::testing::Test {
protected:
    PackageManagerTest() { WriteConfig(ThreeLanguages); }
    // Runs while the temporary folder still exists, since members are destroyed after this body;
    // the last save needs that folder.
    ~PackageManagerTest() override { EndRun(); }

    // Returns void because ASSERT macros need it. A failure leaves only this function, not the
    // test that called it.
    void WriteConfig(const std::string& json) const {
        const std::filesystem::path path =
            temp.Path() / "assets" / "ServiceConfigs" / "PackageLocalisationManager.json";
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(path, json).ok);
    }

    // A new run whose device's system language is that one; the package reads the fixture
    // sheet unless told to have no source.
    PackageLocalisationManager& Launch(const std::string& device = "", bool withSources = true) {
        // Saves and closes the run before, so its preferences reach the disk before the new run
        // reads them. On the first launch there is nothing to end.
        EndRun();
        _run.emplace();
        _world = std::make_unique<TestSupport::SteppedLoop>();
        Engine::Resources::SetRoot(temp.Path() / "assets");
        std::filesystem::create_directories(temp.Path() / "data");
        // The folder must be set before anything reads a preference, because the preferences file
        // lives in it.
        Engine::PersistentFolder::Set(temp.Path() / "data");
        manager = &_world->Create("Localisation").AddComponent<PackageLocalisationManager>();
        // The package has to be in place before Load, which already picks the language from it.
        manager->SetPackage(std::make_unique<Localisation::LocalisationPackage>(
            withSources ? FixtureSources() : std::vector<Localisation::LanguageSheet>{},
            std::make_unique<FixedDeviceLanguage>(device)));
        changes = 0;
        // Subscribed before Load, so the changes made while loading are counted too.
        manager->CurrentLanguageChanged().Subscribe([this] { ++changes; });
        // From here on the steps follow a service's start: marked as loaded by the loader, bound,
        // its own services resolved, then loaded.
        manager->MarkAsLoadedByLoader();
        Core::ServiceLocator::BindServicesFromComponent(*manager);
        Core::ServiceLocator::ResolveServicesInComponent(*manager, true);
        manager->Load();
        return *manager;
    }
    // The game writes its preferences when it ends.
    void EndRun() {
        // Makes a second call harmless: Launch and the destructor both end the run without knowing
        // whether one is open.
        if (!_run) return;
        EXPECT_TRUE(Engine::Preferences::Save().ok);
        // The component belongs to the world, so the pointer is cleared before the world goes. The
        // world goes before the run it was created in, the reverse of Launch.
        manager = nullptr;
        _world.reset();
        _run.reset();
    }
    // The default tells a key that was never written from one that holds an empty text.
    std::string StoredLanguage() const { return Engine::Preferences::GetString(LanguageKey, "<none>"); }

    TestSupport::TempDir temp;
    Engine::LogCapture log;
    // Not owned, and valid only until the next Launch or EndRun. A test that launches again must
    // read it anew.
    PackageLocalisationManager* manager = nullptr;
    // Counts from the latest Launch, including the changes made by its Load.
    int changes = 0;

private:
    std::optional<Engine::RunContext> _run;
    std::unique_ptr<TestSupport::SteppedLoop> _world;
};

struct FirstStart {
    const char* device;
    const char* language;
    int changes;
};

TEST_F(PackageManagerTest, AFirstStartTakesTheDevicesLanguageWhenTheGameOffersItElseEnglishAndStoresIt) {
    // The device's language is settled with one change. Falling back to English takes two, whether
    // the device's language is unknown, disabled or not given.
    const FirstStart cases[] = {
        {"German", "German", 1},
        {"Japanese", "English", 2},  // no source has Japanese
        {"Arabic", "English", 2},    // known, but not offered
        {"", "English", 2},
    };
    for (const FirstStart& start : cases) {
        Launch(start.device);
        EXPECT_TRUE(manager->IsLoaded());
        EXPECT_EQ(manager->CurrentLanguageName(), start.language) << start.device;
        EXPECT_EQ(StoredLanguage(), start.language) << start.device;
        EXPECT_EQ(changes, start.changes) << start.device;
        // Makes the next case a first start again. Otherwise Launch would save the choice, and
        // "Japanese" would start with a stored German.
        Engine::Preferences::DeleteKey(LanguageKey);
    }
    // The log belongs to the fixture and not to a run, so it still holds the message of the first
    // case.
    EXPECT_TRUE(log.ContainsSubstring("PackageLocalisationManager: the language 'German' comes from the device"));
}

TEST(LocalisationPackage, FindsTheDevicesLanguageByItsNameOrByTheCodeOfItsCulture) {
    // The names are in their own languages, so the device's "German" matches no name and is found
    // by its code, de, which gives "Deutsch". The answer is the sheet's spelling: "english" gives
    // "English".
    const char* nativeNames = "key,en,de\n@name,English,Deutsch\nOK,OK,OK\n";
    const std::pair<const char*, const char*> cases[] = {
        {"German", "Deutsch"}, {"english", "English"}, {"Japanese", ""}};
    for (const auto& [device, found] : cases) {
        Localisation::LocalisationPackage package({Localisation::ReadLanguageSheet(nativeNames).sheet},
                                                  std::make_unique<FixedDeviceLanguage>(device));
        EXPECT_EQ(package.DeviceLanguage(true), found) << device;
        // Asking for the device's language does not select it: even after "Deutsch" is found, the
        // current language stays the first.
        EXPECT_EQ(package.CurrentLanguage(), "English") << "the first language until one is set";
    }
}

TEST_F(PackageManagerTest, AStoredLanguageWinsOverTheDevicesOnEveryLaterStart) {
    Launch("German");
    manager->SetCurrentLanguage("English");
    EXPECT_EQ(StoredLanguage(), "English");
    // Two starts, because the first could use the stored name and still overwrite it with the
    // device's German; the second would then show it.
    for (int start = 0; start < 2; ++start) {
        Launch("German");
        EXPECT_EQ(manager->CurrentLanguageName(), "English");
        EXPECT_EQ(manager->GetTranslation("Greeting", {"Anna"}), "Hello, Anna!");
    }
    EXPECT_TRUE(log.ContainsSubstring("PackageLocalisationManager: the language 'English' comes from the save"));
}

TEST_F(PackageManagerTest, AStoredLanguageThatIsNoLongerOfferedGivesWayToEnglish) {
    Launch("German");
    // Written into the open run; the next Launch saves it on ending that run. Arabic is both
    // stored and the device's language, so neither way may let in a disabled language.
    Engine::Preferences::SetString(LanguageKey, "Arabic");
    Launch("Arabic");
    EXPECT_EQ(manager->CurrentLanguageName(), "English");
    EXPECT_EQ(StoredLanguage(), "English");

    // Without AvailableLanguages even German, stored and on the device, is refused, and English is
    // current although it is not offered either.
    WriteConfig("{}");
    Engine::Preferences::SetString(LanguageKey, "German");
    Launch("German");
    EXPECT_EQ(manager->CurrentLanguageName(), "English") << "no language offered at all";
    EXPECT_TRUE(manager->GetAllLanguages().empty());
}

TEST_F(PackageManagerTest, AStoredNameInOtherLetterCasePassesButFindsNoFontData) {
    Launch("German");
    Engine::Preferences::SetString(LanguageKey, "german");
    // The device says English, so German texts can only come from the stored name.
    Launch("English");
    // The name is kept as stored, not corrected to the config's spelling. Texts are found ignoring
    // letter case, but the language data needs the exact name, so the lookup with "german" gives
    // null.
    EXPECT_EQ(manager->CurrentLanguageName(), "german");
    EXPECT_EQ(manager->GetTranslation("OK"), "OK");
    EXPECT_EQ(manager->GetTranslation("Greeting", {"Anna"}), "Hallo, Anna!");
    EXPECT_EQ(manager->getLocalisationLanguageData(manager->GetCurrentLanguage()->name), nullptr);
    EXPECT_NE(manager->getLocalisationLanguageData("German"), nullptr);
}

struct TextCase {
    const char* key;
    std::vector<std::string> values;
    const char* text;
};

TEST_F(PackageManagerTest, TextsComeInTheCurrentLanguageWithTheirValuesAndAMissingOneAsTheKeyMarked) {
    Launch("German");
    // Formatting runs only when values are given. With one value "{{wörtlich}}" becomes
    // "{wörtlich}"; with none the text comes back as written, doubled braces and "{0}" included.
    const TextCase cases[] = {
        {"Greeting", {"Anna"}, "Hallo, Anna!"}, {"Greeting", {}, "Hallo, {0}!"},
        {"Braces", {"x"}, "{wörtlich}"},  // no placeholder: only the doubled braces change
        {"Braces", {}, "{{wörtlich}}"},         {"Quote", {"x"}, "!Quote"},  // empty in German
        {"NoSuchTerm", {"x"}, "!NoSuchTerm"},
    };
    for (const TextCase& text : cases) EXPECT_EQ(manager->GetTranslation(text.key, text.values), text.text) << text.key;
    // A missing text is an ordinary answer, marked with "!", and logs no error.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(PackageManagerTest, ATextWhosePlaceholdersDoNotFitItsValuesStaysUnformattedAndIsLogged) {
    Launch("German");
    // Placeholders count from 0, so "{1}" asks for a second value where only one is given.
    EXPECT_EQ(manager->GetTranslation("Broken", {"x"}), "Nur {1}");
    EXPECT_TRUE(log.ContainsSubstring("'Broken' does not fit its 1 values"));
}

TEST_F(PackageManagerTest, APackageThatFailsIsLoggedAndAnswersTheKeyMarked) {
    // With no sheets the package fails at the lookup. The manager catches that, so the caller gets
    // a marked key and the reason goes to the log.
    Launch("German", false);
    EXPECT_EQ(manager->GetTranslation("OK", {"x"}), "!OK");
    EXPECT_TRUE(log.Contains(
        "PackageLocalisationManager: 'OK' could not be translated: LocalisationPackage: no language source"));
}

TEST_F(PackageManagerTest, ATextByLanguageFallsBackToTheCurrentLanguageWhereThatLanguageHasNone) {
    // Arabic is disabled, yet its texts can be asked for by name: only the choice of the current
    // language is limited to the offered ones.
    Launch("German");
    // Arabic stays in its logical order: the text renderer orders it.
    EXPECT_EQ(manager->GetTranslationByLanguage("Greeting", "Arabic", {"Anna"}), "مرحبا Anna");
    EXPECT_EQ(manager->GetTranslationByLanguage("Greeting", "Klingon", {"Anna"}), "Hallo, Anna!");
    EXPECT_TRUE(
        log.Contains("PackageLocalisationManager: no translation of 'Greeting' in 'Klingon', the current "
                     "language's is taken"));
    EXPECT_EQ(manager->GetTranslationByLanguage("Quote", "English"), "Say \"cheese\"\nand smile");
    // The fallback ends at the current language. German has no text here either, so the key comes
    // back marked.
    EXPECT_EQ(manager->GetTranslationByLanguage("EnglishOnly", "Arabic"), "!EnglishOnly");
}

TEST_F(PackageManagerTest, TheOfferedLanguagesAreTheEnabledOnesAndTheCurrentOneHasNoCode) {
    Launch("German");
    EXPECT_THAT(manager->GetAllLanguages(), ElementsAre(Language{"English", "en"}, Language{"German", "de"}));
    // The current language is made from its name alone, so it does not equal the German entry of
    // GetAllLanguages, which has the code "de".
    EXPECT_EQ(manager->GetCurrentLanguage(), (Language{"German", ""}));
    // Drops the changes counted while loading, so only the call below is measured.
    changes = 0;
    manager->SetCurrentLanguage("English");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager->GetTranslation("OK"), "OK");
    // The code of an offered language stands for its name.
    manager->SetCurrentLanguage("de");
    EXPECT_EQ(manager->CurrentLanguageName(), "German");
    EXPECT_EQ(StoredLanguage(), "German");
    // Reads the file itself while the run is still open, so the save in EndRun cannot hide a
    // choice that was never written.
    const auto file = Engine::Files::ReadText(temp.Path() / "data" / std::string(Engine::Preferences::FileName));
    EXPECT_NE(file.value.find("German"), std::string::npos) << "the choice is on the disk at once";
}

TEST_F(PackageManagerTest, TheFirstSessionPopupMayShowOnceWhenTheConfigAllowsIt) {
    Launch();
    EXPECT_FALSE(manager->CanShowLocalisationPopup()) << "off by default";
    WriteConfig(R"({"CanShowChoosePopupOnFirstSession": true})");
    // The config is read on a new start, so the changed file needs a new launch.
    Launch();
    EXPECT_TRUE(manager->CanShowLocalisationPopup());
    manager->LocalisationPopupShowed();
    // The mark is a stored preference, and it closes the popup within the same run, without a
    // restart.
    EXPECT_EQ(Engine::Preferences::GetInt(PackageLocalisationManager::LanguagePopupPreference), 1);
    EXPECT_FALSE(manager->CanShowLocalisationPopup());
}

TEST_F(PackageManagerTest, FontsComeFromTheConfigAndTheirTablesAreChecked) {
    Launch();
    ASSERT_NE(manager->GetLocalisedFontsTable(), nullptr);
    EXPECT_THAT(*manager->GetLocalisedFontsTable(), ElementsAre("DejaVuSans", "DejaVuSans-Bold"));
    ASSERT_NE(manager->getLocalisationLanguageData("Arabic"), nullptr) << "disabled languages too";
    // This lookup compares names exactly, while GetFirstFontByLanguageName ignores letter case;
    // the same "arabic" gives null here and a font there.
    EXPECT_EQ(manager->getLocalisationLanguageData("arabic"), nullptr);
    ASSERT_NE(manager->GetFirstFontByLanguageName("arabic"), nullptr);
    EXPECT_EQ(*manager->GetFirstFontByLanguageName("arabic"), "NotoSansArabic");
    EXPECT_EQ(manager->GetFirstFontByLanguageName("English"), nullptr) << "an empty table";
    EXPECT_EQ(manager->GetFirstFontByLanguageName("Klingon"), nullptr);
    // The fonts table has two entries. English replaces none, so its table is too short; Arabic
    // has two, but the second is empty; German has two filled ones and logs nothing.
    manager->ValidateFont();
    EXPECT_THAT(
        log.Messages(Engine::LogLevel::Error),
        ElementsAre("PackageLocalisationManager: the fonts replacing table of English is shorter than the fonts table",
                    "PackageLocalisationManager: the fonts replacing table of Arabic has an empty entry"));
    WriteConfig("{}");
    Launch();
    // No table in the config gives a null pointer, not an empty table, so callers must check
    // before reading it.
    EXPECT_EQ(manager->GetLocalisedFontsTable(), nullptr);
}

}  // namespace
}  // namespace Tintora::LocalisationTests
