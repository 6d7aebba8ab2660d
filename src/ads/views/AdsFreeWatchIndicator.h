#pragma once
// A marker that shows a free watch is possible: when it starts it hides its own object while the
// run's free-watch switch is off. It looks once; a later change of the switch does not move it.

#include "engine/Component.h"

namespace Tintora::Ads {

class AdsFreeWatchIndicator final : public Engine::Component {
public:
    void Start() override;
};

}  // namespace Tintora::Ads
