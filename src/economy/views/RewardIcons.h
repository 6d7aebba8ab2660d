#pragma once
// The icons of currency rewards in reward cells: a currency's big icon loaded into a cell's icon
// holder, in a material (the grey of rewards out of reach) or its own colours.

#include <memory>
#include <string>

#include "core/contracts/CurrencyReward.h"

namespace Engine {
class Material;
}

namespace Tintora::UI {
class IconLoader;
class IconView;
}  // namespace Tintora::UI

namespace Tintora::Economy {

// The loaded icon's image (on the icon or its first child) takes the material; null gives it
// back its own.
void SetRewardIconMaterial(const UI::IconLoader& loader, const std::shared_ptr<Engine::Material>& material);
// The address of the reward currency's big icon; empty when it has none.
std::string RewardIconAddress(const CurrencyReward& reward);
// Loads the reward currency's big icon into the view's holder; once it is there its image takes
// the material. False when the currency has no icon (nothing is loaded).
bool LoadRewardIcon(UI::IconView& view, const CurrencyReward& reward, std::shared_ptr<Engine::Material> material);

}  // namespace Tintora::Economy
