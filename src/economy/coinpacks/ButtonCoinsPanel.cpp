/*
 * Sets its own object active or inactive at Awake from the coins service's state, and passes taps
 * on to the coin shop opener.
 */
#include "economy/coinpacks/ButtonCoinsPanel.h"

#include "core/contracts/ICoinsService.h"
#include "core/services/ServiceLocator.h"
#include "economy/buyforcoins/CoinShopOpener.h"
#include "engine/SceneObject.h"

namespace Tintora::Economy {

void ButtonCoinsPanel::Awake() {
    const auto* coins = Core::ServiceLocator::Get<ICoinsService>(true);
    GameObject().SetActive(coins && coins->ServiceEnable());
}

void ButtonCoinsPanel::OnButtonClick() { CoinShopOpener::OpenPopup(); }

}  // namespace Tintora::Economy
