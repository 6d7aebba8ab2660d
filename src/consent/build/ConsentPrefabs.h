#pragma once
// The consent flows' templates: the desktop consent layer (PopupConsent), the terms popup (GDPR),
// the forget-me popup (GDPRForget) and the forget-me button of the settings popup's privacy row.

namespace Engine {
class Prefabs;
}

namespace Tintora::Consent {

void RegisterConsentPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Consent
