/*
 * Checks two labels that show coin amounts from the configuration: one for an activity's coins,
 * the other for what an ad place pays. Launch loads the translations, the ledger and the coins
 * service, and can switch the coins off. TextObject then builds an inactive object with a text,
 * the test adds the label component and sets its fields, and activating the object makes it fill
 * in the text. The result is read from the text or from whether the object is still active.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/standins/FakeLocalisationManager.h"
#include "economy/EconomyTestSupport.h"
#include "economy/coins/CoinsService.h"
#include "economy/ledger/CurrencyService.h"
#include "economy/views/AdsCoinsCounter.h"
#include "economy/views/CoinsLabelScript.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/text/UniversalText.h"

namespace Tintora::EconomyTests {
namespace {

class CoinLabels : public EconomyTest {
protected:
    // Must run before a label is activated, as the labels take their numbers, prefix and wording
    // from these services. coinsOn goes into the configuration as true or false.
    void Launch(bool coinsOn = true) {
        auto& texts = CreateService<Localisation::FakeLocalisationManager>("Localisation");
        texts.SetTranslation("FreeCoinsAmount", "+{0}");
        texts.Load();
        WriteConfig("CurrencyService", R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":0,"BonusPrefix":"+"}]})");
        LoadService<Economy::CurrencyService>("CurrencyService");
        // One activity is worth 25 and one nothing, to test both showing and hiding. The ad place
        // has two amounts, 30 and 60, so a test can tell which of them is shown.
        WriteConfig("CoinsService", std::string(R"({"EnableCoinsServiceConfig":)") + (coinsOn ? "true" : "false") +
                                        R"(,"CoinActivitiesDictInfos":[{"id":"FreeCoins","price":25},{"id":"Nothing","price":0}],
            "AdsCoins":[{"Name":"CoinsByAds","RewardCurrencyCount":[30,60]}]})");
        LoadService<Economy::CoinsService>("CoinsService");
    }
    // An inactive object with a text, for the component to be added before it wakes.
    Engine::SceneObject& TextObject(const std::string& name, UI::UniversalText*& text) {
        // Hands the text back through the reference, because the tests read it later to see what
        // the label wrote.
        Engine::SceneObject& object = CreateObject(name);
        object.SetActive(false);
        object.AddComponent<Engine::UI::Text>();
        text = &object.AddComponent<UI::UniversalText>();
        return object;
    }
    static std::string Shown(UI::UniversalText* text) { return text->GetTextUI()->GetText(); }
};

TEST_F(CoinLabels, AnAmountLabelShowsItsIdsCoinsAndHidesAtNothingWhenSoSet) {
    Launch();
    UI::UniversalText* text = nullptr;
    Engine::SceneObject& object = TextObject("Amount", text);
    auto& label = object.AddComponent<Economy::CoinsLabelScript>();
    label._label = text;
    // The translation is "+{0}", so the activity's 25 coins come out as "+25".
    label._textID = "FreeCoinsAmount";
    label._coinsID = "FreeCoins";
    label._hideIfNull = true;
    object.SetActive(true);
    PassFrames(1, 0.0);
    EXPECT_EQ(Shown(text), "+25");

    // "Nothing" is worth 0 and _hideIfNull is set, so the label turns its own object off. No frame
    // passes before the check: the new id takes effect within the call.
    label.SetCoinsID("Nothing");
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(CoinLabels, WithCoinsOffAnAmountLabelHides) {
    // The activity still has its price of 25, so the label hides because the coins are off and not
    // because the amount is 0.
    Launch(false);
    UI::UniversalText* text = nullptr;
    Engine::SceneObject& object = TextObject("Amount", text);
    auto& label = object.AddComponent<Economy::CoinsLabelScript>();
    label._label = text;
    label._coinsID = "FreeCoins";
    label._hideIfNull = true;
    object.SetActive(true);
    PassFrames(1, 0.0);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(CoinLabels, AnAdRewardLabelShowsThePrefixAndTheFirstAmountOfItsPlace) {
    Launch();
    struct Case {
        PLACE place;
        bool withCount;
        const char* expected;
    };
    // The prefix comes from the currency and the number is the first of the place's amounts, hence
    // "+30" and not "+60". Without the count just "+" is left. Shop has no entry in the
    // configuration, so its text is empty, without even the prefix.
    for (const Case& each : {Case{PLACE::CoinsByAds, true, "+30"}, Case{PLACE::CoinsByAds, false, "+"},
                             Case{PLACE::Shop, true, ""}}) {
        UI::UniversalText* text = nullptr;
        Engine::SceneObject& object = TextObject("AdReward", text);
        auto& counter = object.AddComponent<Economy::AdsCoinsCounter>();  // finds its own text
        counter.Place = each.place;
        counter.RewardCountFromConfig = each.withCount;
        object.SetActive(true);
        // Read straight after activation, so the text has to be filled as the component wakes and
        // not a frame later.
        EXPECT_EQ(Shown(text), each.expected) << EnumToString(each.place);
    }
}

}  // namespace
}  // namespace Tintora::EconomyTests
