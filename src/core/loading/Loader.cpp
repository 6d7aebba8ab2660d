/*
 * Brings up the services that sit on the loader's child objects, in child order and in chunks
 * closed by LoaderWait markers. Awake collects the children and runs mark, bind, resolve and
 * activate over them, each step complete before the next, then starts the LoadServices routine.
 * That routine opens a chunk, polls a marked one once a frame until its services are loaded or its
 * time limit runs out, and reports progress. In the startup scene it also sends loading analytics
 * and can start loading the main scene.
 */
#include "core/loading/Loader.h"

#include <cmath>

#include "core/contracts/IAdsManager.h"
#include "core/loading/LoaderWait.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/RunContext.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"

namespace Tintora::Loading {
namespace {

struct LoaderRunState {
    bool loaderInstantiated = false;
};

LoaderRunState& RunState() { return Engine::RunContext::Current().State<LoaderRunState>(); }

Engine::SceneObject& RootOf(Engine::SceneObject& object) {
    Engine::SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    return *root;
}

// Returned as Refs because a service may be destroyed while the routine is waiting; callers test
// each one before use.
std::vector<Engine::Ref<Core::Service>> ServicesOf(const Engine::SceneObject& object) {
    std::vector<Engine::Ref<Core::Service>> services;
    for (Core::Service* service : object.GetComponents<Core::Service>()) services.emplace_back(service);
    return services;
}

}  // namespace


void Loader::Awake() {
    // A later loader in the same run switches itself off before it binds anything, so the first
    // one stays the bound Loader.
    if (RunState().loaderInstantiated) {
        GameObject().SetActive(false);
        return;
    }
    Core::ServiceLocator::Bind<Loader>(this);
    Engine::Log::Info("Loader: Awake and self binded", this);
    RunState().loaderInstantiated = true;
    // DontDestroyOnLoad keeps roots only: the loader stands under the entry object.
    Engine::DontDestroyOnLoad(RootOf(GameObject()));
    _stopwatch = Engine::Stopwatch(OwnerLoop().FrameTime().Clock());
    _stopwatch.Start();

    Engine::Log::Info("Loader: Find all loaded objects", this);
    FindAllLoadedObjects();

    Engine::Log::Info("Loader: Mark all services as loaded by loader", this);
    ForEachChild([](Engine::SceneObject& child) {
        for (const auto& service : ServicesOf(child)) {
            if (service) service->MarkAsLoadedByLoader();
        }
    });

    const bool editorRun = Engine::Log::IsEditorRun();
    Engine::Log::Info("Loader: Bind all services", this);
    ForEachChild([this, editorRun](Engine::SceneObject& child) {
        if (editorRun) Engine::Log::Info("Loader: Bind all from object " + child.Name(), this);
        Core::ServiceLocator::BindServicesFromObject(child);
    });

    // Binding has finished for all children before resolving starts, so a service can be resolved
    // against one on a later child.
    Engine::Log::Info("Loader: Resolve all services", this);
    ForEachChild([this, editorRun](Engine::SceneObject& child) {
        if (editorRun) Engine::Log::Info("Loader: Resolve all in object " + child.Name(), this);
        Core::ServiceLocator::ResolveServicesInObject(child, false);
    });

    Engine::Log::Info("Loader: Activate all objects", this);
    ForEachChild([](Engine::SceneObject& child) { child.SetActive(true); });

    StartRoutine(LoadServices());
}

void Loader::FindAllLoadedObjects() {
    const Engine::SceneObject& self = GameObject();
    _loadedObjects.clear();
    // Direct children only, and their order is the load order; the services below are gathered
    // from the whole subtree.
    for (size_t i = 0; i < self.ChildCount(); ++i) _loadedObjects.emplace_back(self.Child(i));
    _allServices.clear();
    for (Core::Service* service : self.GetComponentsInChildren<Core::Service>(true)) _allServices.emplace_back(service);
}

template <class Step>
void Loader::ForEachChild(Step&& step) const {
    for (const auto& child : _loadedObjects) {
        if (Engine::SceneObject* object = child.Get()) step(*object);
    }
}

bool Loader::CheckAllServicesLoaded(std::string& notLoadedService) {
    notLoadedService.clear();
    // Once all have loaded the answer is kept, so later calls skip the scan. Before that, a call
    // stops at the first service still loading and names its object.
    if (_allServicesLoaded) return true;
    for (const auto& ref : _allServices) {
        // A destroyed service can never report loaded; it holds nothing up.
        const Core::Service* service = ref.Get();
        if (service && !service->IsLoaded()) {
            notLoadedService = service->GameObject().Name();
            return false;
        }
    }
    _allServicesLoaded = true;
    return true;
}

float Loader::GetCurrentLoadingTime() const { return static_cast<float>(_stopwatch.ElapsedMilliseconds()) / 1000.0f; }

int Loader::LoadingSeconds() const {
    // nearbyint rounds in the current mode, which is to nearest with ties to even.
    return static_cast<int>(std::nearbyint(GetCurrentLoadingTime()));
}

Engine::Routine Loader::LoadServices() {
    Engine::Log::Info("Loader: LoadServices", this);
    Chunk chunk;
    const bool firstSceneLoad =
        OwnerLoop().Scenes().ActiveScene().BuildIndex() == Engine::SceneManager::StartupSceneIndex;
    if (firstSceneLoad) TrackLoadingStart();
    const int chunksCount = CountChunkMarkers();
    int loadedChunksCount = 0;
    const int childCount = static_cast<int>(_loadedObjects.size());

    while (chunk.alreadyLoadedCount < childCount - 1) {
        OpenChunk(chunk);
        // Only a chunk closed by a marker is waited for. One that ran to the end of the children
        // has waitTimeLimitSetuped false and goes straight to FinishChunk. CheckChunkServices ends
        // the wait by emptying the list or by clearing the flag.
        while (chunk.waitTimeLimitSetuped && !chunk.servicesStartLoadingList.empty()) {
            CheckChunkServices(chunk);
            co_await Engine::WaitForEndOfFrame{};
        }
        FinishChunk(chunk, loadedChunksCount, chunksCount);
        co_await Engine::WaitForEndOfFrame{};
    }

    if (firstSceneLoad) {
        if (_switches.nextSceneAutoLoad) {
            const Engine::Ref<Ads::IAdsManager> ads = Core::ServiceLocator::Get<Ads::IAdsManager>();
            // `ads` is tested again each frame, as the manager may be destroyed while the routine
            // is suspended.
            if (ads && _switches.autoLoadWaitsForAdsToEnd) {
                while (ads && ads->IsAdsShowedNow()) co_await Engine::WaitForEndOfFrame{};
            }
            Engine::Log::Info("Loader load next scene", this);
            OwnerLoop().Scenes().LoadSceneAsync(Engine::SceneManager::MainSceneIndex);
        }
        FinishLoadingInFirstScene();
    }
    Engine::Log::Info(Engine::Format("Loader loading completed in {0} sec", GetCurrentLoadingTime()), this);
    co_await Engine::WaitForNextFrame{};
}

void Loader::TrackLoadingStart() {
    // FinishChunk and FinishLoadingInFirstScene use the manager found here and send nothing while
    // it is null. The flag keeps a repeated call from sending LoadingStart again.
    _analyticsManager = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true);
    if (!_analyticsManager || _loadingStartTracked) return;
    _analyticsManager->LoadingStart();
    _loadingStartTracked = true;
}

