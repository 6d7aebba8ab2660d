#pragma once
// The progress steps that unlock themes: a step grants its theme (and, when asked, makes it the
// active one); the progress feature that reaches a step calls TakeStepReward.

#include <string>
#include <vector>

#include "core/services/ServiceWithConfig.h"
#include "engine/EventSource.h"
#include "presentation/themes/shop/SkinsShopConfig.h"

namespace Tintora::Themes {

class SkinsProgressUnlocker final : public Core::ServiceWithConfig<SkinsProgressUnlockerConfig> {
    TINTORA_LOCATOR_CLASS(Tintora::Themes::SkinsProgressUnlocker)
    TINTORA_SERVICE_BIND(Tintora::Themes::SkinsProgressUnlocker)
public:
    Engine::EventSource<const std::string&>& SkinUnlokedForProgressEvent() { return _unlockedForProgress; }

    void TakeStepReward(int stepId, bool activate);
    int GetStepIDForSkin(const std::string& name) const;
    std::string GetSkinForStepID(int stepId) const;
    const std::vector<SkinsProgressStep>& GetAllSteps() const { return Config().SkinsProgressSteps; }

private:
    Engine::EventSource<const std::string&> _unlockedForProgress;
};

}  // namespace Tintora::Themes
