#pragma once
// Shows its place's banner while its object is active. A banner of another place that was showing
// when it was enabled is hidden and, when the placer is disabled, shown again; the restore runs
// once per enable.

#include "core/constants/Constants.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tintora::Ads {

class IAdsManager;

class BannerAdPlacer final : public Engine::Component {
public:
    // ---- scene value: the banner place ----
    PLACE Place{};

    void OnEnable() override;
    void OnDisable() override { Hide(); }
    void Hide();

private:
    Engine::Ref<IAdsManager> _adsManager;
    PLACE _rememberedBannerAdsPlace{};
    bool _hided = false;
    bool _rememberedBanner = false;
};

}  // namespace Tintora::Ads
