/*
 * Keeps one event source per ad format in the current run's state, indexed by the format's enum
 * value.
 */
#include "core/contracts/AdRevenueEvents.h"

#include <array>

#include "engine/RunContext.h"

namespace Tintora::Ads {
namespace {

// Must cover every AdRevenueFormat member, or at() throws for the new one.
constexpr size_t FormatCount = 3;

struct AdRevenueEventsState {
    std::array<Engine::EventSource<const AdRevenuePaid&>, FormatCount> paid;
};

}  // namespace

Engine::EventSource<const AdRevenuePaid&>& AdRevenuePaidEvent(AdRevenueFormat format) {
    return Engine::RunContext::Current().State<AdRevenueEventsState>().paid.at(static_cast<size_t>(format));
}

}  // namespace Tintora::Ads
