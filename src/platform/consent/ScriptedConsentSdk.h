#pragma once
// A consent SDK for tests: it starts as scripted (ready, with or without a request to collect
// consent and the decisions it holds, or with an error), records the calls it gets, and keeps the
// first layer open until the test dismisses it with a response.

#include <optional>
#include <string>
#include <vector>

#include "platform/consent/IConsentSdk.h"

namespace Tintora::Core::Platform {

class ScriptedConsentSdk final : public IConsentSdk {
public:
    // ---- Script ----
    ConsentReadyStatus ready;
    // Set: Initialize fails with this message.
    std::optional<std::string> initError;

    // ---- What happened ----
    std::vector<std::string> calls;

    void Initialize(ReadyCallback onSuccess, ErrorCallback onError) override;
    void ShowFirstLayer(DismissCallback onDismiss) override;
    void ClearUserSession() override { calls.emplace_back("ClearUserSession"); }

    bool LayerShown() const { return static_cast<bool>(_dismiss); }
    // Answers the open layer; false when none is open.
    bool Dismiss(const ConsentUserResponse& response);

private:
    DismissCallback _dismiss;
};

}  // namespace Tintora::Core::Platform
