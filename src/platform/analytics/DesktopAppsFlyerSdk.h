#pragma once
// The desktop's attribution SDK: nothing leaves the machine; each event it would send is a line
// of Analytics/AppsFlyer.jsonl in the persistent folder.

#include "platform/analytics/AnalyticsEventFile.h"
#include "platform/analytics/IAppsFlyerSdk.h"

namespace Tintora::Core::Platform {

class DesktopAppsFlyerSdk final : public IAppsFlyerSdk {
public:
    static constexpr const char* SdkName = "AppsFlyer";

    DesktopAppsFlyerSdk() : _events(SdkName) {}

    void SetIsDebug(bool) override {}
    void SetCustomerUserId(const std::string& userId) override { _customerUserId = userId; }
    void InitSdk(const std::string&, const std::string&) override {}
    void StartSdk() override { _started = true; }
    void SendEvent(const std::string& name, const Values& values) override;
    void Log(const std::string& method, const std::string& text) override;

private:
    AnalyticsEventFile _events;
    std::string _customerUserId;
    bool _started = false;
};

}  // namespace Tintora::Core::Platform
