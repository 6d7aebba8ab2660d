#pragma once
// How often each campaign variant was run, by variant id, in the file CountsFileName of the
// execution-counts folder (StoreFolders::ExecutionCountsFolder), which is made when missing.
// Nothing in this build runs a campaign: only construction and Clear() ever run.

#include <cstdint>

#include "analytics/events/SimpleDataStore.h"
#include "engine/io/FileResult.h"

namespace Tintora::TintoraDL {

class ExecutionCountManager final {
public:
    static constexpr const char* CountsFileName = "counts";

    ExecutionCountManager();

    int64_t GetExecutionCount(int64_t variantId) const { return _counts.GetOrDefault(variantId, 0); }
    Engine::FileResult incrementExecutionCount(int64_t variantId) {
        return _counts.Put(variantId, GetExecutionCount(variantId) + 1);
    }
    Engine::FileResult Clear() { return _counts.Clear(); }

    const SimpleDataStore& Counts() const { return _counts; }

private:
    SimpleDataStore _counts;
};

}  // namespace Tintora::TintoraDL
