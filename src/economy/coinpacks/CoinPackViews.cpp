/*
 * Binds shop views to a coin pack by looking its id up in the coins service. The button keeps the
 * product it found and passes the price on to the popup. The list makes one line for each currency
 * of the pack and gives it the pack id and an index, from which the line looks the pack up again
 * itself. Start binds only when an id is already set, so otherwise a view waits for Init.
 */
#include "economy/coinpacks/CoinPackViews.h"

#include <any>
#include <functional>

#include "core/contracts/ICoinsService.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "economy/buyforcoins/PopupBuyForCoins.h"
#include "economy/ledger/ICurrencyLedger.h"
#include "economy/shop/TemplateInstances.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Economy {
namespace {

ICoinsService* Coins() { return Core::ServiceLocator::Get<ICoinsService>(true); }

}  // namespace

// ---- the buy button ----

void IAPByCoinsProductButton::Start() {
    UI::ButtonClickListener::Start();
    if (!productId.empty()) Init(productId, Placement);
}

void IAPByCoinsProductButton::Init(const std::string& id, PLACE placement) {
    // Start passes productId itself by reference, so this can be a self-assignment, which
    // std::string allows.
    productId = id;
    Placement = placement;
    const ICoinsService* coins = Coins();
    // CoinsService returns a pointer into its own pack list, not a copy, so it must not outlive
    // that list's elements. When it is null, the label keeps its old text and taps do nothing.
    _product = coins ? coins->GetProductConfig(id) : nullptr;
    if (!_product) {
        Engine::Log::Error("IAP by Coins: Can't Find product : " + id, this);
        return;
    }
    if (UI::UniversalText* label = _costLabel.Get()) label->SetText(std::to_string(_product->price));
}

void IAPByCoinsProductButton::OnButtonClick() {
    ICoinsService* coins = Coins();
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    if (!_product || !coins || !popups) return;
    // The id and the price are copied so that the popup's callbacks need neither this button nor
    // its product pointer. The coins service is likewise looked up again when the purchase
    // succeeds.
    const std::string id = productId;
    const int price = _product->price;
    std::function<void(PopupBuyForCoins&)> init = [id, price](PopupBuyForCoins& popup) {
        popup.Init(BuyPackTitleKey, "", [id] {
            if (ICoinsService* service = Coins()) service->GiveProductGoods(id);
        }, IPopupBuyForCoins::PopupContentType::Pack, {std::any(id), std::any(price)});
    };
    popups->ShowPopupAsync<PopupBuyForCoins>(POPUP::PopupBuyForCoins, UI::PopupShow::STACK, std::move(init)).Forget();
}

// ---- one goods line ----

void IAPByCoinsProductCurrencyView::Start() {
    if (!productId.empty()) Refresh();
}

void IAPByCoinsProductCurrencyView::Init(const std::string& id, int index) {
    productId = id;
    goodIndex = index;
    Refresh();
}

void IAPByCoinsProductCurrencyView::Refresh() {
    const ICoinsService* coins = Coins();
    const CoinProductsInfo* product = coins ? coins->GetProductConfig(productId) : nullptr;
    // The range check must come before the cast to size_t below, which would turn -1 into a huge
    // index. With three currencies, indexes 0 to 2 show a line, while -1 and 3 hide it.
    if (!product || goodIndex < 0 || goodIndex >= static_cast<int>(product->currencies.size())) {
        GameObject().SetActive(false);
        return;
    }
    const CurrencyReward& line = product->currencies[static_cast<size_t>(goodIndex)];
    const auto* ledger = Core::ServiceLocator::Get<ICurrencyLedger>(true);
    const std::optional<CURRENCY> currency = line.CurrencyType();
    if (UI::UniversalText* count = countText.Get()) {
        const std::string prefix = ledger ? ledger->GetCurrencyBonusPrefix(currency).value_or("") : "";
        count->SetText(prefix + std::to_string(line.count));
    }
    UI::IconLoader* icon = _iconLoader.Get();
    if (!icon) return;
    // A missing ledger or an unknown currency gives an empty address, and that hides the whole
    // line, count included. A line without an icon loader has already returned above and stays
    // visible.
    const std::string address = ledger && currency ? ledger->GetCurrencyIconAddress(*currency, _iconBig) : "";
    if (address.empty()) {
        Engine::Log::Warning("icon not founded for " + line.currencyId, this);
        GameObject().SetActive(false);
        return;
    }
    icon->LoadAsync(address);
}

// ---- the goods list ----

void IAPByCoinsProductGoodsList::Start() {
    if (!productId.empty()) Refresh();
}

void IAPByCoinsProductGoodsList::Init(const std::string& id) {
    productId = id;
    Refresh();
}

void IAPByCoinsProductGoodsList::Refresh() {
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    // Old lines go first, so a repeated Init doesn't pile them up, and a pack that isn't found
    // leaves the list empty.
    TemplateInstances::ReleaseChildren(prefabs, GameObject());
    const ICoinsService* coins = Coins();
    const CoinProductsInfo* product = coins ? coins->GetProductConfig(productId) : nullptr;
    if (!product) {
        Engine::Log::Error("IAPProductGoodsList : productConfig is null!", this);
        return;
    }
    if (CurrencyViewTemplate.empty()) {
        Engine::Log::Error("IAPProductGoodsList : CurrencyViewTemplate is not set", this);
        return;
    }
    for (size_t index = 0; index < product->currencies.size(); ++index) {
        Engine::Ref<Engine::SceneObject> line = prefabs.Instantiate(CurrencyViewTemplate, &GameObject());
        auto* view = line ? line->GetComponent<IAPByCoinsProductCurrencyView>() : nullptr;
        if (view) view->Init(productId, static_cast<int>(index));
    }
    Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(GameObject());
}

}  // namespace Tintora::Economy
