// The promo manager's custom conditions: each promo whose config names a behaviour template gets
// an instance of it under the manager, made asynchronously once the manager has loaded. Until the
// instance is there, the promo's custom condition passes.

#include "ads/promo/PromoManagerLocal.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "ui/promo/PromoAddress.h"

namespace Tintora::Ads {

void PromoManagerLocal::InitCustomPromoBehaviors() {
    Engine::Log::Info("PromoManagerLocal: setting up the custom promo behaviours", this);
    for (const PromoConfig& config : Config().PromoConfigs) {
        if (!config.CustomPromoBehavior.empty()) MakeCustomBehavior(config);
    }
}

void PromoManagerLocal::MakeCustomBehavior(const PromoConfig& config) {
    const std::string& address = config.CustomPromoBehavior;
    if (!UI::PromoAddress::Check(address, config.PromoID, "custom behaviour")) return;
    const Engine::Ref<PromoManagerLocal> self = this;
    OwnerLoop().PrefabRegistry().InstantiateAsync(address, &GameObject()).OnCompleted([self, config](const Engine::InstantiateOperation& made) {
        PromoManagerLocal* manager = self.Get();
        Engine::SceneObject* instance = made.Succeeded() ? made.Result().Get() : nullptr;
        if (!manager) return;
        const std::string suffix = config.CustomPromoBehavior + " for promo:" + config.PromoID;
        if (!instance) {
            Engine::Log::Error("PromoManager can't load customBehavior " + suffix, manager);
            return;
        }
        instance->SetActive(true);
        instance->SetName(config.PromoID);
        auto* behavior = instance->GetComponent<IPromoCustomBehavior>();
        if (!behavior) {
            Engine::Log::Error("PromoManager can't find customBehavior " + suffix, manager);
            return;
        }
        behavior->InitPromo(config);
        manager->_customBehaviors[config.PromoID] = behavior;
    });
}

}  // namespace Tintora::Ads
