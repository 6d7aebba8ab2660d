#pragma once
// Shared by the save tests: a save object, a saveable, a storage whose document the test sets,
// file operations that count and fail writes, and a world with a persistent folder of its own
// and a real loader whose children are the save service and, when asked, a service that the
// test finishes loading.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/loading/Loader.h"
#include "core/loading/LoaderWait.h"
#include "core/save/BaseStorage.h"
#include "core/save/ISaveService.h"
#include "core/save/SaveStoragePrefabs.h"
#include "core/services/Service.h"
#include "engine/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Resources.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace Tintora::CoreTests {

struct PlayerSave {
    std::string Name = "nobody";
    int Count = 0;
    TINTORA_RECORD(PlayerSave, Name, Count)
};

struct TestSaveable final : Core::ISaveable {
    TestSaveable(std::string id, Core::JsonValue map) : id(std::move(id)), map(std::move(map)) {}
    std::string SaveId() const override { return id; }
    Core::JsonValue Save() override { return map; }

    std::string id;
    Core::JsonValue map;
};

// Finishes synchronising when the test says so; its document is set by the test.
class TestStorage final : public Core::BaseStorage {
public:
    std::optional<Core::JsonValue> Load() override { return document; }
    Engine::OperationResult Save(const std::string& json) override {
        saved.push_back(json);
        return Engine::OperationResult::Success();
    }
    std::string_view TypeName() const override { return "Tintora.CoreTests.TestStorage"; }
    void Finish(bool success) { SynchronizeComplete(success); }

    std::optional<Core::JsonValue> document;
    std::vector<std::string> saved;
};

// Loaded when the test calls Complete.
class ManualService final : public Core::Service {
public:
    void Load() override {}
    void Complete() { ServiceLoadingComplete(); }
};

// Counts the atomic replacements of files named save.json; fails every write while failWrites.
class CountingFileOps final : public Engine::PosixFileOps {
public:
    int Rename(const char* from, const char* to) override {
        if (std::filesystem::path(to).filename() == "save.json") ++saveFileWrites;
        return PosixFileOps::Rename(from, to);
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
        if (failWrites) {
            errno = ENOSPC;
            return -1;
        }
        return PosixFileOps::Write(fd, data, size);
    }

    int saveFileWrites = 0;
    bool failWrites = false;
};

class SaveWorld : public ::testing::Test {
protected:
    static constexpr const char* StorageA = "Tests/StorageA";
    static constexpr const char* StorageB = "Tests/StorageB";

    SaveWorld() {
        Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
        Engine::PersistentFolder::Set(dir.Path());
        Core::RegisterSaveStoragePrefabs(world.loop.PrefabRegistry());
        RegisterTestStorage(StorageA, "StorageA");
        RegisterTestStorage(StorageB, "StorageB");
    }

    // Config assets of the test services (named after their classes) are in tests/core/data.
    static void UseTestConfigs() { Engine::Resources::SetRoot(TINTORA_SOURCE_DIR "/tests/core/data"); }

    // A loader whose first chunk is the save service, and a service named "Slow" that the test
    // completes when withSlowService.
    template <class TService>
    TService& StartLoader(bool withSlowService = false) {
        Engine::SceneObject& loaderObject = world.Create("Loader");
        TService& service = AddInactiveChild(loaderObject, "SaveService").template AddComponent<TService>();
        if (withSlowService) slow = &AddInactiveChild(loaderObject, "Slow").AddComponent<ManualService>();
        AddInactiveChild(loaderObject, "Wait").AddComponent<Loading::LoaderWait>();
        loaderObject.AddComponent<Loading::Loader>();
        return service;
    }

    std::filesystem::path SavePath() const { return dir / "save.json"; }
    // Written past the counting file operations.
    void WriteSaveFile(const std::string& text) const {
        Engine::PosixFileOps direct;
        const Engine::ScopedFileOps uncounted(direct);
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(SavePath(), text));
    }
    std::string ReadFile(const std::filesystem::path& path) const {
        const auto read = Engine::Files::ReadText(path);
        return read ? read.value : std::string("<no file>");
    }
    std::string SaveFileText() const { return ReadFile(SavePath()); }
    // The names of the corrupt copies of save.json kept beside it, oldest first.
    std::vector<std::string> CorruptCopies() const {
        std::vector<std::string> names;
        const auto files = Engine::Files::ListFiles(dir.Path());
        for (const auto& file : files.value) {
            const std::string name = file.filename().string();
            if (name.starts_with("save.json.corrupt.")) names.push_back(name);
        }
        return names;
    }

    TestStorage& Storage(const std::string& name) {
        TestStorage* found = nullptr;
        world.loop.Scenes().VisitLoadedObjects(
            [&](const Engine::SceneObject& object) {
                if (object.Name() == name) found = object.GetComponent<TestStorage>();
                return found == nullptr;
            },
            true);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // Runs frames of `seconds` each until `total` seconds have passed.
    void Run(double total, double seconds = TestSupport::SteppedLoop::FrameSeconds) {
        const int frames = static_cast<int>(total / seconds + 0.5);
        world.Step(frames, seconds);
    }

    TestSupport::TempDir dir;
    TestSupport::SteppedLoop world;
    Engine::LogCapture log;
    CountingFileOps fileOps;
    Engine::ScopedFileOps scopedFileOps{fileOps};
    ManualService* slow = nullptr;

private:
    static Engine::SceneObject& AddInactiveChild(Engine::SceneObject& parent, const std::string& name) {
        Engine::SceneObject& child = parent.CreateChild(name);
        child.SetActive(false);
        return child;
    }
    void RegisterTestStorage(const char* address, std::string name) {
        world.loop.PrefabRegistry().Register(address, [name](Engine::SceneObject& parent) -> Engine::SceneObject& {
            Engine::SceneObject& object = parent.CreateChild(name);
            object.AddComponent<TestStorage>();
            return object;
        });
    }
};

}  // namespace Tintora::CoreTests
