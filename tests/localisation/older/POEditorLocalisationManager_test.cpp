/*
 * Checks the manager that downloads languages, terms and translations itself, together with the
 * text items and the dropdown that depend on it. The manager starts from the terms in its config,
 * queries the service, caches the answers and then announces the language once. Items and the
 * dropdown follow the manager bound in the service locator. The tests therefore start a manager
 * first, step its start-up task to the end and only then switch languages or look at what is
 * shown, except where the state before that is the point.
 */
#include "localisation/older/POEditorLocalisationManager.h"

#include <gtest/gtest.h>

#include "engine/io/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "localisation/LocalisationWorld.h"
#include "localisation/older/LanguageDropdownComponent.h"
#include "localisation/older/POEditorLocalisationItem.h"

namespace LocalisationTests {
namespace {

using Tintora::Localisation::LanguageDropdownComponent;
using Tintora::Localisation::POEditorLocalisationItem;
using Tintora::Localisation::POEditorLocalisationManager;

class POEditorLocalisationManagerTest : public LocalisationWorld {
protected:
    // "Shipped" exists only in the config and the other terms only on the service, so a found or
    // missing term shows which source is in use. French is listed by the service but is no
    // language of the app.
    POEditorLocalisationManagerTest() {
        WriteAsset("ServiceConfigs/POEditorLocalisationManager.json",
                   R"({"ProjectID": "77", "AvailableAppLanguages": ["en", "de"],
                       "Terms": [{"term": "Shipped", "language": ["en"], "translation": ["From the asset"]}]})");
        api.SetLanguages({{"English", "en"}, {"Deutsch", "de"}, {"Français", "fr"}});
        api.SetTerms("en", {{"Hello", "Hello"}, {"Coins", "{0} coins"}, {"Greeting", "Hi \\{[NAME]}\\!"}});
        // The German texts have two deliberate gaps: "Coins" ends in a brace that is not closed,
        // and "Greeting" is missing.
        api.SetTerms("de", {{"Hello", "Hallo"}, {"Coins", "{0} Münzen {"}});
        api.SetTerms("fr", {{"Hello", "Salut"}});
        // The key without a language answers the query for the plain term list, which holds the
        // keys and no texts.
        api.SetBody("/v2/terms/list", R"({"result": {"terms": [{"term": "Hello"}, {"term": "Coins"}, {"term": "Greeting"}]}})");
    }

