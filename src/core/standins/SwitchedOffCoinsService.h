#pragma once
// The coin service of a game without an economy: switched off, so every price is 0 and nothing
// is bought. A picture locked behind coins opens as a free one (with no coin service at all it
// could never be opened), and a booster that costs coins stays unavailable, as it does without
// the service.

#include <string_view>

#include "core/contracts/ICoinsService.h"
#include "core/services/Service.h"

namespace Tintora::Economy {

class SwitchedOffCoinsService final : public Core::Service, public ICoinsService {
    TINTORA_LOCATOR_CLASS(Tintora::Economy::SwitchedOffCoinsService)
    TINTORA_SERVICE_BIND(ICoinsService)
public:
    bool ServiceEnable() const override { return false; }
    int GetCountCoins(std::string_view) const override { return 0; }
    bool IsEnoughCoins(std::string_view) const override { return false; }
    bool BuyForCoins(std::string_view, REASON, PLACE) override { return false; }
};

}  // namespace Tintora::Economy
