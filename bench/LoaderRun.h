#pragma once
// A run of the game for a benchmark: a loop on a stepped clock whose loader holds the services a
// benchmark adds (inactive until the loader starts them), over a persistent folder of its own
// that is removed with the run, with the shipped assets and the save storages. Frame() runs one
// frame of 1/60 s; StartLoading() runs the loader's first frames.

#include <filesystem>
#include <string>

#include "core/loading/Loader.h"
#include "core/loading/LoaderWait.h"
#include "core/save/SaveStoragePrefabs.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/RunContext.h"
#include "engine/SceneObject.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Resources.h"
#include "engine/time/Clock.h"

namespace BenchSupport {

class LoaderRun {
    // First, so that it is made before and destroyed after everything of the run.
    Engine::RunContext _run;

public:
    static constexpr double FrameSeconds = 1.0 / 60.0;
    static constexpr int LoadFrames = 10;

    explicit LoaderRun(const std::string& folderName)
        : _folder(std::filesystem::temp_directory_path() / folderName) {
        Engine::Log::SetStderrEnabled(false);
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
        Engine::PersistentFolder::Set(_folder);
        Engine::Resources::SetRoot(TINTORA_SOURCE_DIR "/assets");
        Tintora::Core::RegisterSaveStoragePrefabs(_loop.PrefabRegistry());
        _loader = &_loop.Scenes().ActiveScene().CreateObject("Loader");
    }
    ~LoaderRun() {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    LoaderRun(const LoaderRun&) = delete;
    LoaderRun& operator=(const LoaderRun&) = delete;

    // The next child of the loader, with the service on it.
    template <class TComponent>
    TComponent& AddChild(const char* name) {
        Engine::SceneObject& object = _loader->CreateChild(name);
        object.SetActive(false);
        return object.AddComponent<TComponent>();
    }
    // The last wait marker and the loader, and its first frames.
    void StartLoading() {
        AddChild<Tintora::Loading::LoaderWait>("Wait");
        _loader->AddComponent<Tintora::Loading::Loader>();
        for (int i = 0; i < LoadFrames; ++i) Frame();
    }
    Engine::Loop& GameLoop() { return _loop; }
    void Frame() {
        _clock.AdvanceSeconds(FrameSeconds);
        _loop.RunFrame();
    }

private:
    std::filesystem::path _folder;
    Engine::SteppedClock _clock;
    Engine::Loop _loop{_clock};
    Engine::SceneObject* _loader = nullptr;
};

}  // namespace BenchSupport
