#pragma once
// Shows a loader in place of a button until an ad of its place is ready: it asks at start and
// then every _checkDelay seconds of game time, at most _maxCheckCount times more; once an ad was
// found the button stays. A place name that names no place, a missing ads service or a check
// setup of zero keep the loader, with a warning.

#include <string>

#include "core/constants/Constants.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tintora::Ads {

class IAdsManager;

class AdsButtonLoader final : public Engine::Component {
public:
    static constexpr float DefaultCheckDelaySeconds = 3.0f;
    static constexpr int DefaultMaxCheckCount = 10;

    // ---- scene values ----
    std::string _adsPlace;
    bool _rewarded = false;
    Engine::Ref<Engine::SceneObject> _loader;
    Engine::Ref<Engine::SceneObject> _button;
    float _checkDelay = DefaultCheckDelaySeconds;
    int _maxCheckCount = DefaultMaxCheckCount;

    void Start() override;
    bool CheckAds();
    void BlockByLoader();
    int CheckCount() const { return checkCount; }

private:
    Engine::Routine CheckAdsWithDelay();
    void ShowButton(bool shown);

    Engine::Ref<IAdsManager> _adsManager;
    PLACE _ads{};
    int checkCount = 0;
};

}  // namespace Tintora::Ads
