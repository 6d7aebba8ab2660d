/*
 * Fills one reward cell with an icon and an amount, and animates the amount when it is doubled.
 * Both Init overloads store the kind of reward first, then pass through ShowCount and LoadIcon,
 * which keep the amount and icon address that the IRewardView getters return. The label, icon
 * loader and particle are optional references, so each is checked before use.
 */
#include "economy/rewardpopups/RewardView.h"

#include "core/services/ServiceLocator.h"
#include "economy/items/IItemsService.h"
#include "economy/ledger/ICurrencyLedger.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::Economy {
namespace {

constexpr float DoubledScale = 2.0f;

}  // namespace

void RewardView::Init(const CurrencyReward& currencyReward, bool isCounterActive, int multiplier) {
    _myType = RewardType::Currency;
    // Has to be stored before ShowCount, which takes the amount's prefix from it. A line of 50
    // with multiplier 2 shows 100.
    _currencyReward = currencyReward;
    SetActiveCounter(isCounterActive);
    ShowCount(multiplier * currencyReward.count);
    if (!_iconLoader) return;
    const auto* ledger = Core::ServiceLocator::Get<ICurrencyLedger>(true);
    const std::optional<CURRENCY> currency = currencyReward.CurrencyType();
    // A missing ledger or an id that maps to no currency gives an empty address, which makes
    // LoadIcon hide the cell.
    LoadIcon(ledger && currency ? ledger->GetCurrencyIconAddress(*currency, _iconBig) : std::string(),
             currencyReward.currencyId);
}

void RewardView::Init(const ItemReward& itemReward, bool isCounterActive, int multiplier) {
    _myType = RewardType::Item;
    // Clears any earlier currency line, so an item amount gets no currency prefix.
    _currencyReward.reset();
    SetActiveCounter(isCounterActive);
    ShowCount(multiplier * itemReward.Count);
    if (!_iconLoader) return;
    auto* items = Core::ServiceLocator::Get<IItemsService>(true);
    const ItemModel* item = items ? items->GetItem(itemReward.ItemID, itemReward.ItemGroup) : nullptr;
    // Item cells always show the big icon.
    LoadIcon(item ? item->GetIconAddress(true) : std::string(), itemReward.ItemID);
}

void RewardView::ShowCount(int count) {
    // Kept even when there is no label, so ItemCount still reports the amount.
    _itemCount = count;
    UI::UniversalText* label = _universalText.Get();
    if (!label) return;
    std::string prefix;
    if (_currencyReward) {
        const auto* ledger = Core::ServiceLocator::Get<ICurrencyLedger>(true);
        prefix = ledger ? ledger->GetCurrencyBonusPrefix(_currencyReward->CurrencyType()).value_or("") : "";
    }
    label->SetText(Engine::Format("{0}{1}", prefix, count));
}

// Callers check _iconLoader first, as it is dereferenced here. An empty address hides the whole
// cell, not just the icon.
void RewardView::LoadIcon(const std::string& address, const std::string& name) {
    _iconPath = address;
    if (address.empty()) {
        Engine::Log::Warning(std::string(NoIconWarning) + name, this);
        Hide();
        return;
    }
    _iconLoader->LoadAsync(address);
}

void RewardView::DoubleCount() {
    // Switching the object off and on again restarts an effect that is already active.
    if (Engine::SceneObject* effect = particle.Get()) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
    UI::UniversalText* label = _universalText.Get();
    if (!label) {
        ShowCount(_itemCount * 2);
        return;
    }
    Engine::SceneObject& counter = label->GameObject();
    const Engine::Ref<RewardView> self = this;
    // The amount changes at the peak of the swell: 50 stays for 0.4 seconds, becomes 100, then the
    // label shrinks back over another 0.4. Until then ItemCount returns the old amount. The
    // callback holds a Ref and checks it and the label again, since either may be gone when the
    // tween ends.
    Engine::Tweens::Scale(counter, {DoubledScale, DoubledScale, 1.0f}, DoubleScaleSeconds).OnComplete([self] {
        RewardView* view = self.Get();
        if (!view || !view->_universalText) return;
        view->ShowCount(view->_itemCount * 2);
        Engine::Tweens::Scale(view->_universalText->GameObject(), {1.0f, 1.0f, 1.0f}, DoubleScaleSeconds);
    });
}

void RewardView::Hide() { GameObject().SetActive(false); }

void RewardView::SetActiveCounter(bool isActive) {
    if (UI::UniversalText* label = _universalText.Get()) label->GameObject().SetActive(isActive);
}

// Falls back to the cell's own object, so size and position are available without an icon loader.
Engine::SceneObject* RewardView::IconRect() const {
    return _iconLoader ? &_iconLoader->GameObject() : &GameObject();
}

Engine::Vector2 RewardView::GetIconSize() const { return IconRect()->GetRectTransform().sizeDelta; }

Engine::Vector3 RewardView::GetIconPosition() const { return UI::RectWorldPosition(*IconRect()); }

void RewardView::OnDestroy() {
    if (UI::UniversalText* label = _universalText.Get()) {
        // The scale tweens target the label's object, not the cell, so they are killed by that
        // target.
        OwnerLoop().Tweens().KillByTarget(label->GameObject());
    }
}

}  // namespace Tintora::Economy
