/*
 * Follows the text of a refill label from a full balance through a spend and its countdown back to
 * full. The fixture loads the translations, the ledger and the refill service, and AddLabel then
 * builds the label on top of them. Passing seconds drives the refill's checks, and the label
 * changes with them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/standins/FakeLocalisationManager.h"
#include "economy/EconomyTestSupport.h"
#include "economy/ledger/CurrencyService.h"
#include "economy/refill/CurrencyRefillService.h"
#include "economy/refill/CurrencyRefillTimer.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/text/UniversalText.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::CurrencyRefillTimer;

class RefillLabel : public EconomyTest {
protected:
    // Hint at its maximum of 10, refilling 1 every 5 minutes; texts in English.
    RefillLabel() {
        auto& texts = CreateService<Localisation::FakeLocalisationManager>("Localisation");
        texts.SetTranslation("RefillIn", "+1 in");
        texts.SetTranslation("Full", "Full");
        texts.SetTranslation("Hint", "hint");
        texts.Load();
        // Nothing is saved, so the default value of 10 is the balance, equal to the refill's
        // maximum.
        WriteConfig("CurrencyService", R"({"CurrencyTypes":[{"UniqueID":"Hint","DefaultValue":10,"BonusPrefix":"+"}]})");
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
        WriteConfig("CurrencyRefillService", R"({"ReffiledCurrencies":[
            {"_currency":"Hint","RefillMinuteInterval":5,"RefillCurrencyValue":1,"RefillCurrencyMax":10}]})");
        LoadService<Economy::CurrencyRefillService>("CurrencyRefillService");
    }
    CurrencyRefillTimer& AddLabel() {
        Engine::SceneObject& object = CreateObject("HintRefill");
        // Inactive while it is put together, so that the label does not come alive before its
        // texts, currency and key are set.
        object.SetActive(false);
        Engine::SceneObject& timer = object.CreateChild("Timer");
        timer.AddComponent<Engine::UI::Text>();
        Engine::SceneObject& value = object.CreateChild("Value");
        value.AddComponent<Engine::UI::Text>();
        auto& label = object.AddComponent<CurrencyRefillTimer>();
        label._currency = CURRENCY::Hint;
        label._timerObject = &timer;
        // Added to the object that already has the engine's text, which Text() reads back through
        // GetTextUI.
        label._timerText = &timer.AddComponent<UI::UniversalText>();
        label._bonusValue = &value.AddComponent<UI::UniversalText>();
        label._timerPrefixLocalizationKey = "RefillIn";
        object.SetActive(true);
        return label;
    }
    static std::string Text(const Engine::Ref<UI::UniversalText>& text) { return text.Get()->GetTextUI()->GetText(); }

    Economy::CurrencyService* ledger = nullptr;
};

TEST_F(RefillLabel, FullItSaysSoAndASpendFromFullCountsDownToTheNextStep) {
    CurrencyRefillTimer& label = AddLabel();
    EXPECT_FALSE(label._timerObject.Get()->ActiveSelf());
    EXPECT_EQ(Text(label._timerText), "Full");
    EXPECT_EQ(Text(label._bonusValue), "+1 hint");

    // The clock starts with the spend, and the label follows at the refill's next check.
    ledger->RemoveCurrency(CURRENCY::Hint, 1, REASON::UseBooster, "Hint", PLACE::Project);
    // One second of the 300 is gone at this check, hence 04:59.
    PassSeconds(1);
    EXPECT_TRUE(label._timerObject.Get()->ActiveSelf());
    EXPECT_EQ(Text(label._timerText), "+1 in 00:04:59");
    // 1 + 174 = 175 seconds gone, 125 left: 00:02:05.
    PassSeconds(174);
    EXPECT_EQ(Text(label._timerText), "+1 in 00:02:05");

    // 301 seconds in all, one past the interval, since a step is not granted at exactly its end.
    // The balance is 10 again, and the timer's object hides.
    PassSeconds(126);
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::Hint), 10);
    EXPECT_FALSE(label._timerObject.Get()->ActiveSelf());
    EXPECT_EQ(Text(label._timerText), "Full");
}

}  // namespace
}  // namespace Tintora::EconomyTests