int Loader::CountChunkMarkers() const {
    int markers = 0;
    ForEachChild([&markers](const Engine::SceneObject& child) {
        if (child.GetComponent<LoaderWait>()) ++markers;
    });
    return markers;
}

void Loader::OpenChunk(Chunk& chunk) {
    chunk.waitTimeLimit = 0.0f;
    chunk.waitTimeLimitSetuped = false;
    chunk.servicesStartLoadingList.clear();
    const int childCount = static_cast<int>(_loadedObjects.size());
    // loadStartCount is not reset, so each call goes on where the last one stopped. With children
    // A, B, marker, C, D the first call starts A and B and leaves the count at 3; the second
    // starts C and D and finds no marker.
    while (chunk.loadStartCount < childCount) {
        const int index = chunk.loadStartCount++;
        Engine::SceneObject* child = _loadedObjects[static_cast<size_t>(index)].Get();
        if (!child) {
            Engine::Log::Info(Engine::Format("Skip loadedObjects[{0}]", index), this);
            continue;
        }
        if (const LoaderWait* marker = child->GetComponent<LoaderWait>()) {
            chunk.waitTimeLimitSetuped = true;
            chunk.waitTimeLimit = marker->GetTimelimit();
            return;
        }
        for (const auto& ref : ServicesOf(*child)) {
            Core::Service* service = ref.Get();
            if (!service) continue;
            Engine::Log::Info("Loader object " + service->GameObject().Name() + " load started", this);
            service->Load();
            chunk.servicesStartLoadingList.push_back(ref);
        }
    }
}

void Loader::CheckChunkServices(Chunk& chunk) {
    auto& waiting = chunk.servicesStartLoadingList;
    // Runs backwards so that erasing an entry doesn't shift those still to be visited.
    for (size_t i = waiting.size(); i-- > 0;) {
        const Core::Service* service = waiting[i].Get();
        if (service && !service->IsLoaded()) continue;
        // A destroyed service can never report loaded: it is no longer waited for.
        if (service) {
            Engine::Log::Info(Engine::Format("Loader object {0} load completed {1}", service->GameObject().Name(),
                                             GetCurrentLoadingTime()),
                              this);
        }
        waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // A marker limit of 0 or less means no limit: the flag stays set and the wait lasts until the
    // list is empty.
    if (!chunk.waitTimeLimitSetuped || chunk.waitTimeLimit <= 0.0f) return;
    // Unscaled frame time, so a changed time scale doesn't stretch the limit. With 1.0 s and
    // frames of 0.4 s the third check goes to -0.2 and clears the flag; services still loading are
    // not stopped here.
    chunk.waitTimeLimit -= static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime());
    if (chunk.waitTimeLimit <= 0.0f) {
        chunk.waitTimeLimitSetuped = false;
        Engine::Log::Warning("Loader wait limit, go to next chunk without wait loading completed!", this);
    }
}

void Loader::FinishChunk(Chunk& chunk, int& loadedChunksCount, int chunksCount) {
    // The step is sent before the count goes up: with three markers, the first chunk sends step 0
    // and then raises the event with (1, 3).
    if (_switches.sendStepAnalyticEvents && _analyticsManager) {
        _analyticsManager->LoadingStep(loadedChunksCount, LoadingSeconds());
    }
    chunk.alreadyLoadedCount = chunk.loadStartCount;
    ++loadedChunksCount;
    Engine::Log::Info(Engine::Format("Loader next chunk loaded {0}", GetCurrentLoadingTime()), this);
    _chunkLoadedEvent.Raise(loadedChunksCount, chunksCount);
}

void Loader::FinishLoadingInFirstScene() {
    Engine::Log::Info("Loader track analytics about loading", this);
    _stopwatch.Stop();
    if (_analyticsManager) _analyticsManager->LoadingEnd(LoadingSeconds());
}

}  // namespace Tintora::Loading
