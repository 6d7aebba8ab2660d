/*
 * Runs the confirmation from showing the offer to putting the paid theme on. Show stores the
 * offer, and OnClick either pays or moves on to the not-enough popup. In PayingFlight the spend
 * and unlock come first and the flight only follows, its end activating the theme and closing the
 * window. The _flying flag spans the flight and keeps a second tap from paying again.
 */
#include "presentation/themes/shop/WantBuyPopup.h"

#include "core/constants/ConstantsConvert.h"
#include "core/constants/EnumNames.h"
#include "core/services/ServiceLocator.h"
#include "economy/counters/ICurrencyCounter.h"
#include "economy/ledger/ICurrencyLedger.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/text/AsciiText.h"
#include "presentation/themes/shop/SkinsShopElement.h"
#include "presentation/themes/shop/ThemePurchase.h"
#include "ui/IconLoader.h"
#include "ui/iconsfly/FlyToCounter.h"
#include "ui/iconsfly/IIconsFlyService.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Themes {
namespace {

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives null both for an unset object and for one with no counter beneath it, so callers need a
// single test.
Economy::ICurrencyCounter* CounterOn(const Engine::Ref<Engine::SceneObject>& object) {
    return object ? object->GetComponentInChildren<Economy::ICurrencyCounter>(true) : nullptr;
}

}  // namespace

// Makes DisableObject reachable by name, which is how the end of the closing animation calls it.
void WantBuyPopup::Awake() { RegisterMessage("DisableObject", &WantBuyPopup::DisableObject); }

void WantBuyPopup::Show(const Theme& theme, int groupId, const SkinsShopElementConfig& entry) {
    GameObject().SetActive(true);
    if (windowAnimator) windowAnimator->Play(ShownState);
    SetShown(blockerClick, false);
    SetShown(backButton, false);
    if (textButton) textButton->SetText(std::to_string(entry.CurrencyPrice.count));
    // The entry is copied, but the theme is kept by pointer and must outlive its use here. The
    // copy has to be made before the preview cell's Init, which is given the address of _config
    // and not of the caller's entry.
    _config = entry;
    _groupID = groupId;
    _skin = &theme;
    if (skinsShopElement) skinsShopElement->Init(theme, groupId, &_config);
    // The price on the buy button is already set by now; without an icon loader only the currency
    // icon and its counter are left as they were.
    if (!iconLoaderCurrency) return;
    const auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyLedger>(true);
    const std::optional<CURRENCY> currency = ThemePurchase::PriceCurrency(entry);
    const std::string address = ledger && currency ? ledger->GetCurrencyIconAddress(*currency, false) : std::string();
    if (address.empty()) {
        if (Engine::Log::IsDebugBuild() || Engine::Log::IsEditorRun()) {
            Engine::Log::Warning("icon not founded for " + entry.CurrencyPrice.currencyId);
        }
        return;
    }
    iconLoaderCurrency->LoadAsync(address);
    if (counterCurrency) counterCurrency->SetText(std::to_string(entry.CurrencyPrice.count));
    if (auto* own = iconLoaderCurrency->GetComponent<Engine::UI::Image>()) own->SetEnabled(false);
}

// An entry without a known currency does not count as coins. CanAfford refuses it too, so a tap on
// it leads to the popup named in NotEnoughCurrencyPopup.
bool WantBuyPopup::IsCoins() const {
    const std::optional<CURRENCY> currency = ThemePurchase::PriceCurrency(_config);
    return currency && Engine::AsciiText::EqualsIgnoringCase(EnumToString(*currency), "coins");
}

void WantBuyPopup::OnClick() {
    if (!_skin || _flying) return;
    if (ThemePurchase::CanAfford(_config)) {
        PayingFlight();
    } else {
        ShowShortOfCurrency();
    }
}

void WantBuyPopup::ShowShortOfCurrency() {
    // Hides at once, without the closing animation, before the other popup is requested.
    DisableObject();
    SetShown(backButton, true);
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    if (!popups) return;
    const POPUP popup = IsCoins() ? POPUP::NotEnoughCoins : ConstantsConvert::StringToPopup(NotEnoughCurrencyPopup);
    popups->ShowPopupAsync(popup, UI::PopupShow::STACK).Forget();
}

void WantBuyPopup::PayingFlight() {
    Economy::ICurrencyCounter* coins = CounterOn(coinsCounter);
    Economy::ICurrencyCounter* other = CounterOn(gemCounter);
    // The flight starts from the coin counter for a price in coins, and also when there is no
    // other counter to start from.
    Economy::ICurrencyCounter* start = IsCoins() || !other ? coins : other;
    // Created and given its amount before the spend, so that it is in place when the balance
    // changes. From here on each way out must either cancel it or hand it to the flight.
    std::shared_ptr<Economy::ICurrencyCounterWaitingData> record =
        coins ? coins->CreateWaiting(WaitReason, false) : nullptr;
    if (record) record->SetAmount(_config.CurrencyPrice.count);
    const Theme& theme = *_skin;
    if (!ThemePurchase::PayAndUnlock(theme, _groupID, _config, [&theme] { SkinsShopElement::ThemeWasBought().Raise(theme); })) {
        if (record) record->Cancel();
        return;
    }
    // finish may run long after this method has returned, so it carries copies of the name and
    // group and a Ref to the popup instead of a bare this.
    const std::string name = theme.name;
    const int group = _groupID;
    const Engine::Ref<WantBuyPopup> self(this);
    auto finish = [self, name, group] {
        ThemePurchase::Activate(name, group);
        // The theme is activated before this test, so a paid theme is put on even if the popup was
        // destroyed during the flight.
        if (!self) return;
        self->_flying = false;
        self->ClosePopup();
        SetShown(self->blockerClick, false);
    };
    auto* icons = Core::ServiceLocator::Get<UI::IIconsFlyService>(true);
    const auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyLedger>(true);
    const std::optional<CURRENCY> currency = ThemePurchase::PriceCurrency(_config);
    // The purchase already stands at this point, so a missing part costs only the animation: the
    // record is cancelled and finish runs at once.
    if (!icons || !ledger || !start || !record || !currency) {
        if (record) record->Cancel();
        finish();
        return;
    }
    // Set before FlyIcon is called, so that finish clears the flag last even if it were to run
    // within that call.
    _flying = true;
    SetShown(blockerClick, true);
    const std::string icon = ledger->GetCurrencyIconAddress(*currency, false);
    icons->FlyIcon(std::make_shared<UI::FlyToCounter>(std::move(record), FlightDelaySeconds, icon, _config.CurrencyPrice.count,
                                                      start->GetIconRect(), coinsTransform, UI::FlightCallback{},
                                                      std::move(finish)));
}

void WantBuyPopup::ClosePopup() {
    SetShown(backButton, true);
    if (windowAnimator) {
        windowAnimator->SetTrigger(HideTrigger);
        return;
    }
    DisableObject();
}

void WantBuyPopup::DisableObject() { GameObject().SetActive(false); }

}  // namespace Tintora::Themes
