/*
 * Tests drive the code under test against these in-memory objects, then read back the public call
 * lists and counters or change the public fields that steer the answers. The currencies, coins and
 * bubbles are services bound to an interface; the popups, screens and hint field are components.
 * Coin purchases run through the currency ledger, so one purchase shows up both as a changed
 * balance and as a line in the ledger's calls. The asynchronous popup and screen methods hand back
 * completed tasks, so what they record is there as soon as the call returns.
 */
#pragma once
// Stand-ins of the services the colouring screen's parts call, for their tests: a popups manager
// that records what it is asked to show and answers a settable number of open popups, and a
// screen service that records the closes it is asked for and asks the current screen first, a
// currency ledger and a coin price list in memory, and reward bubbles that count their pauses.

#include <any>
#include <map>
#include <string>
#include <optional>
#include <vector>

#include "coloring/boosters/IHintField.h"
#include "core/constants/Constants.h"
#include "core/constants/EnumNames.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/contracts/IRewardBubbleService.h"
#include "core/services/Service.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/tasks/Task.h"
#include "support/PriceListCoins.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/screens/IScreenService.h"
#include "ui/screens/Screen.h"

namespace Tintora::ColoringTestFakes {

class FakeCurrencies final : public Tintora::Core::Service, public Tintora::Economy::ICurrencyManager {
    TINTORA_LOCATOR_CLASS(Tintora::ColoringTestFakes::FakeCurrencies)
    TINTORA_SERVICE_BIND(Tintora::Economy::ICurrencyManager)
public:
    // "Add Hint 1 BuyBoosterByCoins Hint Project", "Remove ..." (refused removals end in " refused").
    std::vector<std::string> calls;

    // Sets up a balance without adding to calls. The map is written before the event is raised, so
    // a listener that reads GetCurrency sees the new balance.
    void Set(Tintora::CURRENCY currency, int balance) {
        _balances[currency] = balance;
        BalanceChanged().Raise(currency, balance);
    }
    int GetCurrency(std::optional<Tintora::CURRENCY> currency) const override {
        // No currency at all gives UnknownBalance, while a currency that was never set counts as
        // 0.
        if (!currency) return UnknownBalance;
        const auto found = _balances.find(*currency);
        return found == _balances.end() ? 0 : found->second;
    }
    void AddCurrency(std::optional<Tintora::CURRENCY> currency, int value, Tintora::REASON reason,
                     const std::string& itemId, Tintora::PLACE place) override {
        // Logged before the balance changes, so anything a BalanceChanged listener logs comes
        // after this line. An empty currency is still logged, as "none", but changes no balance.
        calls.push_back(Call("Add", currency, value, reason, itemId, place));
        if (currency) Set(*currency, GetCurrency(currency) + value);
    }
    void SetCurrencyBalance(std::optional<Tintora::CURRENCY> currency, int value, Tintora::REASON reason,
                            const std::string& itemId, Tintora::PLACE place) override {
        calls.push_back(Call("Set", currency, value, reason, itemId, place));
        // Writes the map directly instead of going through Set, so BalanceChanged is not raised
        // here as it is when adding or removing.
        if (currency) _balances[*currency] = value;
    }
    bool RemoveCurrency(std::optional<Tintora::CURRENCY> currency, int value, Tintora::REASON reason,
                        const std::string& itemId, Tintora::PLACE place) override {
        // The balance may be spent down to exactly 0: with 100 held, removing 100 passes and
        // removing 101 is refused. An empty currency is refused before any balance is compared.
        const bool covered = currency && GetCurrency(currency) >= value;
        calls.push_back(Call("Remove", currency, value, reason, itemId, place) + (covered ? "" : " refused"));
        // A refused removal leaves the balance as it was and raises no event; its one trace is the
        // logged line.
        if (covered) Set(*currency, GetCurrency(currency) - value);
        return covered;
    }
    std::string GetCurrencyIconAddress(Tintora::CURRENCY, bool) const override { return ""; }

private:
    static std::string Call(const char* what, std::optional<Tintora::CURRENCY> currency, int value,
                            Tintora::REASON reason, const std::string& itemId, Tintora::PLACE place) {
        return std::string(what) + " " + (currency ? Tintora::EnumToString(*currency) : "none") + " " +
               std::to_string(value) + " " + Tintora::EnumToString(reason) + " " + itemId + " " +
               Tintora::EnumToString(place);
    }
    std::map<Tintora::CURRENCY, int> _balances;
};

// Prices by id; purchases spend the ledger's coins.
class FakeCoins final : public Tintora::Core::Service, public Tintora::TestSupport::PriceListCoins {
    TINTORA_LOCATOR_CLASS(Tintora::ColoringTestFakes::FakeCoins)
    TINTORA_SERVICE_BIND(Tintora::Economy::ICoinsService)
public:
    // Keeps a reference, so the ledger must outlive this object.
    explicit FakeCoins(FakeCurrencies& ledger) : _ledger(ledger) {}

