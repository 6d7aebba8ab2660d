// The promo manager's saved facts: the save object, completions and their counters, the install
// moment, the end of active periods, the banner lists and the check on returning to the app.

#include <algorithm>

#include "ads/promo/PromoManagerLocal.h"
#include "core/contracts/AnalyticsNames.h"
#include "core/dates/DateTimeFormat.h"
#include "core/dates/DateUtils.h"
#include "engine/Log.h"
#include "engine/io/SafePath.h"

namespace Tintora::Ads {

void PromoManagerLocal::ReadSave() {
    if (!_saveService) {
        Engine::Log::Error("PromoManagerLocal: no save service; what promos did is kept for this run only", this);
        // Without the service _saveVO keeps its empty defaults, so there is nothing to check
        // below.
        return;
    }
    if (const Engine::OperationResult registered = _saveService->RegisterAndLoad(PromoSaveVO::SaveId, _saveVO); !registered) {
        Engine::Log::Error("PromoManagerLocal: the promo save can't be registered: " + registered.error, this);
    }
    if (!_saveVO.InstallDate.empty() && !IsReadableInstallDate(_saveVO.InstallDate)) {
        Engine::Log::Error("PromoManagerLocal: the saved install date ('" + Engine::SafePath::Printable(_saveVO.InstallDate) +
                               "') can't be read; it counts as absent",
                           this);
        // An empty text makes ReadInstallDate take the present moment instead.
        _saveVO.InstallDate.clear();
    }
    PromoSaveLists::DropUnreadableDates(_saveVO.StartDates, "start date");
    PromoSaveLists::DropUnreadableDates(_saveVO.CompleteDates, "completion date");
}

// Text that reads as an integer is judged only as a tick count and is not tried as a date. Other
// text passes if it parses as it stands or after TryFixDateString.
bool PromoManagerLocal::IsReadableInstallDate(std::string_view text) {
    if (const std::optional<int64_t> ticks = Core::DateTimeFormat::ReadInteger(text)) {
        return Engine::DateTime::TryFromTicks(*ticks).has_value();
    }
    Engine::DateTime date;
    return Core::DateUtils::TryParse(text, date) || Core::DateUtils::TryParse(Core::DateTimeFormat::TryFixDateString(text), date);
}

Engine::DateTime PromoManagerLocal::InstallDate() { return ReadInstallDate(); }

// The first call fixes the moment for the whole run, so with no saved date later calls still
// return that first reading and not a newer now.
Engine::DateTime PromoManagerLocal::ReadInstallDate() const {
    if (_installDate) return *_installDate;
    Engine::DateTime date = Engine::DateTime::Now();
    if (!_saveVO.InstallDate.empty()) {
        if (const std::optional<Core::SavedDateReading> reading = Core::DateTimeFormat::ParseSavedDate(_saveVO.InstallDate)) {
            date = reading->date;
            // Replaces the saved text with its tick form, so this const method can change the
            // mutable _saveVO.
            if (reading->swapped) _saveVO.InstallDate = Core::DateTimeFormat::TicksText(date);
        } else {
            Engine::Log::Error("PromoManagerLocal: the install date " + _saveVO.InstallDate + " can't be read; now is taken",
                               this);
        }
    }
    _installDate = date;
    return date;
}

// Counter and date are updated before the save, the analytics event and PromoCompleted, so whoever
// handles those already sees this completion. Without a save service the new values stay in memory
// and still feed the show conditions.
void PromoManagerLocal::CompletePromo(const PromoConfig& config) {
    Engine::Log::Info("PromoManager CompletePromo " + config.PromoID, this);
    if (CounterVO* counter = PromoSaveLists::FindCounter(_saveVO, config.PromoID)) {
        ++counter->Value;
    } else {
        _saveVO.CompleteCounters.push_back({config.PromoID, 1});
    }
    PromoSaveLists::SetDate(_saveVO.CompleteDates, config.PromoID, Engine::DateTime::Now());
    if (_saveService) _saveService->Save(false);
    SendPromoEvent(Analytics::Events::PromoCompleted, config);
    PromoCompleted().Raise(config);
}

// The entry stays with the value 0, which the show conditions treat like no entry at all. The
// completion date is left as it was.
void PromoManagerLocal::ResetCompleteCounterByID(const std::string& promoID) {
    if (CounterVO* counter = PromoSaveLists::FindCounter(_saveVO, promoID)) counter->Value = 0;
}

void PromoManagerLocal::ResetCompleteCounters() {
    const Engine::DateTime now = Engine::DateTime::Now();
    for (const PromoConfig& config : Config().PromoConfigs) {
        if (config.CompleteCounterResetDays <= 0) continue;
        const std::optional<Engine::DateTime> completed = PromoSaveLists::ReadDate(_saveVO.CompleteDates, config.PromoID);
        // The comparison is strict: with CompleteCounterResetDays 7, a completion 7 days old keeps
        // its counter and one 8 days old loses it. The old date remains, so later calls set 0
        // again until a new completion moves the date.
        if (completed && (now - *completed).Days() > config.CompleteCounterResetDays) {
            ResetCompleteCounterByID(config.PromoID);
        }
    }
}

// ActivePeriod is in minutes: a start at 10:00 with a period of 90 ends at 11:30. A promo with no
// period, or with no start yet, ends now, which leaves no time remaining.
Engine::DateTime PromoManagerLocal::GetPromoEndDate(const PromoConfig& config) const {
    if (config.ActivePeriod > 0) {
        if (const std::optional<Engine::DateTime> start = PromoSaveLists::ReadDate(_saveVO.StartDates, config.PromoID)) {
            return start->AddMinutes(config.ActivePeriod);
        }
    }
    return Engine::DateTime::Now();
}

std::vector<PromoConfig> PromoManagerLocal::GetAllPromoMainBanners() const { return BannerList(&PromoConfig::MainPromoBanner); }

std::vector<PromoConfig> PromoManagerLocal::GetAllPromoShopBanners() const { return BannerList(&PromoConfig::ShopPromoBanner); }

std::vector<PromoConfig> PromoManagerLocal::BannerList(std::string PromoConfig::*banner) const {
    std::vector<PromoConfig> banners;
    for (const PromoConfig& config : Config().PromoConfigs) {
        // This test must come before the start date lookup below, because checking the conditions
        // can erase a start date whose repeat interval has passed. Such a promo then leaves the
        // banner list until it has a start date again.
        if ((config.*banner).empty() || !IsPromoCanBeShowed(config)) continue;
        if (config.ActivePeriod > 0 && !PromoSaveLists::FindDate(_saveVO.StartDates, config.PromoID)) continue;
        banners.push_back(config);
    }
    // Highest priority first, and the stable sort keeps config order among equals: priorities 5,
    // 9, 5 give 9, then the first 5, then the second.
    std::ranges::stable_sort(banners, std::greater<>(), &PromoConfig::Priority);
    return banners;
}

void PromoManagerLocal::OnApplicationPause(bool paused) {
    const Engine::DateTime now = Engine::DateTime::Now();
    if (paused) {
        _expandTimeOut = now;
        return;
    }
    // IsLoaded comes first so that the config is not read before the manager has loaded. An
    // absence of exactly the configured seconds does not count: at 60, the check needs more than
    // 60.
    if (IsLoaded() && (now - _expandTimeOut).TotalSeconds() > Config().MinSecondsInPauseForExpandPlacement) {
        CheckPromoPlacement(PLACE::Expand);
    }
}

}  // namespace Tintora::Ads
