#pragma once
// A network manager whose network is there or not, as the test says; counts the checks that told
// the player there is none.

#include "core/network/INetworkManager.h"
#include "core/services/Service.h"

namespace Tintora::CoreTests {

class ScriptedNetworkManager final : public Core::Service, public Core::INetworkManager {
    TINTORA_LOCATOR_CLASS(Tintora::CoreTests::ScriptedNetworkManager)
    TINTORA_SERVICE_BIND(Core::INetworkManager)
public:
    bool CheckNetworkConnection(bool noNetworkActions) override {
        if (!connected && noNetworkActions) ++toldPlayer;
        return connected;
    }
    bool connected = true;
    int toldPlayer = 0;
};

}  // namespace Tintora::CoreTests
