#pragma once
// The start-up loader. Its direct children are the game's services in load order, inactive in
// the scene, with LoaderWait markers between them; the last child is a marker. When it wakes it
// binds itself, collects the services, marks them as loaded by the loader, binds them by their
// marks, resolves their injected fields (so every dependency is set before any service loads),
// activates the children and then loads them chunk by chunk: a chunk is the run of children up
// to and including the next marker. After the last chunk of the start-up scene it opens the
// main scene. One loader per run: a second one deactivates its object.
//
// Timing, frame by frame: a chunk's services get their Load() in the frame the chunk opens and
// are checked at once, then at the end of each frame, until all are loaded or the marker's limit
// has run out on unscaled time; a chunk emptied in a pass still waits that frame. Children after
// the last marker are loaded without a wait, and only when there are at least two of them.

#include <string>
#include <vector>

#include "core/contracts/IAnalyticsManager.h"
#include "core/services/Service.h"
#include "core/services/ServiceType.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/time/Clock.h"

namespace Tintora::Loading {

// The loader's switches, set in the scene.
struct LoaderSwitches {
    bool nextSceneAutoLoad = true;          // open the main scene after the last chunk
    bool autoLoadWaitsForAdsToEnd = false;  // before that, wait while an ad is showing
    bool sendStepAnalyticEvents = false;    // report each finished chunk to analytics
};

class Loader final : public Engine::Component {
    TINTORA_BINDABLE(Tintora::Loading::Loader)
public:
    explicit Loader(LoaderSwitches switches = {}) : _switches(switches) {}

    void Awake() override;

    // False with the object name of the first service (in subtree order) that is not loaded;
    // once true it stays true without scanning again.
    bool CheckAllServicesLoaded(std::string& notLoadedService);
    // Seconds since the loader woke (whole milliseconds).
    float GetCurrentLoadingTime() const;
    // (finished chunks counted from 1, number of markers), after each chunk.
    Engine::EventSource<int, int>& ChunkLoadedEvent() { return _chunkLoadedEvent; }


private:
    struct Chunk {
        int loadStartCount = 0;
        int alreadyLoadedCount = 0;
        float waitTimeLimit = 0.0f;
        bool waitTimeLimitSetuped = false;
        std::vector<Engine::Ref<Core::Service>> servicesStartLoadingList;
    };

    void FindAllLoadedObjects();
    template <class Step>
    void ForEachChild(Step&& step) const;
    Engine::Routine LoadServices();
    void TrackLoadingStart();
    int CountChunkMarkers() const;
    void OpenChunk(Chunk& chunk);
    void CheckChunkServices(Chunk& chunk);
    void FinishChunk(Chunk& chunk, int& loadedChunksCount, int chunksCount);
    void FinishLoadingInFirstScene();
    // GetCurrentLoadingTime rounded to whole seconds, a half to the even neighbour.
    int LoadingSeconds() const;

    LoaderSwitches _switches;
    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
    Engine::EventSource<int, int> _chunkLoadedEvent;
    Engine::Stopwatch _stopwatch;
    bool _loadingStartTracked = false;
    std::vector<Engine::Ref<Engine::SceneObject>> _loadedObjects;
    std::vector<Engine::Ref<Core::Service>> _allServices;
    bool _allServicesLoaded = false;
};

}  // namespace Tintora::Loading
