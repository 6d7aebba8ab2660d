#include "ads/views/AdsViewServices.h"

#include "core/contracts/IAdsManager.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/contracts/ILocalisationManager.h"
#include "core/network/INetworkManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Tintora::Ads::Views {

IAdsManager* Ads() { return Core::ServiceLocator::Get<IAdsManager>(true); }

int Balance(CURRENCY currency) {
    const auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
    return ledger ? ledger->GetCurrency(currency) : Economy::ICurrencyManager::UnknownBalance;
}

std::string Translate(const std::string& key) {
    const auto* texts = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    return texts ? texts->GetTranslation(key) : key;
}

bool NetworkReachable() {
    auto* network = Core::ServiceLocator::Get<Core::INetworkManager>(true);
    return !network || network->CheckNetworkConnection(true);
}

bool MayReport(const Engine::SceneObject& object) { return object.ActiveInHierarchy() && !Engine::Log::IsEditorRun(); }

}  // namespace Tintora::Ads::Views
