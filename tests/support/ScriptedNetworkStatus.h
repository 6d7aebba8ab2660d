#pragma once
// A network report that tests set by hand; it counts how often it was asked. Installed for its
// lifetime, in place of the desktop's report.

#include "platform/NetworkStatus.h"

namespace TestSupport {

class ScriptedNetworkStatus final : public Tintora::Core::Platform::INetworkStatus {
public:
    explicit ScriptedNetworkStatus(bool available) : available(available) {}

    bool IsNetworkAvailable() override {
        ++asks;
        return available;
    }

    bool available;
    int asks = 0;

private:
    Tintora::Core::Platform::ScopedNetworkStatus _installed{*this};
};

}  // namespace TestSupport
