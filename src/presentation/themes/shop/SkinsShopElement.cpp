/*
 * Draws one shop cell for a theme and acts on its button. Init proposes statuses in a fixed order
 * and Propose keeps the first one as the cell's status; that status decides whether the shop icon
 * shows and what OnButtonClick does: activate, buy, open a popup, run the custom logic or nothing.
 * Once set up, the cell raises its inited event with the theme name, from which the two small
 * label components fill in the name and the step number. The event for a bought theme is shared by
 * the whole run.
 */
#include "presentation/themes/shop/SkinsShopElement.h"

#include "core/constants/EnumNames.h"
#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceLocator.h"
#include "economy/ledger/ICurrencyLedger.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "presentation/themes/engine/SkinsManager.h"
#include "presentation/themes/shop/SkinsProgressUnlocker.h"
#include "presentation/themes/shop/SkinsShopService.h"
#include "presentation/themes/shop/ThemePurchase.h"
#include "presentation/themes/shop/WantBuyPopup.h"
#include "ui/IconLoader.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/text/LocalizedText.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Themes {
namespace {

struct ShopRunState {
    Engine::EventSource<const Theme&> themeWasBought;
};

IThemeCustomLogicBehavior* CustomLogicOf(const SkinsShopElementConfig* entry) {
    if (!entry || entry->CustomLogic.empty()) return nullptr;
    const auto* service = Core::ServiceLocator::Get<SkinsShopService>(true);
    return service ? service->GetSkinCustomLogic(entry->CustomLogic) : nullptr;
}

}  // namespace

// Held by the run and not by a cell, so a subscription outlasts the cells, which are replaced at
// every shop refresh.
Engine::EventSource<const Theme&>& SkinsShopElement::ThemeWasBought() {
    return Engine::RunContext::Current().State<ShopRunState>().themeWasBought;
}

void SkinsShopElement::Init(const std::string& themeId, int groupId, const SkinsShopElementConfig* entry,
                            WantBuyPopup* wantBuyPopup) {
    _wantBuyPopup = wantBuyPopup;
    const Theme* theme = SkinsManager::GetSkinByID(themeId, groupId);
    if (!theme) {
        // An unknown theme hides the whole cell; no status is proposed and the inited event is not
        // raised.
        GameObject().SetActive(false);
        return;
    }
    Init(*theme, groupId, entry);
}

// The order of the proposals is the priority, since only the first sets the status. A locked theme
// with a price becomes LockedCurrency, and plain Locked is left for a theme with nothing more
// specific; an open, inactive theme with a price stays Unlocked although its price is still drawn.
// Status and views are reset first so that a cell can be set up again.
void SkinsShopElement::Init(const Theme& theme, int groupId, const SkinsShopElementConfig* entry) {
    _skin = &theme;
    _config = entry;
    _groupID = groupId;
    _status = SkinStatus::None;
    _statusObjectWasSetuped = false;
    for (const StatusObject& object : _statusObjects) {
        if (object.View) object.View->SetActive(false);
    }
    if (SkinsManager::GetActiveSkin(groupId) == &theme) Propose(SkinStatus::Active);
    const bool locked = SkinsManager::IsSkinLocked(theme, groupId);
    if (!locked) Propose(SkinStatus::Unlocked);
    if (entry && entry->UnlockByTotalValue) Propose(UnlockedByVip(entry) ? SkinStatus::Unlocked : SkinStatus::LockedVip);
    if (entry && entry->IsUnlockByPrice()) {
        Propose(SkinStatus::LockedCurrency);
        ShowPrice(*entry);
    }
    if (IThemeCustomLogicBehavior* logic = CustomLogicOf(entry)) Propose(logic->GetCurrentStatus());
    if (locked) Propose(SkinStatus::Locked);
    ShowShopIcon();
    for (const Engine::Ref<ThemeBehaviour>& element : _ovverideThemeElements) {
        if (element) element->OvverideSkin(theme.name);
    }
    _initedEvent.Raise(theme.name);
}

// The status is fixed by the first call, the views are not: with _onlyOneStatusObject false, every
// later proposal also switches on its own views and the last one with a view sets the background
// colour. With it true, the first proposal ends the choice, even when no view exists for that
// status.
void SkinsShopElement::Propose(SkinStatus status) {
    if (status == SkinStatus::None) return;
    if (_status == SkinStatus::None) _status = status;
    if (_statusObjectWasSetuped) return;
    for (const StatusObject& object : _statusObjects) {
        if (object.Status != status) continue;
        if (!object.View) {
            Engine::Log::Error("SkinsShopElement: the status object of " + std::to_string(static_cast<int>(status)) +
                               " has no view");
            continue;
        }
        object.View->SetActive(true);
        if (_backgroundImage) _backgroundImage->SetColor(object.BackgroundColor);
    }
    _statusObjectWasSetuped = _onlyOneStatusObject;
}

