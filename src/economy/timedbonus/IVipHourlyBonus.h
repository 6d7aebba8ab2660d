#pragma once
// The VIP players' periodic bonus, checked at load and whenever the Vip balance becomes positive.

#include "core/services/ServiceType.h"

namespace Tintora::Economy {

class IVipHourlyBonus {
    TINTORA_BINDABLE(Tintora::Economy::IVipHourlyBonus)
public:
    virtual ~IVipHourlyBonus() = default;
    // Grants the bonus when the player is VIP and its period has passed since the last grant.
    virtual void CheckStatus() = 0;
};

}  // namespace Tintora::Economy
