#pragma once
// What the ad views take from the service locator, each possibly unbound: the ads service, the
// currency ledger, translations, analytics and the network check.

#include <string>

#include "core/constants/Constants.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Ads {

class IAdsManager;

namespace Views {

IAdsManager* Ads();
// The balance; the ledger's unknown balance without a ledger.
int Balance(CURRENCY currency);
// The translation of the key, or the key itself without translations.
std::string Translate(const std::string& key);
// False only when a network manager is bound and finds no network (it shows its own reaction).
bool NetworkReachable();
// True while the object is active in the scene and not inside the editor.
bool MayReport(const Engine::SceneObject& object);

}  // namespace Views
}  // namespace Tintora::Ads
