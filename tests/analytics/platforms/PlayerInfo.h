#pragma once
// The player's info as adapters and the event library read it: by default a returning player with
// the id "player-42". Bound with ServiceLocator::BindServicesFromComponent.

#include <string>

#include "core/services/Service.h"
#include "core/user/IUserInfoService.h"

namespace Tintora::AnalyticsTests {

class PlayerInfo final : public Core::Service, public Core::IUserInfoService {
    TINTORA_LOCATOR_CLASS(Tintora::AnalyticsTests::PlayerInfo)
    TINTORA_SERVICE_BIND(Tintora::Core::IUserInfoService)
public:
    static constexpr const char* Id = "player-42";

    bool IsFirstLaunch() const override { return false; }
    Engine::DateTime InstallDate() override { return {}; }
    Engine::DateTime PreviousLaunchDate() const override { return {}; }
    int PlayingDaysCount() const override { return 1; }
    int SessionCount() const override { return 1; }
    const std::string& DeepLink() const override { return _text; }
    void SetDeepLink(std::string) override {}
    const std::string& PlayerName() const override { return _text; }
    void SetPlayerName(std::string) override {}
    std::string UserID() override { return userId; }
    bool IsNewPlayer() override { return newPlayer; }

    std::string userId = Id;
    bool newPlayer = false;

private:
    std::string _text;
};

}  // namespace Tintora::AnalyticsTests
