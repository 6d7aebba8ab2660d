// The language switch over a localisation service double: the dropdown's options, its shown
// choice, what a pick passes to the service, and what happens without a service or languages.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/contracts/ILocalisationManager.h"
#include "core/services/Service.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/ui/Dropdown.h"
#include "localisation/switch/LocalisationSwitch.h"
#include "support/SteppedLoop.h"

namespace Tintora::LocalisationTests {
namespace {

using Localisation::Language;
using ::testing::ElementsAre;

// Lists the languages it is given and records every language it is set to.
class ListedLanguages final : public Core::Service, public Localisation::ILocalisationManager {
    TINTORA_LOCATOR_CLASS(Tintora::LocalisationTests::ListedLanguages)
    TINTORA_SERVICE_BIND(Localisation::ILocalisationManager)
public:
    bool IsLoaded() const override { return Core::Service::IsLoaded(); }
    std::string GetTranslation(std::string_view key, const std::vector<std::string>&) const override {
        return "!" + std::string(key);
    }
    std::string GetTranslationByLanguage(std::string_view key, std::string_view,
                                         const std::vector<std::string>&) const override {
        return "!" + std::string(key);
    }
    Engine::EventSource<>& CurrentLanguageChanged() override { return _changed; }
    std::vector<Language> GetAllLanguages() const override {
        if (failListing) throw std::runtime_error("the languages are not there");
        return languages;
    }
    void SetCurrentLanguage(const std::string& language) override { setTo.push_back(language); }
    std::optional<Language> GetCurrentLanguage() const override { return current; }
    const Localisation::LocalisationLanguageData* getLocalisationLanguageData(std::string_view) const override {
        return nullptr;
    }
    const std::vector<std::string>* GetLocalisedFontsTable() const override { return nullptr; }

    std::vector<Language> languages;
    std::optional<Language> current;
    bool failListing = false;
    std::vector<std::string> setTo;

private:
    Engine::EventSource<> _changed;
};

// The constructor puts the dropdown and the switch on one object and binds no localisation
// service. A test that never calls BindService therefore runs the switch without one.
class LocalisationSwitchTest : public ::testing::Test {
protected:
    LocalisationSwitchTest() {
        Engine::SceneObject& object = world.Create("LanguageSwitch");
        dropdown = &object.AddComponent<Engine::UI::Dropdown>();
        languageSwitch = &object.AddComponent<Localisation::LocalisationSwitch>();
    }
    // Every call makes a new object and a new component, so each service bound starts with an
    // empty record in setTo. The languages and the current one are filled in before the binding,
    // so whoever looks the service up finds it complete.
    ListedLanguages& BindService(std::vector<Language> languages, std::optional<Language> current = std::nullopt) {
        auto& listed = world.Create("Localisation").AddComponent<ListedLanguages>();
        listed.languages = std::move(languages);
        listed.current = std::move(current);
        Core::ServiceLocator::BindServicesFromComponent(listed);
        return listed;
    }
    std::vector<std::string> Options() const {
        std::vector<std::string> texts;
        for (const auto& option : dropdown->Options()) texts.push_back(option.text);
        return texts;
    }

