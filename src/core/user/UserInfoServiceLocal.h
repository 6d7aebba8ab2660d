#pragma once
// The user info service kept on the device: the counters and dates in the save document under
// "UserInfoServiceLocal", the user ID in the preference store under "TDLSDK_USER_ID".
//
// Dates are saved as tick counts in decimal digits (local time). Older saves hold date texts in
// the device culture, possibly with day and month exchanged; the load step turns them into
// tick counts, or starts both dates afresh when they contradict each other.
//
// The load step changes the counters but requests no save: they reach the file with the next
// save any service requests. The save service must be loaded before this service.

#include <optional>
#include <string>
#include <string_view>

#include "core/save/ISaveService.h"
#include "core/services/Service.h"
#include "core/user/IUserInfoService.h"
#include "engine/records/Record.h"
#include "engine/time/DateTime.h"

namespace Tintora::Core {

struct UserInfoSaveVO {
    // Tick counts (older saves: date texts); absent before the first run.
    std::optional<std::string> InstallDate;
    std::optional<std::string> PreviousLaunchDate;
    int SessionCount = 0;
    int PlayingDaysCount = 0;
    std::optional<std::string> Name;
    TINTORA_RECORD(UserInfoSaveVO, InstallDate, PreviousLaunchDate, SessionCount, PlayingDaysCount, Name)
};

class UserInfoServiceLocal final : public Service, public IUserInfoService {
    TINTORA_LOCATOR_CLASS(Tintora::Core::UserInfoServiceLocal)
    TINTORA_SERVICE_BIND(IUserInfoService)
    TINTORA_SERVICE_INTERFACES(IUserInfoService)
    TINTORA_INJECT_SERVICES(UserInfoServiceLocal, Service, TINTORA_INJECT_PRIVATE(_saveManager))
public:
    static constexpr std::string_view PF_KEY_USER_ID = "TDLSDK_USER_ID";
    static constexpr std::string_view SAVE_KEY = "UserInfoServiceLocal";

    void Load() override;

    bool IsFirstLaunch() const override { return _saveVO.SessionCount == 0; }
    Engine::DateTime InstallDate() override;
    Engine::DateTime PreviousLaunchDate() const override { return _previousLaunchDate; }
    int PlayingDaysCount() const override { return _saveVO.PlayingDaysCount; }
    int SessionCount() const override { return _saveVO.SessionCount; }
    const std::string& DeepLink() const override { return _deepLink; }
    void SetDeepLink(std::string deepLink) override { _deepLink = std::move(deepLink); }
    const std::string& PlayerName() const override { return _playerName; }
    void SetPlayerName(std::string playerName) override;
    std::string UserID() override;
    bool IsNewPlayer() override;

    // A new random GUID as 32 lower-case hex digits in groups 8-4-4-4-12.
    static std::string GenerateUserID();

    // Taken as the deep link of an editor run that came from none.
    void SetDebugDeepLink(std::string deepLink) { _debugDeepLink = std::move(deepLink); }
    // The save object as it stands (for the save service and tests).
    const UserInfoSaveVO& SaveVO() const { return _saveVO; }

private:
    // Turns date texts of older saves into tick counts, or restarts both dates at now.
    void TryFixSavedDate(const Engine::DateTime& now);
    void RequestSave();

    Engine::Ref<ISaveService> _saveManager;
    std::string _debugDeepLink;
    std::string _playerName;
    std::optional<Engine::DateTime> _installDate;
    std::string _deepLink;
    bool _isNewPlayer = false;
    UserInfoSaveVO _saveVO;
    Engine::DateTime _previousLaunchDate = Engine::DateTime::MinValue();
};

}  // namespace Tintora::Core
