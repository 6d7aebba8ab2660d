#pragma once
// What the promo manager remembers across runs, in the save object "promo": the install moment
// and, per promo id, how often it was completed, when its current start began and when it was
// last completed. Each list holds one entry per id; lookups take the first entry of the id.
// Timestamps are "dd/MM/yyyy HH:mm:ss" in local time (Core::DateUtils).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/Record.h"
#include "engine/time/DateTime.h"

namespace Tintora::Ads {

struct CounterVO {
    std::string Key;
    int Value = 0;
    TINTORA_RECORD(CounterVO, Key, Value)
};

struct DateVO {
    std::string Key;
    std::string Value;
    TINTORA_RECORD(DateVO, Key, Value)
};

struct PromoSaveVO {
    static constexpr const char* SaveId = "promo";

    // The install moment as the decimal tick count of its local time.
    std::string InstallDate;
    std::vector<CounterVO> CompleteCounters;
    std::vector<DateVO> StartDates;
    std::vector<DateVO> CompleteDates;
    TINTORA_RECORD(PromoSaveVO, InstallDate, CompleteCounters, StartDates, CompleteDates)
};

// Lookups and changes of the saved lists by promo id.
class PromoSaveLists final {
public:
    PromoSaveLists() = delete;

    static const CounterVO* FindCounter(const PromoSaveVO& save, std::string_view id);
    static CounterVO* FindCounter(PromoSaveVO& save, std::string_view id);
    // The counter's value; 0 without one.
    static int CounterValue(const PromoSaveVO& save, std::string_view id);
    static const DateVO* FindDate(const std::vector<DateVO>& dates, std::string_view id);
    // The date of the id's entry; none without one. Entries that can't be read were dropped at
    // load (DropUnreadableDates), so a present entry reads.
    static std::optional<Engine::DateTime> ReadDate(const std::vector<DateVO>& dates, std::string_view id);
    // Sets the id's entry to the time, or appends one.
    static void SetDate(std::vector<DateVO>& dates, std::string_view id, const Engine::DateTime& time);
    static void EraseDate(std::vector<DateVO>& dates, std::string_view id);
    // Drops every entry whose timestamp does not read, with an error naming the list and the id:
    // such an entry counts as absent.
    static void DropUnreadableDates(std::vector<DateVO>& dates, std::string_view listName);
};

}  // namespace Tintora::Ads
