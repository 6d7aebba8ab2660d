/*
 * Exercises the two concrete save storages and the completion logic they share through
 * BaseStorage. Each test attaches a storage to a named scene object in the fixture's world, drives
 * it, and compares its results with the captured log, the save file or the recorded completions.
 * The device storage finishes inside Synchronize, whereas the cloud storage needs frames stepped
 * with Run before its timeout can end the wait.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "core/save/GooglePlaySaveStorage.h"
#include "core/save/LocalSavedStorage.h"

using Engine::LogLevel;
using Tintora::Core::BaseStorage;
using Tintora::Core::GooglePlaySaveStorage;
using Tintora::Core::JsonValue;
using Tintora::Core::LocalSavedStorage;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using namespace Tintora::CoreTests;

// Records each completion of a storage's synchronisation.
struct Completions {
    // The lambda captures `this`, so the Completions object must stay in place for as long as the
    // storage may still call back.
    BaseStorage::SynchronizeCallback Callback() {
        return [this](BaseStorage& storage, bool success) { calls.emplace_back(storage.GameObject().Name(), success); };
    }
    // Object name and success flag in order of arrival; a repeated completion would show as an
    // extra entry.
    std::vector<std::pair<std::string, bool>> calls;
};

using SaveStorages = SaveWorld;

TEST_F(SaveStorages, TheDeviceFileIsWrittenWholeAndReadAgainAtEveryLoad) {
    LocalSavedStorage& storage = world.Create("Local").AddComponent<LocalSavedStorage>();
    EXPECT_EQ(LocalSavedStorage::SaveFilePath(), SavePath());
    EXPECT_FALSE(storage.Load());
    EXPECT_THAT(log.Messages(LogLevel::Info), ElementsAre("LocalSavedStorage: Load failed"));

    ASSERT_TRUE(storage.Save(R"({"a":{"x":"caf\u00e9"},"b":[1,2]})"));
    EXPECT_EQ(SaveFileText(), R"({"a":{"x":"caf\u00e9"},"b":[1,2]})");
    const std::optional<JsonValue> first = storage.Load();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->dump(), R"({"a":{"x":"café"},"b":[1,2]})");  // in the order of the text

    // Shorter than the first document, so any bytes left over from it would show in the file text.
    ASSERT_TRUE(storage.Save(R"({"c":3})"));
    EXPECT_EQ(SaveFileText(), R"({"c":3})");
    EXPECT_EQ(storage.Load()->dump(), R"({"c":3})");
    EXPECT_THAT(log.Messages(LogLevel::Info), Contains("LocalSavedStorage: Load success"));

    // A byte-order mark written by another tool is honoured.
    WriteSaveFile(std::string(Engine::Files::Utf8Bom) + R"({"d":4})");
    EXPECT_EQ(storage.Load()->dump(), R"({"d":4})");
}

TEST_F(SaveStorages, DeletingTheDeviceFileCompletesWithOrWithoutAFile) {
    LocalSavedStorage& storage = world.Create("Local").AddComponent<LocalSavedStorage>();
    const Engine::Task<void> withoutFile = storage.Delete();
    EXPECT_TRUE(withoutFile.IsSucceeded());
    // The entry has Error level although the task succeeds, so a test that calls Delete can't
    // expect an empty Error log.
    EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre("LocalSavedStorage: Delete"));

    WriteSaveFile("{}");
    const Engine::Task<void> withFile = storage.Delete();
    EXPECT_TRUE(withFile.IsSucceeded());
    EXPECT_FALSE(Engine::Files::Exists(SavePath()));
}

// IsInit tells that a completion has arrived, IsSynchronize that it was a success. The second
// Finish is still logged, but it neither reaches the callback nor changes the failed result.
TEST_F(SaveStorages, OnlyTheFirstCompletionCounts) {
    TestStorage& storage = world.Create("Test").AddComponent<TestStorage>();
    Completions completions;
    storage.Synchronize(completions.Callback());
    EXPECT_FALSE(storage.IsInit());
    storage.Finish(false);
    storage.Finish(true);
    EXPECT_TRUE(storage.IsInit());
    EXPECT_FALSE(storage.IsSynchronize());
    EXPECT_THAT(completions.calls, ElementsAre(std::pair<std::string, bool>("Test", false)));
    EXPECT_THAT(log.Messages(LogLevel::Info),
                ElementsAre("Test: SynchronizeComplete success = False", "Test: SynchronizeComplete success = True"));
}

TEST_F(SaveStorages, TheDeviceStorageCompletesBeforeSynchronizeReturns) {
    LocalSavedStorage& storage = world.Create("LocalSavedStorage").AddComponent<LocalSavedStorage>();
    Completions completions;
    storage.Synchronize(completions.Callback());
    // No frame has run since Synchronize was called, so a caller must have the state its callback
    // uses ready beforehand.
    EXPECT_THAT(completions.calls, ElementsAre(std::pair<std::string, bool>("LocalSavedStorage", true)));
    EXPECT_TRUE(storage.IsSynchronize());
    EXPECT_THAT(log.Messages(LogLevel::Info),
                ElementsAre("LocalSavedStorage: Synchronize", "LocalSavedStorage: SynchronizeComplete success = True"));
}

TEST_F(SaveStorages, TheCloudStorageFailsAfterItsTimeOutInGameSeconds) {
    GooglePlaySaveStorage& storage = world.Create("Cloud").AddComponent<GooglePlaySaveStorage>(2.0f);
    Completions completions;
    storage.Synchronize(completions.Callback());
    world.loop.FrameTime().SetTimeScale(0.0);
    // 40 frames, five times the timeout in unscaled seconds, yet none of it counts at time scale
    // 0.
    Run(10.0, 0.25);  // game time stands still
    world.loop.FrameTime().SetTimeScale(1.0);
    // Seven frames reach 1.75 of the 2 seconds. Steps of 0.25 add up exactly in binary, so the
    // next frame lands on the limit without rounding error.
    Run(1.75, 0.25);
    EXPECT_FALSE(storage.IsInit());
    EXPECT_TRUE(completions.calls.empty());
    Run(0.25, 0.25);  // exactly 2 game seconds
    EXPECT_THAT(completions.calls, ElementsAre(std::pair<std::string, bool>("Cloud", false)));
    EXPECT_TRUE(storage.IsInit());
    EXPECT_FALSE(storage.IsSynchronize());
    EXPECT_THAT(log.Messages(LogLevel::Info), Contains(HasSubstr("Cloud: SynchronizeTimeout is end,   game time = ")));
    // Another 20 frames show that the timeout doesn't fire again.
    Run(5.0, 0.25);
    EXPECT_EQ(completions.calls.size(), 1u);

    EXPECT_FALSE(storage.Load());
    EXPECT_THAT(log.Messages(LogLevel::Info), Contains("GooglePlaySaveStorage: Load failed - not synchronize"));
    // Unlike Load, Save still reports success after a failed synchronisation.
    EXPECT_TRUE(storage.Save("{}"));
}

TEST_F(SaveStorages, ThePrefabsMakeOneNamedObjectWithItsStorage) {
    Engine::SceneObject& parent = world.Create("SaveService");
    Engine::Prefabs& prefabs = world.loop.PrefabRegistry();
    // The fixture's constructor must have registered the storage prefabs before they can be
    // instantiated by name.
    const auto local = prefabs.Instantiate(std::string(Tintora::Core::LocalSavedStoragePrefab), &parent);
    const auto cloud = prefabs.Instantiate(std::string(Tintora::Core::GooglePlaySaveStoragePrefab), &parent);
    ASSERT_TRUE(local && cloud);
    EXPECT_EQ(local->Parent(), &parent);
    EXPECT_EQ(local->GetComponent<LocalSavedStorage>()->Description(),
              "LocalSavedStorage (Tintora.Core.LocalSavedStorage)");
    const auto* cloudStorage = cloud->GetComponent<GooglePlaySaveStorage>();
    ASSERT_NE(cloudStorage, nullptr);
    EXPECT_EQ(cloudStorage->LoadingTimeout(), GooglePlaySaveStorage::DefaultLoadingTimeout);
    EXPECT_EQ(cloudStorage->Description(), "GooglePlaySaveStorage (Tintora.Core.GooglePlaySaveStorage)");
}

}  // namespace
