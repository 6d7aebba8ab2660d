#include "engine/AnalyticsSessionInfo.h"

#include "engine/Random.h"
#include "engine/RunContext.h"

namespace Engine {
namespace {

struct AnalyticsSessionRunState {
    int64_t sessionId = 0;
};

// 62 random bits with the lowest set: positive and never 0, which stands for "not drawn yet".
int64_t DrawSessionId() {
    Random entropy;
    const uint64_t high = entropy.NextUInt32() & 0x3FFFFFFFu;
    const uint64_t low = entropy.NextUInt32() | 1u;
    return static_cast<int64_t>((high << 32) | low);
}

}  // namespace

int64_t AnalyticsSessionInfo::SessionId() {
    AnalyticsSessionRunState& state = RunContext::Current().State<AnalyticsSessionRunState>();
    if (state.sessionId == 0) state.sessionId = DrawSessionId();
    return state.sessionId;
}

}  // namespace Engine