    POEditorLocalisationManager& StartManager(const std::string& deviceLanguage = "German") {
        auto& manager = frames.Create("POEditorLocalisationManager").AddComponent<POEditorLocalisationManager>();
        manager.SetDeviceLanguage(std::make_shared<FixedDeviceLanguage>(deviceLanguage));
        manager.SetServiceAccess({server.Url("/"), ApiToken});
        manager.MarkAsLoadedByLoader();
        Tintora::Core::ServiceLocator::ResolveServicesInComponent(manager, true);
        // Bound before Load, so the manager can be resolved while its queries are still running.
        Tintora::Core::ServiceLocator::Bind<POEditorLocalisationManager>(&manager);
        manager.Load();
        return manager;
    }
    POEditorLocalisationItem& Item(const std::string& term) {
        Engine::SceneObject& object = frames.Create("Item");
        // Kept inactive until the text components and the term are in place, so that the item does
        // not become active half set up.
        object.SetActive(false);
        object.AddComponent<Engine::UI::Text>();
        object.AddComponent<Tintora::UI::UniversalText>();
        auto& item = object.AddComponent<POEditorLocalisationItem>();
        item.SetTerm(term, false);
        object.SetActive(true);
        return item;
    }
    static std::string TextOf(const POEditorLocalisationItem& item) {
        return item.GameObject().GetComponent<Engine::UI::Text>()->GetText();
    }
};

TEST_F(POEditorLocalisationManagerTest, LoadsOnceEveryQueryHasEndedAndCachesEachAnswer) {
    POEditorLocalisationManager& manager = StartManager();
    int changes = 0;
    // Subscribed before the frames are stepped, so the announcement at the end of loading is not
    // missed. It comes once for the whole start, not once for each query.
    manager.OnLanguageChangedEvent().Subscribe([&] { ++changes; });
    ASSERT_TRUE(frames.RunUntilDone(manager.StartupTask()));

    EXPECT_TRUE(manager.IsLoaded());
    EXPECT_EQ(changes, 1);
    // The device names "German", which the manager turns into the code "de" and also stores in the
    // preferences.
    EXPECT_EQ(manager.Settings().AppLanguage, "de");
    EXPECT_EQ(Engine::Preferences::GetString("PoEditorCurrentLanguage"), "de");
    EXPECT_EQ(manager.GetTranslation("Hello"), "Hallo");
    // German has no such term, so the English text answers. It comes back with its parameter
    // marks, which the manager leaves in place.
    EXPECT_EQ(manager.GetTranslation("Greeting"), "Hi \\{[NAME]}\\!");
    EXPECT_EQ(manager.GetTranslation("Shipped"), std::nullopt) << "the term list replaced the asset's terms";
    // One query for the plain list and three for en, de and fr. French is fetched and cached
    // although the app does not offer it.
    EXPECT_EQ(api.Requests("/v2/terms/list"), 4) << "the term list and every listed language";
    for (const char* entry : {"PoEditorLanguages", "PoEditorTerms", "PoEditorTranslations_en", "PoEditorTranslations_de",
                              "PoEditorTranslations_fr"}) {
        // The cache files can be written after the task has ended, so each one is waited for.
        EXPECT_TRUE(frames.RunUntil([&] { return Engine::Files::Exists(filesLoader->CachedAssetPath(entry)); })) << entry;
    }
    EXPECT_EQ(api.Received().front().body, std::string("api_token=") + ApiToken + "&id=77");
}

TEST_F(POEditorLocalisationManagerTest, ATextThatDoesNotFitItsValuesIsAnsweredUnformatted) {
    POEditorLocalisationManager& manager = StartManager();
    ASSERT_TRUE(frames.RunUntilDone(manager.StartupTask()));
    // The open brace makes the German text impossible to format, so it is returned as it stands
    // and the log names the term.
    EXPECT_EQ(manager.GetTranslation("Coins", {"5"}), "{0} Münzen {");
    EXPECT_TRUE(log.ContainsSubstring("'Coins'"));
    manager.ChangeApplicationLanguage("en");
    // No frame is stepped after the switch: the English texts are already held, and {0} becomes 5.
    EXPECT_EQ(manager.GetTranslation("Coins", {"5"}), "5 coins");
}

TEST_F(POEditorLocalisationManagerTest, ItsOwnCountOfPostsThenTheCachedAnswers) {
    for (const char* path : {"/v2/languages/list", "/v2/terms/list", "/v2/terms/list#en", "/v2/terms/list#de", "/v2/terms/list#fr"}) {
        api.FailNext(path, 5);
    }
    POEditorLocalisationManager& manager = StartManager();
    ASSERT_TRUE(frames.RunUntilDone(manager.StartupTask()));
    // The config sets no limit, so this is the default: five posts, and no sixth that would have
    // been answered.
    EXPECT_EQ(api.Requests("/v2/languages/list"), 5);
    // Nothing was downloaded and the new folder holds no cache, so the config's terms stay. The
    // app language is German, and the English text fills in.
    EXPECT_EQ(manager.GetTranslation("Shipped"), "From the asset");
    EXPECT_TRUE(manager.IsLoaded());
}

TEST_F(POEditorLocalisationManagerTest, ALanguageWhoseDownloadFailsKeepsItsOwnCachedTexts) {
    POEditorLocalisationManager& first = StartManager();
    ASSERT_TRUE(frames.RunUntilDone(first.StartupTask()));
    ASSERT_TRUE(frames.RunUntil([&] { return Engine::Files::Exists(filesLoader->CachedAssetPath("PoEditorTranslations_fr")); }));
    // The first manager is removed before the second starts, which leaves the files on the device
    // as the only trace of the first run.
    Engine::DestroyImmediate(first.GameObject());

    api.FailNext("/v2/terms/list#de", 5);
    POEditorLocalisationManager& second = StartManager();
    ASSERT_TRUE(frames.RunUntilDone(second.StartupTask()));
    // The English fallback would give "Hello", so "Hallo" can only come from the German cache
    // file.
    EXPECT_EQ(second.GetTranslation("Hello"), "Hallo");
}

TEST_F(POEditorLocalisationManagerTest, WithNoPostsAllowedOnlyTheCacheEntriesAreUsed) {
    // A limit of 0 means that not even a first post is sent. This config also has no terms of its
    // own, so the text can only come from the cache.
    WriteAsset("ServiceConfigs/POEditorLocalisationManager.json", R"({"RepeatFailLoadMaxCount": 0, "AvailableAppLanguages": ["en"]})");
    const std::string terms = R"({"result": {"terms": [{"term": "Hello", "translation": {"content": "Cached hello"}}]}})";
    // No manager has run yet, so the cache folder is created before the entries are written into
    // it.
    const std::filesystem::path cache = std::filesystem::path(filesLoader->CachedAssetPath("PoEditorTerms")).parent_path();
    ASSERT_TRUE(Engine::Files::CreateDirectories(cache));
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(filesLoader->CachedAssetPath("PoEditorTranslations_en"), terms));
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(filesLoader->CachedAssetPath("PoEditorLanguages"),
                                               R"({"result": {"languages": [{"name": "English", "code": "en"}]}})"));
    // An entry that is readable but has no result. It is logged and passed over, and the texts of
    // "en" are still taken from their own entry.
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(filesLoader->CachedAssetPath("PoEditorTerms"), R"({"result": null})"));

    POEditorLocalisationManager& manager = StartManager("English");
    ASSERT_TRUE(frames.RunUntilDone(manager.StartupTask()));
    EXPECT_EQ(api.Received().size(), 0u);
    EXPECT_TRUE(log.Contains("PoEditor: Cached terms is null"));
    EXPECT_EQ(manager.GetTranslation("Hello"), "Cached hello");
}

