/*
 * Downloads the override text of each listed variable and serves it by name until it is taken or
 * cleared. LoadAllDevConfigs starts one LoadOne task per list entry; each ends in FinishOne, and
 * the last one settles the status through EndLoad, which raises the event. They all work on the
 * shared State and not on the manager.
 */
#include "core/remote/DevelopmentRemoteConfigManager.h"

#include <map>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/io/Resources.h"
#include "engine/tasks/Cancellation.h"

namespace Tintora::Core {

// Shared with the running downloads, which may end after the manager is gone.
struct DevelopmentRemoteConfigManager::State {
    DevelopmentRemoteConfigSettings settings;
    DevRemoteConfigLoadStatus status = DevRemoteConfigLoadStatus::None;
    // Downloads of the current load that have ended, with or without a text; the load is over when
    // this equals the number of listed variables.
    int loadCount = 0;
    std::map<std::string, std::string, std::less<>> configs;
    // Variables downloaded in the current load: a takeOnce override read before the load ends
    // still counts as loaded.
    std::set<std::string, std::less<>> loaded;
    Engine::EventSource<DevRemoteConfigLoadStatus> onLoadComplete;
};

DevelopmentRemoteConfigManager::DevelopmentRemoteConfigManager(DevelopmentRemoteConfigSettings settings)
    : _state(std::make_shared<State>()) {
    _state->settings = std::move(settings);
}

std::shared_ptr<DevelopmentRemoteConfigManager> DevelopmentRemoteConfigManager::FromAsset(std::string_view path) {
    const std::shared_ptr<const nlohmann::json> json = Engine::Resources::LoadJson(path);
    if (!json) return nullptr;
    DevelopmentRemoteConfigSettings settings;
    const Engine::RecordResult read = Engine::Records::OverlayFromJson(settings, *json);
    if (!read) {
        Engine::Log::Error("DevRemoteConfig: the asset " + std::string(path) + " is not readable: " + read.error);
        return nullptr;
    }
    return std::make_shared<DevelopmentRemoteConfigManager>(std::move(settings));
}

Engine::EventSource<DevRemoteConfigLoadStatus>& DevelopmentRemoteConfigManager::OnLoadComplete() {
    return _state->onLoadComplete;
}

DevRemoteConfigLoadStatus DevelopmentRemoteConfigManager::Status() const { return _state->status; }

void DevelopmentRemoteConfigManager::LoadAllDevConfigs() {
    State& state = *_state;
    // A second start would reset the count and the texts while the running downloads still add to
    // them, and the load would end at the wrong moment.
    if (state.status == DevRemoteConfigLoadStatus::Loading) return;
    state.loadCount = 0;
    Files::IFilesLoader* files = ServiceLocator::Get<Files::IFilesLoader>(true);
    if (!files) {
        Engine::Log::Error("<color='red'>DevRemoteConfig: FileLoader service not found!</color>");
        EndLoad(state, DevRemoteConfigLoadStatus::Failed);
        return;
    }
    if (state.settings._url.empty()) {
        Engine::Log::Error("DevRemoteConfig: no address for the override files");
        EndLoad(state, DevRemoteConfigLoadStatus::Failed);
        return;
    }
    // With an empty list no download would call FinishOne, and the status would stay at Loading.
    // Returning here keeps the former status and raises no event.
    if (state.settings._removeVars.empty()) return;
    // Dropped only once the load can really start, so a load refused above keeps the texts of the
    // one before.
    state.configs.clear();
    state.loaded.clear();
    // Set before the first download starts: should the tasks end at once, the last one settles the
    // status inside the loop, and that result must stay.
    state.status = DevRemoteConfigLoadStatus::Loading;
    for (const ConfigVar& var : state.settings._removeVars) {
        const std::string url = state.settings._url + "/" + var.configVar + ".json";
        Engine::Task<std::optional<Files::FileBytes>> download =
            files->GetFileFromUrl(url, std::string(), std::make_shared<Engine::CancellationTokenSource>(), {}, {});
        LoadOne(_state, var.configVar, std::move(download)).Forget();
    }
}

Engine::Task<void> DevelopmentRemoteConfigManager::LoadOne(std::shared_ptr<State> state, std::string key,
                                                           Engine::Task<std::optional<Files::FileBytes>> download) {
    std::optional<Files::FileBytes> bytes;
    // A download that throws is treated like one without bytes. If the exception left this task,
    // FinishOne would be skipped and the load would never end.
    try {
        bytes = co_await download;
    } catch (const std::exception& exception) {
        Engine::Log::Exception(exception);
    }
    const std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    // An empty file counts as not loaded, the same as a failed download.
    if (!text.empty()) {
        state->configs[key] = text;
        state->loaded.insert(key);
        Engine::Log::Info("DevRemoteConfig: " + key + " loaded " + text + " ");
    } else {
        Engine::Log::Warning("<color='red'>DevRemoteConfig: " + key + " not loaded!</color>");
    }
    FinishOne(*state);
}

void DevelopmentRemoteConfigManager::FinishOne(State& state) {
    ++state.loadCount;
    // With three entries the first two downloads return here and the third goes on. A name listed
    // twice is downloaded and counted twice, which matches the list's size.
    if (state.loadCount != static_cast<int>(state.settings._removeVars.size())) return;
    bool allLoaded = true;
    // One variable without a text makes the whole load Failed, yet the texts that did arrive can
    // still be read.
    for (const ConfigVar& var : state.settings._removeVars) allLoaded = allLoaded && state.loaded.contains(var.configVar);
    EndLoad(state, allLoaded ? DevRemoteConfigLoadStatus::Complete : DevRemoteConfigLoadStatus::Failed);
}

void DevelopmentRemoteConfigManager::EndLoad(State& state, DevRemoteConfigLoadStatus status) {
    // Set before the event, so a listener that reads Status() sees the result and one that starts
    // a new load is not turned away as Loading.
    state.status = status;
    state.onLoadComplete.Raise(status);
}

std::optional<std::string> DevelopmentRemoteConfigManager::GetValue(std::string_view remoteVarId) {
    State& state = *_state;
    const auto found = state.configs.find(remoteVarId);
    if (found == state.configs.end()) return std::nullopt;
    // Copied first, because the erase below destroys the text that found points to.
    std::string value = found->second;
    for (const ConfigVar& var : state.settings._removeVars) {
        if (var.configVar != remoteVarId) continue;
        if (var.takeOnce) state.configs.erase(found);
        // The first entry with this name decides; the takeOnce of a later duplicate is not looked
        // at.
        break;
    }
    return value;
}

// The loaded set stays as it is, so clearing during a load does not turn its result into Failed.
// Downloads that end afterwards still add their texts.
void DevelopmentRemoteConfigManager::ClearConfigs() { _state->configs.clear(); }

}  // namespace Tintora::Core
