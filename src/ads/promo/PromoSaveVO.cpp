/*
 * Searches and edits the saved lists by promo id, scanning from the front, so the first entry of
 * an id is the one read or changed. Date texts pass through Read, both when unreadable entries are
 * dropped at load and on each later lookup, so the two agree on what is readable. Nothing here
 * writes the save to storage; callers do that.
 */
#include "ads/promo/PromoSaveVO.h"

#include <algorithm>

#include "core/dates/DateUtils.h"
#include "engine/Log.h"
#include "engine/io/SafePath.h"

namespace Tintora::Ads {
namespace {

// Strictly the saved form, or one of the other orders older saves wrote; nothing otherwise.
std::optional<Engine::DateTime> Read(std::string_view value) {
    if (value.empty()) return std::nullopt;
    Engine::DateTime result;
    if (!Core::DateUtils::TryParse(value, result)) return std::nullopt;
    return result;
}

}  // namespace

// The pointer leads into the vector itself, so adding or removing counters can invalidate it.
const CounterVO* PromoSaveLists::FindCounter(const PromoSaveVO& save, std::string_view id) {
    const auto found = std::ranges::find(save.CompleteCounters, id, &CounterVO::Key);
    return found == save.CompleteCounters.end() ? nullptr : &*found;
}

CounterVO* PromoSaveLists::FindCounter(PromoSaveVO& save, std::string_view id) {
    const auto found = std::ranges::find(save.CompleteCounters, id, &CounterVO::Key);
    return found == save.CompleteCounters.end() ? nullptr : &*found;
}

int PromoSaveLists::CounterValue(const PromoSaveVO& save, std::string_view id) {
    const CounterVO* counter = FindCounter(save, id);
    // A counter reset to 0 and a missing one look the same to callers; FindCounter tells them
    // apart.
    return counter ? counter->Value : 0;
}

const DateVO* PromoSaveLists::FindDate(const std::vector<DateVO>& dates, std::string_view id) {
    const auto found = std::ranges::find(dates, id, &DateVO::Key);
    return found == dates.end() ? nullptr : &*found;
}

std::optional<Engine::DateTime> PromoSaveLists::ReadDate(const std::vector<DateVO>& dates, std::string_view id) {
    const DateVO* entry = FindDate(dates, id);
    return entry ? Read(entry->Value) : std::nullopt;
}

// Overwriting an existing entry in place keeps the list at one entry per id.
void PromoSaveLists::SetDate(std::vector<DateVO>& dates, std::string_view id, const Engine::DateTime& time) {
    const auto found = std::ranges::find(dates, id, &DateVO::Key);
    if (found != dates.end()) {
        found->Value = Core::DateUtils::ToText(time);
    } else {
        dates.push_back({std::string(id), Core::DateUtils::ToText(time)});
    }
}

void PromoSaveLists::EraseDate(std::vector<DateVO>& dates, std::string_view id) {
    const auto found = std::ranges::find(dates, id, &DateVO::Key);
    // An id without an entry is left as it is, so callers need not check first.
    if (found != dates.end()) dates.erase(found);
}

void PromoSaveLists::DropUnreadableDates(std::vector<DateVO>& dates, std::string_view listName) {
    std::erase_if(dates, [listName](const DateVO& entry) {
        // Read gives nothing for an empty text too, so entries with an empty date are dropped as
        // well.
        if (Read(entry.Value)) return false;
        Engine::Log::Error("PromoManager: the saved " + std::string(listName) + " of the promo " + entry.Key + " ('" +
                           Engine::SafePath::Printable(entry.Value) + "') can't be read; it counts as absent");
        return true;
    });
}

}  // namespace Tintora::Ads