void SkinsShopElement::ShowPrice(const SkinsShopElementConfig& entry) {
    if (!_iconLoaderCurrency) return;
    const auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyLedger>(true);
    const std::optional<CURRENCY> currency = ThemePurchase::PriceCurrency(entry);
    // An unresolved currency and a missing ledger both end as an empty address, and the Image on
    // the loader's own object is then shown in place of the icon.
    const std::string address = ledger && currency ? ledger->GetCurrencyIconAddress(*currency, false) : std::string();
    auto* fallback = _iconLoaderCurrency->GetComponent<Engine::UI::Image>();
    if (address.empty()) {
        if (fallback) fallback->SetEnabled(true);
        if (Engine::Log::IsDebugBuild() || Engine::Log::IsEditorRun()) {
            Engine::Log::Warning("icon not founded for " + entry.CurrencyPrice.currencyId);
        }
        return;
    }
    _iconLoaderCurrency->LoadAsync(address);
    if (_counterCurrency) _counterCurrency->SetText(std::to_string(entry.CurrencyPrice.count));
    if (fallback) fallback->SetEnabled(false);
}

// Only plain Locked hides an existing icon; a theme locked by price or balance still shows it, so
// this has to run after the last proposal. The slot is read from this cell's theme, not from the
// active one.
void SkinsShopElement::ShowShopIcon() {
    if (!_iconLoader) return;
    if (_status == SkinStatus::Locked) {
        _iconLoader->Clear();
        return;
    }
    const ThemeItem* icon = SkinsManager::GetSkinItem(ShopIconSlot, _groupID, _skin->name);
    if (!icon || icon->ResourcePath.empty()) {
        Engine::Log::Warning("SkinsShopElement: no shop icon for " + _skin->name);
        _iconLoader->Clear();
        return;
    }
    _iconLoader->LoadAsync(icon->ResourcePath);
}

bool SkinsShopElement::UnlockedByVip(const SkinsShopElementConfig* entry) {
    if (!entry || !entry->UnlockByTotalValue) return false;
    return ThemePurchase::CanAfford(*entry);
}

void SkinsShopElement::OnButtonClick() {
    if (!_skin) return;
    switch (_status) {
        case SkinStatus::Unlocked: ThemePurchase::Activate(_skin->name, _groupID); break;
        case SkinStatus::LockedCurrency: {
            const auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyLedger>(true);
            // The popup needs both a reference to it and a counter for the price's currency; if
            // either is absent, the purchase goes ahead without asking.
            const bool counter = ledger && _config && ledger->GetCurrentCounter(ThemePurchase::PriceCurrency(*_config));
            if (_wantBuyPopup && counter) {
                _wantBuyPopup->Show(*_skin, _groupID, *_config);
            } else {
                BuyAtOnce();
            }
            break;
        }
        case SkinStatus::LockedVip:
            // Tested again, because the balance may have changed since Init drew the cell.
            if (UnlockedByVip(_config)) ThemePurchase::Activate(_skin->name, _groupID);
            break;
        case SkinStatus::Custom:
            if (IThemeCustomLogicBehavior* logic = CustomLogicOf(_config)) {
                if (logic->IsUnlocked()) {
                    ThemePurchase::Activate(_skin->name, _groupID);
                } else {
                    logic->InvokeOnClickAction();
                }
            }
            break;
        case SkinStatus::None:
        case SkinStatus::Active:
        case SkinStatus::Locked: break;
    }
}

void SkinsShopElement::BuyAtOnce() {
    if (!_config) return;
    if (!ThemePurchase::CanAfford(*_config)) {
        if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true)) {
            popups->ShowPopupAsync(POPUP::NotEnoughCoins, UI::PopupShow::STACK).Forget();
        }
        return;
    }
    const Theme& theme = *_skin;
    const int group = _groupID;
    // The callback holds the theme and not the cell. Activation waits for a successful payment; a
    // refusal skips it.
    if (ThemePurchase::PayAndUnlock(theme, group, *_config, [&theme] { ThemeWasBought().Raise(theme); })) {
        ThemePurchase::Activate(theme.name, group);
    }
}

void SkinsShopElementName::Awake() {
    if (!_element) return;
    _subscription = _element->InitedEvent().Subscribe([this](const std::string& name) {
        if (_label) _label->SetKey(name);
    });
}

void SkinsShopElementName::OnDestroy() {
    // Zero means Awake never subscribed, and the element may already be gone when this runs.
    if (_element && _subscription != 0) _element->InitedEvent().Unsubscribe(_subscription);
}

void SkinsShopElementLevel::Awake() {
    if (!_element) _element = GameObject().GetComponentInParent<SkinsShopElement>(true);
    if (!_element) return;
    _subscription = _element->InitedEvent().Subscribe([this](const std::string& name) { ShowLevel(name); });
}

// For a theme granted by step 3 and a caption of Stage the label reads Stage 3. Without the
// localisation service the key itself is the caption.
void SkinsShopElementLevel::ShowLevel(const std::string& themeName) {
    if (!_label) return;
    const auto* texts = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    const auto* steps = Core::ServiceLocator::Get<SkinsProgressUnlocker>(true);
    const std::string caption = texts ? texts->GetTranslation(LevelKey) : std::string(LevelKey);
    _label->SetText(caption + " " + std::to_string(steps ? steps->GetStepIDForSkin(themeName) : -1));
}

void SkinsShopElementLevel::OnDestroy() {
    if (_element && _subscription != 0) _element->InitedEvent().Unsubscribe(_subscription);
}

}  // namespace Tintora::Themes
