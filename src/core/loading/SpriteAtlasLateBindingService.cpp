/*
 * Answers the engine's requests for sprite atlases by name. Load subscribes to the requests; each
 * one stores its callback, looks up the address in the config and starts a routine that loads the
 * atlas and hands it to the stored callback. Loaded atlases are recorded by name for the unload
 * methods, while the callbacks outlive an unload, so TryPreloadAtlases can load the same names
 * again.
 */
#include "core/loading/SpriteAtlasLateBindingService.h"

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/render/SpriteAtlas.h"

namespace Tintora::Core {
namespace {

constexpr std::string_view LogPrefix = "[SpriteAtlasLateBindingService] ";

}  // namespace

// Returns a pointer into the config's own list, valid only while that list is unchanged. The first
// entry wins when a name occurs twice; an unknown name gives null.
const std::string* SpriteAtlasLateBindingConfig::FindSpriteAtlasReference(const std::string& atlasName) const {
    for (const AtlasReferenceData& data : _atlasesToBind) {
        if (data.AtlasName == atlasName) return &data.excludeFromBuildAtlas;
    }
    return nullptr;
}

void SpriteAtlasLateBindingService::Load() {
    ServiceWithConfig::Load();
    // Drops the subscriptions of an earlier Load before _atlases is set anew, so a repeated Load
    // doesn't answer each request twice. On the first Load _atlases is null and nothing happens.
    StopListening();
    _registerCallbacks.clear();
    _loadedAtlases.clear();
    Engine::Loop* loop = Engine::Loop::Current();
    if (!loop) {
        Engine::Log::Error(std::string(LogPrefix) + "no running loop: atlas requests go unanswered");
        return;
    }
    _atlases = &loop->Atlases();
    _requestedSubscription = _atlases->AtlasRequested().Subscribe(
        [this](const std::string& atlasName, const Engine::AtlasBinder& callback) {
            OnAtlasRequested(atlasName, callback);
        });
    _registeredSubscription =
        _atlases->AtlasRegistered().Subscribe([this](const Engine::SpriteAtlas& atlas) { OnAtlasRegistered(atlas); });
}

void SpriteAtlasLateBindingService::StopListening() {
    if (!_atlases) return;
    _atlases->AtlasRequested().Unsubscribe(_requestedSubscription);
    _atlases->AtlasRegistered().Unsubscribe(_registeredSubscription);
    _atlases = nullptr;
}

void SpriteAtlasLateBindingService::OnAtlasRequested(const std::string& atlasName, const Engine::AtlasBinder& callback) {
    // Stored before the early returns below, so that a load already running finds it when it
    // finishes. An existing entry is kept: the first callback for a name stays in use.
    _registerCallbacks.try_emplace(atlasName, callback);
    const std::string* address = Config().FindSpriteAtlasReference(atlasName);
    if (!address) {
        Engine::Log::Error(std::string(LogPrefix) + "Binding atlas: " + atlasName + " not found!");
        return;
    }
    Engine::SpriteAtlasReference& reference = ReferenceAt(*address);
    if (reference.IsLoaded() || reference.IsLoading()) return;
    StartRoutine(LoadAtlas(&reference));
}

void SpriteAtlasLateBindingService::OnAtlasRegistered(const Engine::SpriteAtlas& atlas) const {
    Engine::Log::Info(std::string(LogPrefix) + "SpriteAtlas: " + atlas.Name() + " register complete!");
}

// Creates the reference on first use and returns the same one afterwards, so names that share an
// address share one load. Routines and _loadedAtlases hold pointers to these entries, so an entry
// must not be erased or moved while they are in use.
Engine::SpriteAtlasReference& SpriteAtlasLateBindingService::ReferenceAt(const std::string& address) {
    return _references.try_emplace(address, address).first->second;
}

Engine::Routine SpriteAtlasLateBindingService::LoadAtlas(Engine::SpriteAtlasReference* reference) {
    // Tested again here because a reference queued by LoadAtlasesInTurn may have been loaded by a
    // request before its turn came.
    if (!_atlases || reference->IsLoaded() || reference->IsLoading()) co_return;
    const Engine::AtlasLoadOperation operation = reference->LoadAsync(*_atlases);
    while (!operation.IsDone()) co_await Engine::WaitForNextFrame{};
    if (!operation.Succeeded()) co_return;  // the next request for the name tries again
    const std::shared_ptr<Engine::SpriteAtlas>& atlas = operation.Result();
    // The key is the loaded atlas's own name, so the config's AtlasName has to match it for the
    // callback to be found. Without a callback the atlas is still recorded as loaded.
    const auto callback = _registerCallbacks.find(atlas->Name());
    if (callback != _registerCallbacks.end()) callback->second(atlas);
    _loadedAtlases[atlas->Name()] = reference;
}

// Takes the list by value because the routine runs on after TryPreloadAtlases has returned.
// Awaiting each load before starting the next keeps it to one at a time.
Engine::Routine SpriteAtlasLateBindingService::LoadAtlasesInTurn(std::vector<Engine::SpriteAtlasReference*> references) {
    for (Engine::SpriteAtlasReference* reference : references) {
        Engine::Routine load = LoadAtlas(reference);
        co_await std::move(load);
    }
}

// True means that loading has started, not that it has finished. Of three names, one loaded, one
// requested earlier but not loaded and one never requested, only the second is queued, and only if
// the config has its address.
bool SpriteAtlasLateBindingService::TryPreloadAtlases(const std::vector<std::string>& atlasNames) {
    std::vector<Engine::SpriteAtlasReference*> references;
    for (const std::string& name : atlasNames) {
        if (_loadedAtlases.contains(name) || !_registerCallbacks.contains(name)) continue;
        const std::string* address = Config().FindSpriteAtlasReference(name);
        if (address) references.push_back(&ReferenceAt(*address));
    }
    if (references.empty()) return false;
    StartRoutine(LoadAtlasesInTurn(std::move(references)));
    return true;
}

bool SpriteAtlasLateBindingService::IsAtlasLoaded(const std::vector<std::string>& atlasNames) const {
    if (_loadedAtlases.empty()) return true;
    for (const std::string& name : atlasNames) {
        if (!_loadedAtlases.contains(name)) return false;
    }
    return true;
}

// The engine forgets the atlas too, so its sprites ask for it again and it loads anew.
void SpriteAtlasLateBindingService::Release(const std::string& atlasName, Engine::SpriteAtlasReference& reference) {
    reference.Release();
    if (_atlases) _atlases->Unbind(atlasName);
}

void SpriteAtlasLateBindingService::UnloadLoadedAtlases() {
    for (auto& [name, reference] : _loadedAtlases) {
        if (reference->IsLoaded()) Release(name, *reference);
    }
    // Cleared after the loop, since Release works with the names and references held in this map.
    _loadedAtlases.clear();
}

void SpriteAtlasLateBindingService::UnloadLoadedAtlases(const std::vector<std::string>& atlasNames) {
    for (const std::string& name : atlasNames) {
        const auto found = _loadedAtlases.find(name);
        if (found == _loadedAtlases.end()) continue;
        if (found->second->IsLoaded()) {
            Release(name, *found->second);
            Engine::Log::Info(std::string(LogPrefix) + "SpriteAtlas: " + name + " unload complete!(Need load again)");
        }
        // Erased even when the reference was no longer loaded. A name listed twice is therefore
        // skipped the second time.
        _loadedAtlases.erase(found);
    }
}

}  // namespace Tintora::Core
