// The currency cheats: the button adds the chosen currency's typed amount, and only a whole
// number; the console action adds its variables' currency and count in a debug build only.

#include <gtest/gtest.h>

#include "DebugToolsTestSupport.h"
#include "debugtools/CurrencyCheats.h"
#include "debugtools/console/DebugConsole.h"
#include "engine/ui/Button.h"

namespace Tintora::DebugToolsTests {
namespace {

using DebugTools::ConsoleCurrencyAddCheats;
using DebugTools::DebugConsole;

class CurrencyCheats : public DebugToolsTest {
protected:
    // The button with its list filled and the coins chosen.
    DebugTools::ButtonAddCurrencyCheat& MakeButton() {
        Engine::SceneObject& object = world.Create("AddCurrency");
        object.AddComponent<Engine::UI::Button>();
        list = &object.CreateChild("List").AddComponent<Engine::UI::Dropdown>();
        input = &object.CreateChild("Amount").AddComponent<Engine::UI::InputField>();
        auto& cheat = object.AddComponent<DebugTools::ButtonAddCurrencyCheat>();
        cheat._currencyList = list;
        cheat._amountInput = input;
        // Adding the component leaves no moment to set its fields first, so enabling is repeated
        // by hand now that the list and the input are in place.
        cheat.OnEnable();
        world.Step();
        for (size_t i = 0; i < list->Options().size(); ++i) {
            // Chosen by its text, so the tests do not depend on where Coins stands among the
            // currencies.
            if (list->Options()[i].text == "Coins") list->SetValue(static_cast<int>(i));
        }
        return cheat;
    }

    Engine::UI::Dropdown* list = nullptr;
    Engine::UI::InputField* input = nullptr;
};

TEST_F(CurrencyCheats, TheButtonListsEveryCurrencyAndAddsOnlyAWholeAmount) {
    auto& cheat = MakeButton();
    EXPECT_EQ(list->Options().size(), EnumNamesOf<CURRENCY>.members.size());
    struct Case {
        const char* typed;
        std::optional<int> added;
    };
    // Text that is not entirely a whole number adds nothing, such as "12x" or "2.5"; surrounding
    // blanks are accepted, and a negative amount passes through with its sign.
    for (const Case& c : {Case{"abc", std::nullopt}, Case{"", std::nullopt}, Case{"12x", std::nullopt},
                          Case{"2.5", std::nullopt}, Case{" 40 ", 40}, Case{"-5", -5}}) {
        SCOPED_TRACE(c.typed);
        // Emptied for each case, so the count of one below belongs to this click alone.
        ledger->grants.clear();
        input->SetText(c.typed);
        cheat.GetButton()->OnClick().Invoke();
        if (!c.added) {
            EXPECT_TRUE(ledger->grants.empty());
            continue;
        }
        ASSERT_EQ(ledger->grants.size(), 1u);
        EXPECT_EQ(ledger->grants[0].currency, CURRENCY::Coins);
        EXPECT_EQ(ledger->grants[0].value, *c.added);
        EXPECT_EQ(ledger->grants[0].reason, REASON::Cheat);
        EXPECT_EQ(ledger->grants[0].itemId, "Cheat");
        EXPECT_EQ(ledger->grants[0].place, PLACE::Project);
    }
}

TEST_F(CurrencyCheats, TheConsoleActionComesAtTheEndOfItsFirstFrameAndAddsOnlyInADebugBuild) {
    Engine::Log::SetDebugBuild(false);
    world.Create("Cheats").AddComponent<ConsoleCurrencyAddCheats>();
    // The action is not registered until the component's first frame has run, so the console does
    // not find it yet.
    EXPECT_FALSE(DebugConsole::Run().InvokeAction(ConsoleCurrencyAddCheats::ActionName));
    world.Step();
    // True means only that the action was found and run; in a release build it still leaves the
    // ledger untouched.
    ASSERT_TRUE(DebugConsole::Run().InvokeAction(ConsoleCurrencyAddCheats::ActionName));
    EXPECT_TRUE(ledger->grants.empty()) << "a release build adds nothing";

    // The same registered action adds from here on, so the build is checked at each call and not
    // once at registration.
    DebugTools::MarkDebugBuild(true);
    EXPECT_TRUE(DebugConsole::Run().SetVariable("CurrencyCount", "70"));
    // A name outside the enum is refused and the variable keeps its starting value, which is why
    // the grant below goes to Noads.
    EXPECT_FALSE(DebugConsole::Run().SetVariable("Currency", "NoSuchCurrency"));
    DebugConsole::Run().InvokeAction(ConsoleCurrencyAddCheats::ActionName);
    ASSERT_EQ(ledger->grants.size(), 1u);
    EXPECT_EQ(ledger->grants[0].currency, CURRENCY::Noads);
    EXPECT_EQ(ledger->grants[0].value, 70);
    // The console action records the currency's name as the item, where the button records
    // "Cheat".
    EXPECT_EQ(ledger->grants[0].itemId, "Noads");
    EXPECT_EQ(ledger->grants[0].reason, REASON::Cheat);
}

TEST_F(CurrencyCheats, TheConsoleActionGoesWithItsComponent) {
    auto& cheats = world.Create("Cheats").AddComponent<ConsoleCurrencyAddCheats>();
    world.Step();
    ASSERT_EQ(DebugConsole::Run().Actions().size(), 1u);
    // Takes effect at once, so the action and both variables must be gone without another frame.
    Engine::DestroyImmediate(cheats.GameObject());
    EXPECT_TRUE(DebugConsole::Run().Actions().empty());
    EXPECT_TRUE(DebugConsole::Run().Variables().empty());
}

}  // namespace
}  // namespace Tintora::DebugToolsTests
