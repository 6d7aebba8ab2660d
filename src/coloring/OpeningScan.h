#pragma once
// The reading of a picture's pixels that its opening needs, done on a worker thread so that no
// frame waits for it: the segment key map of a key texture that came without one
// (SegmentKeyMap::FromImage), the segment boxes of the key (FillRenderer::FindSegmentBounds) and,
// when a saved picture is to be restored, the tally of its texels against the key
// (TallySavedTexels). Each reads every texel of images up to 4096 x 4096, milliseconds of work.
//
// The scan holds the picture, the map and the textures while it runs; their pixels and the
// picture's meta must stay unchanged until the scan is taken or dropped, which both wait for the
// worker when it has not finished (so the caller drops it before it unloads or re-inits the
// picture).

#include <memory>
#include <optional>
#include <vector>

#include "coloring/Pattern.h"
#include "coloring/SavedProgressCheck.h"
#include "coloring/SegmentKeyMap.h"
#include "engine/Rect.h"
#include "engine/render/Texture2D.h"

namespace Engine {
class WorkerQueue;
}

namespace Tintora::Coloring {

class OpeningScan final {
public:
    struct Result {
        // By flat index; empty when the boxes were not asked for.
        std::vector<Engine::RectInt> bounds;
        bool hasBounds = false;
        // The saved picture that was read, and what it holds; null and empty when none was given.
        std::shared_ptr<const Engine::Texture2D> saved;
        SavedTexelTally savedTexels;
        // The map made of the pixels of the key texture `keysOf`; both null when a map was given.
        std::shared_ptr<const SegmentKeyMap> keys;
        std::shared_ptr<const Engine::Texture2D> keysOf;
    };

    OpeningScan() = default;
    ~OpeningScan();
    OpeningScan(const OpeningScan&) = delete;
    OpeningScan& operator=(const OpeningScan&) = delete;

    // Starts the scan on the worker (dropping one under way first) with the picture's segment key
    // map, or without one (null) the map made of the key texture's pixels: the boxes of the key
    // when `bounds`, the tally of `saved` when it is not null. The worker must outlive the scan.
    void Start(Engine::WorkerQueue& worker, std::shared_ptr<const Pattern> pattern, std::shared_ptr<const SegmentKeyMap> keys,
               std::shared_ptr<const Engine::Texture2D> key, bool bounds, std::shared_ptr<const Engine::Texture2D> saved);
    // Started and not yet taken or dropped.
    bool IsPending() const { return _state != nullptr; }
    // Pending and finished: Take returns at once.
    bool IsDone() const;
    // What the scan found, waiting for the worker when it has not finished; the scan ends. Empty
    // when none is pending.
    Result Take();
    // Waits for a scan under way and forgets it.
    void Drop();

private:
    struct State;
    std::shared_ptr<State> _state;
    Engine::WorkerQueue* _worker = nullptr;
};

}  // namespace Tintora::Coloring
