#pragma once
// Shows the current banner ad again after a screen size change, so that it is laid out for the
// new size. Listens while enabled.

#include "core/contracts/IAdsManager.h"
#include "core/screen/ScreenChangeSubscription.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"

namespace Tintora::Core {

class UpdateAdsBannerOnScreenChange : public Engine::Component, public LocatorMarks {
    TINTORA_INJECT_SERVICES(UpdateAdsBannerOnScreenChange, LocatorMarks, TINTORA_INJECT_PRIVATE(_adsManager))
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnScreenChanged();

    ScreenChangeSubscription _subscription;
    Engine::Ref<Ads::IAdsManager> _adsManager;
};

}  // namespace Tintora::Core