TEST_F(POEditorLocalisationManagerTest, ItemsShowTheTextWithParametersAndFollowTheLanguage) {
    POEditorLocalisationManager& manager = StartManager("English");
    // Made before any frame is stepped, so the item shows the text from the config while the
    // queries are still to be answered.
    POEditorLocalisationItem& shownEarly = Item("Shipped");
    EXPECT_EQ(TextOf(shownEarly), "From the asset");
    ASSERT_TRUE(frames.RunUntilDone(manager.StartupTask()));

    POEditorLocalisationItem& greeting = Item("Greeting");
    greeting.SetParameter("NAME", "Anna");
    greeting.SetParameter("UNUSED", "x");
    EXPECT_EQ(TextOf(greeting), "Hi Anna!");
    POEditorLocalisationItem& hello = Item("Hello");
    EXPECT_EQ(TextOf(hello), "Hello");
    // The downloaded list does not contain "Shipped", so the refresh finds no translation and
    // clears the text.
    EXPECT_EQ(TextOf(shownEarly), "") << "refreshed by the end of loading";
    manager.ChangeApplicationLanguage("de");
    // Items already shown are updated within the call that changes the language, without a further
    // frame.
    EXPECT_EQ(TextOf(hello), "Hallo");
    EXPECT_EQ(TextOf(greeting), "Hi Anna!") << "the default language's text";
}

TEST_F(POEditorLocalisationManagerTest, TheDropdownOffersTheListedLanguagesTheAppOffers) {
    POEditorLocalisationManager& manager = StartManager("English");
    ASSERT_TRUE(frames.RunUntilDone(manager.StartupTask()));
    Engine::SceneObject& object = frames.Create("Languages");
    // The object is activated only when both components are there, so the list is filled with its
    // dropdown present.
    object.SetActive(false);
    auto& dropdown = object.AddComponent<Engine::UI::Dropdown>();
    auto& languages = object.AddComponent<LanguageDropdownComponent>();
    object.SetActive(true);

    // The service lists three languages and the app offers two of them. The options keep the
    // service's order, so index 1 is German.
    ASSERT_EQ(dropdown.Options().size(), 2u);
    EXPECT_EQ(dropdown.Options()[0].text, "English");
    EXPECT_EQ(dropdown.Options()[1].text, "Deutsch");
    dropdown.SetValue(1);
    EXPECT_EQ(manager.Settings().AppLanguage, "de");
    EXPECT_EQ(Engine::Preferences::GetString("PoEditorCurrentLanguage"), "de");
    object.SetActive(false);
    // Deactivating takes the listener off again, so a later change of the dropdown no longer
    // reaches the component. The list of languages itself is kept.
    EXPECT_EQ(dropdown.OnValueChanged().ListenerCount(), 0u);
    EXPECT_EQ(languages.ListedLanguages().size(), 2u);
}

TEST_F(POEditorLocalisationManagerTest, WithoutAManagerTheDropdownStaysEmptyAndItemsChangeNothing) {
    Engine::SceneObject& object = frames.Create("Languages");
    object.SetActive(false);
    auto& dropdown = object.AddComponent<Engine::UI::Dropdown>();
    // An option from before, to show that the list is cleared even when there is no manager to
    // fill it again.
    dropdown.AddOptions({"left over"});
    object.AddComponent<LanguageDropdownComponent>();
    object.SetActive(true);
    EXPECT_TRUE(dropdown.Options().empty());
    EXPECT_EQ(dropdown.OnValueChanged().ListenerCount(), 0u);
    // The text had not been set, so empty here means that the item wrote neither a translation nor
    // a marked key.
    EXPECT_EQ(TextOf(Item("Hello")), "");
}

}  // namespace
}  // namespace LocalisationTests
