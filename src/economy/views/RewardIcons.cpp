/*
 * Finds a reward currency's icon address through the currency manager, loads it into a cell's
 * holder and applies the material once loading calls back.
 */
#include "economy/views/RewardIcons.h"

#include <string>

#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/IconLoader.h"

namespace Tintora::Economy {

void SetRewardIconMaterial(const UI::IconLoader& loader, const std::shared_ptr<Engine::Material>& material) {
    Engine::SceneObject* icon = loader.IconInstance();
    if (!icon) return;
    auto* image = icon->GetComponent<Engine::UI::Image>();
    // The icon's own image wins; the first child is tried only when the icon has none.
    if (!image && icon->ChildCount() > 0) image = icon->Child(0)->GetComponent<Engine::UI::Image>();
    if (image) image->SetMaterial(material);
}

std::string RewardIconAddress(const CurrencyReward& reward) {
    const auto* ledger = Core::ServiceLocator::Get<ICurrencyManager>(true);
    const std::optional<CURRENCY> currency = reward.CurrencyType();
    return ledger && currency ? ledger->GetCurrencyIconAddress(*currency, true) : std::string();
}

bool LoadRewardIcon(UI::IconView& view, const CurrencyReward& reward, std::shared_ptr<Engine::Material> material) {
    const std::string address = RewardIconAddress(reward);
    UI::IconLoader* loader = view._iconParent.Get();
    // A view without an icon holder also answers false.
    if (address.empty() || !loader) return false;
    // The cell may be gone by the time the load finishes, so the callback keeps a checked
    // reference instead of the raw pointer.
    const Engine::Ref<UI::IconLoader> holder = loader;
    loader->LoadAsync(address, [holder, material = std::move(material)] {
        // With a null material the image is left untouched.
        if (const UI::IconLoader* loaded = holder.Get(); loaded && material) SetRewardIconMaterial(*loaded, material);
    });
    return true;
}

}  // namespace Tintora::Economy
