#pragma once
// The basic facts about the player and the install: a stable user ID, the install date, the
// previous launch, how many launches and days of play there have been, the player's name and
// the deep link of this run. Readers wait for the loader: the dates and counters are read in
// the service's load step.

#include <string>

#include "core/services/ServiceType.h"
#include "engine/time/DateTime.h"

namespace Tintora::Core {

class IUserInfoService {
    TINTORA_BINDABLE(Tintora::Core::IUserInfoService)
public:
    virtual ~IUserInfoService() = default;

    // True during the whole first run.
    virtual bool IsFirstLaunch() const = 0;
    // Fixed for the rest of the run from the first read on.
    virtual Engine::DateTime InstallDate() = 0;
    // The launch before this one; in the first run the time of this one.
    virtual Engine::DateTime PreviousLaunchDate() const = 0;
    virtual int PlayingDaysCount() const = 0;
    // Launches after the first one.
    virtual int SessionCount() const = 0;
    // Empty when this run came from no deep link.
    virtual const std::string& DeepLink() const = 0;
    virtual void SetDeepLink(std::string deepLink) = 0;
    virtual const std::string& PlayerName() const = 0;
    // Stores a changed name and requests a save; the same name again does nothing.
    virtual void SetPlayerName(std::string playerName) = 0;
    // Created on first use and kept in the preference store.
    virtual std::string UserID() = 0;
    // Whether the user ID was created in this run.
    virtual bool IsNewPlayer() = 0;
};

}  // namespace Tintora::Core
