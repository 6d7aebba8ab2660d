/*
 * Checks how keys turn into visible text: a label takes the translation of its key from the
 * localisation service, fills in parameters, applies upper case and a font, and the result is read
 * from the Text component beside it. A fake service on the fixture holds the translations, and
 * tests change its language, fonts or loading state. A label is built inactive, set up and then
 * activated, since activation is when it first translates. Later changes to the key, a parameter
 * or the language reach an active label without activating it again.
 */
#include <gmock/gmock.h>

#include "../PopupsTestSupport.h"
#include "core/standins/FakeLocalisationManager.h"
#include "ui/UiBuild.h"
#include "ui/text/LocalizedText.h"
#include "ui/text/UniversalText.h"

using namespace UiTests;

namespace {

// Shares one fake service and a few translations. The service belongs to its scene object, so a
// test that destroys that object must not use the pointer afterwards.
class TextsTest : public PopupsTest {
protected:
    TextsTest() {
        localisation = &frames.Create("Localisation").AddComponent<Localisation::FakeLocalisationManager>();
        localisation->SetTranslation("greeting", "Hello, {[NAME]}!");
        localisation->SetTranslation("title", "Gallery");
        // Texts given without a language are the ones labels show until a test switches; "title"
        // alone has a Russian text here.
        localisation->SetTranslation("title", "Галерея", "Russian");
    }

    // A label with a text in the font, a facade and (unless empty) a term to translate.
    LocalizedText& Label(const std::string& term, const std::string& font = "") {
        Engine::SceneObject& object = frames.Create("Label");
        // Left inactive for the caller, who can still add parameters or change the modifier before
        // the label awakes and reads them.
        object.SetActive(false);
        object.AddComponent<Engine::UI::Text>().SetFont(font);
        object.AddComponent<UniversalText>();
        auto& label = object.AddComponent<LocalizedText>();
        label.mTerm = term;
        return label;
    }
    static std::string TextOf(const LocalizedText& label) {
        return label.GameObject().GetComponent<Engine::UI::Text>()->GetText();
    }

    Localisation::FakeLocalisationManager* localisation = nullptr;
};

}  // namespace

TEST_F(TextsTest, AMissingKeyReadsAsTheKeyAfterAnExclamationMark) {
    frames.Step();
    EXPECT_EQ(localisation->GetTranslation("no_such_key"), "!no_such_key");
    LocalizedText& label = Label("no_such_key");
    label.GameObject().SetActive(true);
    // No frame is stepped after activation, so the text has to be in place as soon as SetActive
    // returns.
    EXPECT_EQ(TextOf(label), "!no_such_key");
    localisation->SetTranslation("count", "{0} of {1}");
    // Positional values fill the braces by index: {0} becomes 3 and {1} becomes 10.
    EXPECT_EQ(localisation->GetTranslation("count", {"3", "10"}), "3 of 10");
}

TEST_F(TextsTest, ParametersAndUpperCaseApplyToTheWholeText) {
    frames.Step();
    LocalizedText& label = Label("greeting");
    // Upper case comes after the parameters are filled in, so the value "anna" is raised along
    // with the template around it.
    label.PrimaryTermModifier = TermModification::ToUpper;
    auto& params = label.GameObject().AddComponent<LocalizedTextParams>();
    params._Params.push_back({"NAME", "anna"});
    label.GameObject().SetActive(true);
    EXPECT_EQ(TextOf(label), "HELLO, ANNA!");
    // Setting a value translates the label again at once. The ö checks that upper case works on
    // whole characters, not only on ASCII letters.
    params.SetParameterValue("NAME", "jörg");
    EXPECT_EQ(TextOf(label), "HELLO, JÖRG!");
    label.SetKey("title");
    // The active label follows the language change by itself and keeps its upper-case modifier.
    localisation->SetLanguage("Russian");
    EXPECT_EQ(TextOf(label), "ГАЛЕРЕЯ");
}

TEST_F(TextsTest, AParameterValueReplacesEveryEntryOfItsNameOrIsAppended) {
    struct Case {
        std::vector<ParamValue> before;
        std::vector<std::pair<std::string, std::string>> after;
    };
    // An absent name is appended after the existing entries. A name that occurs twice is
    // overwritten in both places, so the third list keeps its length of 3 and its order.
    const Case cases[] = {
        {{}, {{"NAME", "anna"}}},
        {{{"CITY", "Rome"}}, {{"CITY", "Rome"}, {"NAME", "anna"}}},
        {{{"NAME", "old"}, {"CITY", "Rome"}, {"NAME", "older"}}, {{"NAME", "anna"}, {"CITY", "Rome"}, {"NAME", "anna"}}},
    };
    for (const Case& test : cases) {
        // No label on the object: the value is still kept.
        auto& params = frames.Create("Params").AddComponent<LocalizedTextParams>();
        params._Params = test.before;
        params.SetParameterValue("NAME", "anna");
        std::vector<std::pair<std::string, std::string>> after;
        for (const ParamValue& param : params._Params) after.emplace_back(param.Name, param.Value);
        EXPECT_EQ(after, test.after);
    }
}

