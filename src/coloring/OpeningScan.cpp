#include "coloring/OpeningScan.h"

#include <atomic>
#include <utility>

#include "coloring/FillRenderer.h"
#include "engine/tasks/WorkerQueue.h"

namespace Tintora::Coloring {

// Shared with the worker's job: written there, read on the main thread once `done` is set (or
// the worker has been waited for).
struct OpeningScan::State {
    std::atomic<bool> done{false};
    Result result;
};

OpeningScan::~OpeningScan() { Drop(); }

void OpeningScan::Start(Engine::WorkerQueue& worker, std::shared_ptr<const Pattern> pattern,
                        std::shared_ptr<const SegmentKeyMap> keys, std::shared_ptr<const Engine::Texture2D> key, bool bounds,
                        std::shared_ptr<const Engine::Texture2D> saved) {
    Drop();
    auto state = std::make_shared<State>();
    state->result.saved = std::move(saved);
    // The textures are taken here: the picture's list of them may change meanwhile.
    const bool posted = worker.Post([state, pattern = std::move(pattern), keys = std::move(keys), key = std::move(key), bounds] {
        Result& result = state->result;
        if (!keys) {
            result.keys = std::make_shared<const SegmentKeyMap>(SegmentKeyMap::FromImage(key->Rows()));
            result.keysOf = key;
        }
        const SegmentKeyMap& map = keys ? *keys : *result.keys;
        if (bounds) {
            result.bounds = FillRenderer::FindSegmentBounds(map, pattern->MetaData());
            result.hasBounds = true;
        }
        if (result.saved) result.savedTexels = TallySavedTexels(map, result.saved->Rows(), pattern->MetaData());
        state->done.store(true, std::memory_order_release);
    });
    if (!posted) return;  // logged by the worker; the caller reads the pixels itself
    _state = std::move(state);
    _worker = &worker;
}

bool OpeningScan::IsDone() const { return _state && _state->done.load(std::memory_order_acquire); }

OpeningScan::Result OpeningScan::Take() {
    if (!_state) return {};
    if (!IsDone()) _worker->WaitUntilIdle();
    Result result = std::move(_state->result);
    _state.reset();
    _worker = nullptr;
    return result;
}

void OpeningScan::Drop() {
    if (!_state) return;
    if (!IsDone()) _worker->WaitUntilIdle();
    _state.reset();
    _worker = nullptr;
}

}  // namespace Tintora::Coloring