    using PriceListCoins::BuyForCoins;
    using PriceListCoins::IsEnoughCoins;
    // Overriding this one overload would hide the base's others of the same name, which is why the
    // using declarations above bring them back.
    bool IsEnoughCoins(int cost) const override {
        return enabled && _ledger.GetCurrency(Tintora::CURRENCY::Coins) >= cost;
    }
    bool BuyForCoins(int cost, Tintora::REASON reason, Tintora::PLACE place, const Callback& success = {},
                     const Callback& fail = {}) override {
        // While enabled is false the ledger is not asked, so calls gets no line. When coins are
        // short it is asked, and the line ends in " refused".
        const bool bought = enabled && _ledger.RemoveCurrency(Tintora::CURRENCY::Coins, cost, reason, "Coins", place);
        // One of the two callbacks runs, before the method returns and after the coins are gone;
        // an empty callback is skipped.
        if (bought && success) success();
        if (!bought && fail) fail();
        return bought;
    }

private:
    FakeCurrencies& _ledger;
};

class FakeBubbles final : public Tintora::Core::Service, public Tintora::Ads::IRewardBubbleService {
    TINTORA_LOCATOR_CLASS(Tintora::ColoringTestFakes::FakeBubbles)
    TINTORA_SERVICE_BIND(Tintora::Ads::IRewardBubbleService)
public:
    // "Pause" and "Play" in the order they came, so a test can check that they pair up as well as
    // count them.
    std::vector<std::string> calls;
    void PauseCycle() override { calls.push_back("Pause"); }
    void PlayCycle() override { calls.push_back("Play"); }
};

}  // namespace Tintora::ColoringTestFakes

namespace ColoringTests {

using Tintora::ColoringTestFakes::FakeBubbles;
using Tintora::ColoringTestFakes::FakeCoins;
using Tintora::ColoringTestFakes::FakeCurrencies;

class FakePopups final : public Engine::Component, public Tintora::UI::IPopupsManager {
public:
    // What data holds depends on the method called: PopupArgs for the one-object forms, PopupArgs
    // or an empty any for the WithParams forms, and the bare object for ShowPopupAsyncWithInit.
    struct Shown {
        Tintora::POPUP type;
        Tintora::UI::PopupShow option;
        std::any data;
    };
    std::vector<Shown> shown;
    // Set by the test; showing or closing a popup here changes neither this nor current.
    int openCount = 0;
    std::optional<Tintora::POPUP> current;

    // Nothing in this class raises the two events; a test raises them through these references to
    // play a popup opening or the last one closing.
    Engine::EventSource<>& PopupOpenedEvent() override { return _opened; }
    Engine::EventSource<>& PopupsAllClosedEvent() override { return _allClosed; }
    void CloseAllPopups() override {}
    void CloseCurrentPopup() override {}
    void ClosePopup(Tintora::POPUP) override {}
    int GetOpenPopupsCount() const override { return openCount; }
    // Either field is enough here, but the overload with a type looks at current alone: with
    // openCount 1 and current empty, this is true and the other is false for every type.
    bool IsPopupShowing() const override { return openCount > 0 || current.has_value(); }
    bool IsPopupShowing(Tintora::POPUP type) const override { return current == type; }
    bool IsPopupWasShowed(Tintora::POPUP) const override { return false; }
    Tintora::UI::Popup* GetCurrentPopup() const override { return nullptr; }
    // The one-object forms wrap their object into an array of one, as the real manager does.
    Engine::Task<void> ShowPopupAsync(Tintora::POPUP type, Tintora::UI::PopupShow option, std::any data) override {
        return Record(type, option, Tintora::UI::PopupArgs{std::move(data)});
    }
    Engine::Task<void> ShowPopupAsyncWithParams(Tintora::POPUP type, Tintora::UI::PopupShow option,
                                                std::optional<Tintora::UI::PopupArgs> data) override {
        // Missing arguments are kept as an empty any, so a test can tell them from an argument
        // list that was passed.
        return Record(type, option, data ? std::any(std::move(*data)) : std::any());
    }
    Tintora::UI::Popup* ShowPopup(Tintora::POPUP type, Tintora::UI::PopupShow option, std::any data) override {
        Record(type, option, Tintora::UI::PopupArgs{std::move(data)});
        return nullptr;
    }
    Tintora::UI::Popup* ShowPopupWithParams(Tintora::POPUP type, Tintora::UI::PopupShow option,
                                            std::optional<Tintora::UI::PopupArgs> data) override {
        Record(type, option, data ? std::any(std::move(*data)) : std::any());
        return nullptr;
    }
    // The init callback is not called, and data is stored without the PopupArgs wrapping.
    Engine::Task<void> ShowPopupAsyncWithInit(Tintora::POPUP type, Tintora::UI::PopupShow option,
                                              Tintora::UI::PopupInitCallback, std::any data) override {
        return Record(type, option, std::move(data));
    }

