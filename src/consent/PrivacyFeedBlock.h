#pragma once
// The privacy block of the lobby's feed: where the player finds the forget-me button. It is
// always shown and ready.

#include "engine/Component.h"
#include "lobby/feed/MyFeedPage.h"

namespace Tintora::Consent {

class PrivacyFeedBlock final : public Engine::Component, public Lobby::IMyFeedElement {
public:
    bool IsLoaded() const override { return true; }
    bool IsUse() const override { return true; }
    void OnPageOpen() override {}
};

}  // namespace Tintora::Consent
