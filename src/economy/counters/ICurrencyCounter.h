#pragma once
// An on-screen balance label that flying rewards aim at. While it is enabled it is bound in the
// ledger, which answers the one of a currency enabled most recently.

#include <memory>
#include <string>

#include "core/constants/Constants.h"
#include "core/contracts/ICurrencyCounterWaitingData.h"
#include "engine/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Economy {

class ICurrencyCounter {
public:
    virtual ~ICurrencyCounter() = default;
    virtual CURRENCY Currency() const = 0;
    // The rect of the counter's icon: where flying icons land.
    virtual Engine::Ref<Engine::SceneObject> GetIconRect() const = 0;
    // Holds the shown number back until the record starts or is cancelled.
    virtual std::shared_ptr<ICurrencyCounterWaitingData> CreateWaiting(const std::string& waitReason, bool animate) = 0;
};

}  // namespace Tintora::Economy
