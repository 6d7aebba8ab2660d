/*
 * These fakes replace what the unlocker talks to and keep the results in public fields that tests
 * set and read. Control comes back to the unlocker in two ways: ShowScreenAsync() raises the show
 * event that releases a parked request, and Buy() runs the callback stored by Init(). Both happen
 * inside the call, so a test can check the outcome on the next line. The other fakes only answer
 * or record, and their lists keep the order of the calls.
 */
#pragma once
// Stand-ins around the content unlocker, for its tests and those of the features that unlock
// through it: screens, coin prices, free-watch credits, a content handler that records what it
// is asked to open, and a buy-for-coins popup whose Buy() is the player buying.

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentLoadHandler.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/contracts/IPopupBuyForCoins.h"
#include "core/services/Service.h"
#include "support/PriceListCoins.h"
#include "ui/popups/Popup.h"
#include "ui/screens/IScreenService.h"

namespace Tintora::ContentTests {

using Economy::IPopupBuyForCoins;

// Only the show event is ever raised; the other two exist so that listeners can subscribe. There
// is no current screen and no waiting.
class FakeScreens final : public Core::Service, public UI::IScreenService {
    TINTORA_LOCATOR_CLASS(Tintora::ContentTests::FakeScreens)
    TINTORA_SERVICE_BIND(Tintora::UI::IScreenService)
public:
    Engine::EventSource<std::optional<SCREEN>>& ScreenShowEvent() override { return _show; }
    Engine::EventSource<std::optional<SCREEN>>& ScreenShowedEvent() override { return _showed; }
    Engine::EventSource<>& ScreenStartCloseEvent() override { return _startClose; }
    // The event is raised before the call returns, and the remaining arguments are ignored.
    void ShowScreenAsync(std::optional<SCREEN> type, std::any, bool, bool) override { _show.Raise(type); }
    Engine::Task<void> CloseCurrentScreen() override { return Engine::Tasks::CompletedTask(); }
    UI::Screen* GetCurrentScreen() const override { return nullptr; }
    bool EnabledBackButton() const override { return true; }
    void SetEnabledBackButton(bool) override {}
    bool EnabledWaitAnim() const override { return false; }
    void SetEnabledWaitAnim(bool) override {}

private:
    Engine::EventSource<std::optional<SCREEN>> _show;
    Engine::EventSource<std::optional<SCREEN>> _showed;
    Engine::EventSource<> _startClose;
};

// Prices come from the base class; this class only makes them available through the service
// locator.
class FakeCoins final : public Core::Service, public TestSupport::PriceListCoins {
    TINTORA_LOCATOR_CLASS(Tintora::ContentTests::FakeCoins)
    TINTORA_SERVICE_BIND(Tintora::Economy::ICoinsService)
};

class FakeCurrencies final : public Core::Service, public Economy::ICurrencyManager {
    TINTORA_LOCATOR_CLASS(Tintora::ContentTests::FakeCurrencies)
    TINTORA_SERVICE_BIND(Tintora::Economy::ICurrencyManager)
public:
    // One RemoveCurrency() call with its arguments, whether it succeeded or not.
    struct Removal {
        std::optional<CURRENCY> currency;
        int value;
        REASON reason;
        std::string itemId;
        PLACE place;
    };
    int GetCurrency(std::optional<CURRENCY> currency) const override {
        // An empty currency compares unequal to FreeWatch, so it reads -1 like any other currency.
        return currency == CURRENCY::FreeWatch ? freeWatch : -1;
    }
    // Adding and setting do nothing; a test gives credits by writing freeWatch directly.
    void AddCurrency(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override {}
    void SetCurrencyBalance(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override {}
    bool RemoveCurrency(std::optional<CURRENCY> currency, int value, REASON reason, const std::string& itemId,
                        PLACE place) override {
        // The call is recorded before it is judged, so refused removals are listed too. With
        // freeWatch at 2, removing 1 leaves 1 and returns true; with 0 it returns false and the
        // balance stays.
        removals.push_back({currency, value, reason, itemId, place});
        if (currency != CURRENCY::FreeWatch || freeWatch < value) return false;
        freeWatch -= value;
        return true;
    }
    std::string GetCurrencyIconAddress(CURRENCY, bool) const override { return {}; }

    int freeWatch = 0;
    std::vector<Removal> removals;
};

// Records what it is asked to open.
class FakeContentHandler final : public ContentApp::ContentLoadHandler {
public:
    Engine::Task<void> LoadContentAsync(std::string contentID, std::string category) override {
        // ID and category are joined so that one string shows both: "ad" opened from "All" becomes
        // "ad@All".
        opened.push_back(contentID + "@" + category);
        return Engine::Tasks::CompletedTask();
    }
    Engine::Task<ContentApp::TexturePtr> LoadContentPreviewTexture(std::string name,
                                                                   Engine::PixelSize shownSize) override {
        previews.push_back(name);
        previewSizes.push_back(shownSize);
        // The body never awaits, so once started it records the name and size and completes in one
        // go, with a null texture.
        co_return nullptr;
    }
    std::vector<std::string> opened;
    std::vector<std::string> previews;
    std::vector<Engine::PixelSize> previewSizes;
};

// The buy-for-coins popup: keeps what Init gave it; Buy() is the player buying.
class TestBuyForCoinsPopup final : public UI::Popup, public IPopupBuyForCoins {
public:
    void Init(const std::string& titleKey, const std::string& costType, std::function<void()> onBuySuccess,
              PopupContentType contentType, std::vector<std::any> data) override {
        // The data is moved into the record while the callback is kept apart. A second Init() adds
        // another record but replaces the callback, so Buy() acts for the latest one.
        inits.push_back({titleKey, costType, contentType, std::move(data)});
        _onBuySuccess = std::move(onBuySuccess);
    }
    void Buy() {
        // Before Init() this does nothing. The callback is kept after the call, so buying twice
        // runs it twice.
        if (_onBuySuccess) _onBuySuccess();
    }
    struct InitCall {
        std::string titleKey;
        std::string costType;
        PopupContentType contentType;
        std::vector<std::any> data;
    };
    std::vector<InitCall> inits;

private:
    std::function<void()> _onBuySuccess;
};

}  // namespace Tintora::ContentTests
