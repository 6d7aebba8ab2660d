#pragma once
// PlatformTracker: at start it reports the store the build is made for, "tn_store_" + the
// store's name.

#include "engine/Component.h"

namespace Tintora::Analytics {

class PlatformTracker final : public Engine::Component {
public:
    void Start() override;
};

}  // namespace Tintora::Analytics