TEST_F(TextsTest, AParameterSetWithoutLocalizeShowsWhenTheLabelAppliesItsKeyAgain) {
    frames.Step();
    LocalizedText& label = Label("greeting");
    auto& params = label.GameObject().AddComponent<LocalizedTextParams>();
    params._Params.push_back({"NAME", "anna"});
    label.GameObject().SetActive(true);
    // The last argument holds back the new translation: the value is stored, but the label keeps
    // the old text until it is updated.
    params.SetParameterValue("NAME", "ben", false);
    EXPECT_EQ(TextOf(label), "Hello, anna!");
    label.UpdateText();
    EXPECT_EQ(TextOf(label), "Hello, ben!");
}

TEST_F(TextsTest, AKeySetBeforeTheServiceHasLoadedShowsSoonAfterItLoads) {
    // Set before the first frame, so that the service hasn't finished loading when the label asks
    // for its key.
    localisation->SetLoadDelayed(true);
    frames.Step();
    LocalizedText& label = Label("");
    label.GameObject().SetActive(true);
    label.SetKey("title");
    frames.Step(10);
    EXPECT_EQ(TextOf(label), "");
    frames.loop.FrameTime().SetTimeScale(0.0);  // a popup may stop game time meanwhile
    localisation->FinishLoading();
    // Five frames of 0.02 s give the label 0.1 s to notice the load. With the time scale at 0, a
    // wait counted in game time would never end.
    frames.Step(5, 0.02);
    EXPECT_EQ(TextOf(label), "Gallery");
}

TEST_F(TextsTest, WithoutALocalisationServiceTheTemplateTextStays) {
    // Destroyed at once, so the service is already gone when the label awakes below.
    Engine::DestroyImmediate(localisation->GameObject());
    LocalizedText& label = Label("title");
    label.GameObject().GetComponent<Engine::UI::Text>()->SetText("Template");
    label.GameObject().SetActive(true);
    EXPECT_EQ(TextOf(label), "Template");
    EXPECT_TRUE(log.Contains("LocalizedText: no localisation service to translate 'title' on Label"));
}

TEST_F(TextsTest, SwitchingLanguagesPutsTheDefaultFontBackBeforeReplacingIt) {
    frames.Step();
    // The language tables are matched to this one by position: NotoSans is at index 1, so Russian
    // gives RussianSerif and Japanese the second DroidSansFallback.
    localisation->SetFontsTable({"DejaVuSans", "NotoSans"});
    localisation->AddLanguageData({.LanguageName = "Russian", .Enable = true, .LanguageCode = "ru", .localisedFontsReplacingTable = {"RussianSans", "RussianSerif"}});
    localisation->AddLanguageData({.LanguageName = "Japanese", .Enable = true, .LanguageCode = "ja", .localisedFontsReplacingTable = {"DroidSansFallback", "DroidSansFallback"}});
    LocalizedText& label = Label("title", "NotoSans");
    label.GameObject().SetActive(true);
    auto* text = label.GameObject().GetComponent<Engine::UI::Text>();
    EXPECT_EQ(text->Font(), "NotoSans") << "English has no language data";
    localisation->SetLanguage("Russian");
    EXPECT_EQ(text->Font(), "RussianSerif");
    // RussianSerif is not in the default table, so the lookup has to start from NotoSans again;
    // starting from the current font would find no match.
    localisation->SetLanguage("Japanese");
    EXPECT_EQ(text->Font(), "DroidSansFallback");
}

TEST_F(TextsTest, TheFacadeWritesTheUiTextAndWarnsWithoutOne) {
    Engine::SceneObject& bare = frames.Create("Bare");
    auto& facade = bare.AddComponent<UniversalText>();
    // With no Text beside it the facade logs a warning and drops the value, and its getters answer
    // with fallback values.
    facade.SetText("x");
    EXPECT_TRUE(log.Contains("UniversalText : no any text component found on object: Bare"));
    EXPECT_EQ(facade.text(), "");
    EXPECT_EQ(facade.color(), UniversalText::MissingColor);

    Engine::SceneObject& labelled = frames.Create("Labelled");
    labelled.AddComponent<Engine::UI::Text>();
    auto& text = labelled.AddComponent<UniversalText>();
    text.SetText("Paint");
    text.SetColor(Engine::Color{0.0f, 0.5f, 1.0f, 1.0f});
    EXPECT_EQ(labelled.GetComponent<Engine::UI::Text>()->GetText(), "Paint");
    EXPECT_EQ(text.color(), (Engine::Color{0.0f, 0.5f, 1.0f, 1.0f}));
}

// A builder gives the key to a label made on an object already in the scene (it has awoken by
// then) and to one on a template, which awakes later: both show the translation.
TEST_F(TextsTest, ABuiltLabelShowsItsTranslationWhetherItsObjectIsActiveOrNot) {
    frames.Step();
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        Engine::SceneObject& object = frames.Create("Built");
        object.SetActive(active);
        object.AddComponent<Engine::UI::Text>().SetText("English");
        Build::Localised(object, "title");
        // Awakes the inactive object; for the active one, whose label is already awake, this
        // changes nothing.
        object.SetActive(true);
        frames.Step();
        EXPECT_EQ(object.GetComponent<Engine::UI::Text>()->GetText(), "Gallery");
    }
}