    int Count(Tintora::POPUP type) const {
        int count = 0;
        for (const Shown& entry : shown) count += entry.type == type ? 1 : 0;
        return count;
    }

private:
    // Adds the entry before returning a finished task, so the ShowPopup forms can drop the task
    // and lose nothing.
    Engine::Task<void> Record(Tintora::POPUP type, Tintora::UI::PopupShow option, std::any data) {
        shown.push_back({type, option, std::move(data)});
        return Engine::Tasks::CompletedTask();
    }
    Engine::EventSource<> _opened;
    Engine::EventSource<> _allClosed;
};

class FakeScreens final : public Engine::Component, public Tintora::UI::IScreenService {
public:
    // Asked before a close, as the real service does; null: every close goes through.
    Engine::Ref<Tintora::UI::Screen> current;
    // Counts every request, while closed counts those that went through: a screen whose CanClose
    // is false leaves 1 and 0 after one request.
    int closeRequests = 0;
    int closed = 0;

    Engine::EventSource<std::optional<Tintora::SCREEN>>& ScreenShowEvent() override { return _show; }
    Engine::EventSource<std::optional<Tintora::SCREEN>>& ScreenShowedEvent() override { return _showed; }
    Engine::EventSource<>& ScreenStartCloseEvent() override { return _startClose; }
    void ShowScreenAsync(std::optional<Tintora::SCREEN>, std::any, bool, bool) override {}
    Engine::Task<void> CloseCurrentScreen() override {
        ++closeRequests;
        Tintora::UI::Screen* screen = current.Get();
        if (!screen || screen->CanClose()) {
            ++closed;
            // The screen's own close is started but not awaited, so the task returned below says
            // nothing about whether it has finished. current is kept, so a later request asks the
            // same screen again.
            if (screen) screen->Close().Forget();
        }
        return Engine::Tasks::CompletedTask();
    }
    Tintora::UI::Screen* GetCurrentScreen() const override { return current.Get(); }
    bool EnabledBackButton() const override { return true; }
    void SetEnabledBackButton(bool) override {}
    bool EnabledWaitAnim() const override { return false; }
    void SetEnabledWaitAnim(bool) override {}

private:
    Engine::EventSource<std::optional<Tintora::SCREEN>> _show;
    Engine::EventSource<std::optional<Tintora::SCREEN>> _showed;
    Engine::EventSource<> _startClose;
};

// The open picture as the hint sees it: one colour's segments, 100 x 100 texels, 0.04 world
// units a texel.
class HintField : public Engine::Component, public Tintora::Coloring::IHintField {
public:
    int activeColor = 1;
    std::vector<Segment> segments;
    int boosterUses = 0;
    int ActiveColorKey() const override { return activeColor; }
    // A negative key means no colour and gives nullopt, which differs from an empty list. Any
    // other key gives the same segments, whatever activeColor is.
    std::optional<std::vector<Segment>> SegmentsOfColor(int colorKey) const override {
        if (colorKey < 0) return std::nullopt;
        return segments;
    }
    void AddBoosterUsed() override { ++boosterUses; }
    // With the texture size below, the picture spans 100 * 0.04 = 4 world units a side; changing
    // either value moves the world positions a test expects.
    Engine::Vector2 ScalePlane() const override { return {0.04f, 0.04f}; }
    Engine::Vector2 TextureSize() const override { return {100.0f, 100.0f}; }
};

}  // namespace ColoringTests
