/*
 * Load brings in the save object, counts this launch, repairs date texts and keeps the previous
 * launch in memory before the saved one becomes now. The getters then answer from the save object
 * and from values held for the run. InstallDate is parsed on its first read and remembered, so it
 * should first be read after Load. The user ID takes a separate path through the preference store
 * and needs no save service.
 */
#include "core/user/UserInfoServiceLocal.h"

#include "core/dates/DateTimeFormat.h"
#include "core/utils/MathUtils.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"

namespace Tintora::Core {

namespace {

bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// A saved date, with a tick count outside the date range counting as now.
SavedDateReading ReadSavedDateOrNow(std::string_view text, const Engine::DateTime& now) {
    return DateTimeFormat::ParseSavedDate(text).value_or(SavedDateReading{now, false});
}

}  // namespace

void UserInfoServiceLocal::Load() {
    Engine::Log::Info("UserInfoServiceLocal: Load", this);
    if (_saveManager) {
        _saveManager->RegisterAndLoad(std::string(SAVE_KEY), _saveVO);
    } else {
        Engine::Log::Error("UserInfoServiceLocal: no save service, the user info is kept for this run only", this);
    }
    if (!IsEmpty(_saveVO.Name)) _playerName = *_saveVO.Name;

    const Engine::DateTime now = Engine::DateTime::Now();
    // No install date marks the first run. SessionCount then stays 0, which is what IsFirstLaunch
    // tests, and since both dates are now, the day check further down leaves PlayingDaysCount at
    // 1.
    if (IsEmpty(_saveVO.InstallDate)) {
        _saveVO.InstallDate = DateTimeFormat::TicksText(now);
        _saveVO.PreviousLaunchDate = DateTimeFormat::TicksText(now);
        _saveVO.PlayingDaysCount = 1;
    } else {
        _saveVO.SessionCount = Utils::IncrementSaturating(_saveVO.SessionCount);
    }

    // The order matters from here on: the repair may rewrite the previous launch, which must be
    // read before it is overwritten with now.
    TryFixSavedDate(now);
    _previousLaunchDate = ReadSavedDateOrNow(_saveVO.PreviousLaunchDate.value_or(""), now).date;
    // Only the day of the year counts, not the year.
    if (_previousLaunchDate.DayOfYear() != now.DayOfYear()) {
        // Adds one however long the gap was: a launch on day 60 of the year and the next on day 65
        // take a count of 4 to 5.
        _saveVO.PlayingDaysCount = Utils::IncrementSaturating(_saveVO.PlayingDaysCount);
    }
    _saveVO.PreviousLaunchDate = DateTimeFormat::TicksText(now);

    if (Engine::Log::IsEditorRun() && !_debugDeepLink.empty() && _deepLink.empty()) _deepLink = _debugDeepLink;
    ServiceLoadingComplete();
}

void UserInfoServiceLocal::TryFixSavedDate(const Engine::DateTime& now) {
    // An install date that is already an integer ends the repair at once; the previous launch text
    // is not examined.
    if (DateTimeFormat::ReadInteger(_saveVO.InstallDate.value_or(""))) return;

    std::string inst = _saveVO.InstallDate.value_or("");
    std::string prev = _saveVO.PreviousLaunchDate.value_or("");
    SavedDateReading instRead = ReadSavedDateOrNow(inst, now);
    const bool swappedInst = instRead.swapped;
    // A swapped install date is taken to mean that both texts have day and month exchanged, so
    // both are turned round before the previous launch is read.
    if (swappedInst) {
        inst = DateTimeFormat::TryFixDateString(inst);
        prev = DateTimeFormat::TryFixDateString(prev);
    }
    SavedDateReading prevRead = ReadSavedDateOrNow(prev, now);
    const bool swappedPrev = prevRead.swapped;

    bool keep = false;
    if (swappedPrev) {
        // Both read swapped contradict each other; otherwise the install text is read swapped too.
        if (!swappedInst) {
            inst = DateTimeFormat::TryFixDateString(inst);
            instRead = ReadSavedDateOrNow(inst, now);
        }
        // Kept only if the install date read straight at first, still does after the exchange, and
        // is not later than the previous launch.
        keep = !swappedInst && !instRead.swapped && prevRead.date >= instRead.date;
    } else {
        keep = prevRead.date >= instRead.date;
    }
    // Reached when both texts read straight but in the wrong order. Example: an install on 1
    // February and a launch on 3 January of the same year become 2 January and 1 March once
    // exchanged, which is a possible order, so they are kept.
    if (!keep && !swappedInst && !swappedPrev) {
        // Both texts may have been written the other way round: read them once more swapped.
        const SavedDateReading instAgain = ReadSavedDateOrNow(DateTimeFormat::TryFixDateString(inst), now);
        const SavedDateReading prevAgain = ReadSavedDateOrNow(DateTimeFormat::TryFixDateString(prev), now);
        if (!instAgain.swapped && !prevAgain.swapped && instAgain.date <= prevAgain.date) {
            instRead = instAgain;
            prevRead = prevAgain;
            keep = true;
        }
    }

    // Only the dates start again; the launch and day counters keep their values.
    if (!keep) {
        _saveVO.InstallDate = DateTimeFormat::TicksText(now);
        _saveVO.PreviousLaunchDate = DateTimeFormat::TicksText(now);
        return;
    }
    const Engine::DateTime minimum = Engine::DateTime::MinValue();
    // If either date is the minimum, both texts stay as they were.
    if (instRead.date == minimum || prevRead.date == minimum) return;
    _saveVO.InstallDate = DateTimeFormat::TicksText(instRead.date);
    _saveVO.PreviousLaunchDate = DateTimeFormat::TicksText(prevRead.date);
}

Engine::DateTime UserInfoServiceLocal::InstallDate() {
    if (_installDate) return *_installDate;
    Engine::DateTime date = Engine::DateTime::Now();
    if (!IsEmpty(_saveVO.InstallDate)) {
        if (const std::optional<SavedDateReading> read = DateTimeFormat::ParseSavedDate(*_saveVO.InstallDate)) {
            date = read->date;
        } else {
            // The fallback is remembered below, so this is logged once per run and later calls
            // return the same moment.
            Engine::Log::Error("UserInfoServiceLocal: the install date " + *_saveVO.InstallDate +
                                   " is outside the date range, now is taken",
                               this);
        }
    }
    _installDate = date;
    return date;
}

void UserInfoServiceLocal::SetPlayerName(std::string playerName) {
    if (playerName == _playerName) return;
    _playerName = std::move(playerName);
    // Copied from the member, because the parameter has been moved from by now.
    _saveVO.Name = _playerName;
    RequestSave();
}

std::string UserInfoServiceLocal::UserID() {
    std::string userId = Engine::Preferences::GetString(PF_KEY_USER_ID);
    if (!userId.empty()) return userId;
    // Set only where an ID is created, so a stored ID leaves the flag false for the run.
    _isNewPlayer = true;
    userId = GenerateUserID();
    Engine::Preferences::SetString(PF_KEY_USER_ID, userId);
    return userId;
}

bool UserInfoServiceLocal::IsNewPlayer() {
    // Called for its side effect: the flag means nothing until the ID has been looked up or
    // created.
    UserID();
    return _isNewPlayer;
}

std::string UserInfoServiceLocal::GenerateUserID() { return Engine::Guid::NewGuid().ToString(); }

void UserInfoServiceLocal::RequestSave() {
    if (_saveManager) _saveManager->Save(false);
}

}  // namespace Tintora::Core