    // Members are built in this order and destroyed in reverse, so the run exists before the world
    // and outlives it. The log capture is in place before the constructor's body adds any
    // component.
    Engine::RunContext run;
    TestSupport::SteppedLoop world;
    Engine::LogCapture log;
    Engine::UI::Dropdown* dropdown = nullptr;
    Localisation::LocalisationSwitch* languageSwitch = nullptr;
};

// The two lists differ in what identifies a language: here each entry has a code, while ByName
// leaves the code empty and has only names to go by.
const std::vector<Language> ByCode = {{"English", "en"}, {"Deutsch", "de"}, {"Русский", "ru"}};
const std::vector<Language> ByName = {{"English", ""}, {"German", ""}};

TEST_F(LocalisationSwitchTest, ListsTheServicesLanguagesByNameAndShowsTheCurrentOne) {
    BindService(ByCode, Language{"Deutsch", "de"});
    // ElementsAre below matches the whole list, so this option would fail the test if the switch
    // appended to the old options and did not replace them.
    dropdown->AddOptions({"stale"});
    Engine::UI::Text& caption = world.Create("Caption").AddComponent<Engine::UI::Text>();
    // The caption is attached before the panel is enabled, so the text checked at the end comes
    // from the switch's own refresh of the dropdown.
    dropdown->SetCaptionText(&caption);
    languageSwitch->OnEnablePanel();
    EXPECT_THAT(Options(), ElementsAre("English", "Deutsch", "Русский"));
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(caption.GetText(), "Deutsch");
    EXPECT_EQ(languageSwitch->Languages().size(), 3u);
}

struct Pick {
    const char* what;
    const std::vector<Language>* languages;
    int index;
    const char* passed;
};

// Index 2 of ByCode is the entry with code "ru", so the code is passed. Index 1 of ByName has an
// empty code, so its name "German" is passed.
TEST_F(LocalisationSwitchTest, APickPassesWhatTheServiceNamesItsLanguagesBy) {
    const Pick picks[] = {
        {"a service of codes takes the code", &ByCode, 2, "ru"},
        {"a service of names takes the name", &ByName, 1, "German"},
    };
    for (const Pick& pick : picks) {
        ListedLanguages& listed = BindService(*pick.languages);
        languageSwitch->OnEnablePanel();
        // Both rounds share one dropdown. If the first round's listener stayed, the second pick
        // would call SwitchLang twice and setTo would hold two entries where one is expected.
        dropdown->OnValueChanged().RemoveAllListeners();
        // The index handed to the listener is ignored, because SwitchLang takes the dropdown
        // itself.
        dropdown->OnValueChanged().AddListener([this](int) { languageSwitch->SwitchLang(*dropdown); });
        dropdown->SetValue(pick.index);
        EXPECT_THAT(listed.setTo, ElementsAre(pick.passed)) << pick.what;
    }
}

TEST_F(LocalisationSwitchTest, WithoutAServiceTheDropdownStaysAsItWas) {
    dropdown->AddOptions({"kept"});
    languageSwitch->OnEnablePanel();
    EXPECT_THAT(Options(), ElementsAre("kept"));
    EXPECT_TRUE(log.ContainsSubstring("ServiceLocator: The requested service is not registered"));
    // No expectation follows: the test passes here as long as the call returns without throwing.
    languageSwitch->SwitchLang(*dropdown);  // nothing to pass it to
}

TEST_F(LocalisationSwitchTest, AnInactiveSwitchIsActivatedByLanguagesButNotByAnEmptyList) {
    BindService({});
    // OnEnablePanel is called directly in this test, so the switch's code runs although its object
    // is inactive.
    languageSwitch->GameObject().SetActive(false);
    languageSwitch->OnEnablePanel();
    EXPECT_TRUE(Options().empty());
    EXPECT_FALSE(languageSwitch->GameObject().ActiveSelf());
    // The second service takes the place of the empty one, and the same inactive switch must now
    // read from it and activate its object.
    BindService(ByName);
    languageSwitch->OnEnablePanel();
    EXPECT_TRUE(languageSwitch->GameObject().ActiveSelf());
    EXPECT_THAT(Options(), ElementsAre("English", "German"));
    EXPECT_EQ(dropdown->Value(), 0) << "no current language: the first";
}

TEST_F(LocalisationSwitchTest, ALanguageListThatFailsIsLoggedAndThePreviousListStays) {
    ListedLanguages& listed = BindService(ByName);
    languageSwitch->OnEnablePanel();
    // The failure is turned on only after one good listing, so there is a previous list to keep.
    listed.failListing = true;
    languageSwitch->SetupDropDown();
    EXPECT_TRUE(log.Contains("[LocalisationSwitch] Failed to get all languages from localisation manager"));
    EXPECT_THAT(Options(), ElementsAre("English", "German"));
    // The value is moved silently so that no listener can pass a language on; the single entry in
    // setTo then comes from the explicit SwitchLang call.
    dropdown->SetValueWithoutNotify(1);
    languageSwitch->SwitchLang(*dropdown);
    // Index 1 still resolves to "German", so the switch has kept its own language list and not
    // just the dropdown's texts.
    EXPECT_THAT(listed.setTo, ElementsAre("German"));
}

}  // namespace
}  // namespace Tintora::LocalisationTests
