#pragma once
// Shared by the economy tests: each launch is a fresh run (run context, stepped loop) over one
// temporary asset folder for the service configurations and one stored save document, with an
// analytics double that writes every event into the test's journal. Each economy service is
// bound, resolved and loaded as the start-up loader does.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/IAnalyticsManager.h"
#include "core/services/Service.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/time/Clock.h"
#include "support/CustomEventsOnlyAnalytics.h"
#include "support/FakeSaveService.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace Tintora::EconomyTests {

// Every custom event as "<event> <amount> <parameter>=<value> ..." in the journal it is given.
class JournalAnalytics final : public Core::Service, public TestSupport::CustomEventsOnlyAnalytics {
    TINTORA_LOCATOR_CLASS(Tintora::EconomyTests::JournalAnalytics)
    TINTORA_SERVICE_BIND(Analytics::IAnalyticsManager)
public:
    void UseJournal(std::vector<std::string>& journal) { _journal = &journal; }
    bool IsLoaded() const override { return Core::Service::IsLoaded(); }
    void CustomEvent(const std::string& eventKey, int amount, const Analytics::AnalyticsParameters& parameters) override {
        std::string line = eventKey + " " + std::to_string(amount);
        for (const auto& [key, value] : parameters) line += " " + key + "=" + ValueText(value);
        if (_journal) _journal->push_back(line);
    }

private:
    static std::string ValueText(const Analytics::AnalyticsValue& value) {
        if (const auto* text = std::get_if<std::string>(&value)) return *text;
        if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
        if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
        if (const auto* number = std::get_if<double>(&value)) return std::to_string(*number);
        return "null";
    }
    std::vector<std::string>* _journal = nullptr;
};

class EconomyTest : public ::testing::Test {
protected:
    EconomyTest() { StartRun(); }
    ~EconomyTest() override { EndRun(); }

    // A new run of the game: the services of the last one are gone, the assets and the save stay.
    void Restart() {
        EndRun();
        StartRun();
    }

    void WriteConfig(const std::string& serviceClass, const std::string& json) {
        const std::filesystem::path path = temp.Path() / "assets" / "ServiceConfigs" / (serviceClass + ".json");
        Engine::Files::CreateDirectories(path.parent_path());
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(path, json));
        Engine::Resources::SetRoot(temp.Path() / "assets");  // drops what an earlier read kept
    }

    // The service created, bound, resolved and loaded as the start-up loader does.
    template <class TService>
    TService& LoadService(const std::string& objectName) {
        auto& service = CreateService<TService>(objectName);
        service.Load();
        EXPECT_TRUE(service.IsLoaded()) << objectName << " did not report loaded";
        return service;
    }
    template <class TService>
    TService& CreateService(const std::string& objectName) {
        auto& service = _world->Create(objectName).template AddComponent<TService>();
        service.MarkAsLoadedByLoader();
        Core::ServiceLocator::BindServicesFromComponent(service);
        Core::ServiceLocator::ResolveServicesInComponent(service, true);
        return service;
    }

    // The run's loop.
    TestSupport::SteppedLoop& World() { return *_world; }
    // Real seconds pass in frames of one second each.
    void PassSeconds(int seconds) { _world->Step(seconds, 1.0); }
    void PassFrames(int frames, double secondsPerFrame) { _world->Step(frames, secondsPerFrame); }
    Engine::SceneObject& CreateObject(const std::string& name) { return _world->Create(name); }
    Engine::Loop& RunLoop() { return _world->loop; }
    Engine::SteppedClock& Clock() { return _world->clock; }

    TestSupport::TempDir temp;
    CoreTests::FakeSaveDocument document;
    CoreTests::FakeSaveService* save = nullptr;
    std::vector<std::string> journal;
    Engine::LogCapture log;

private:
    void StartRun() {
        _run.emplace();
        _world = std::make_unique<TestSupport::SteppedLoop>();
        if (_utcTicks) _world->clock.SetUtcNowTicks(*_utcTicks);  // the wall clock goes on across runs
        _clockScope.emplace(_world->clock);
        Engine::Resources::SetRoot(temp.Path() / "assets");
        save = &_world->Create("Save").AddComponent<CoreTests::FakeSaveService>();
        save->UseDocument(document);
        save->Load();
        Core::ServiceLocator::BindServicesFromComponent(*save);
        auto& analytics = _world->Create("Analytics").AddComponent<JournalAnalytics>();
        analytics.UseJournal(journal);
        Core::ServiceLocator::BindServicesFromComponent(analytics);
    }
    void EndRun() {
        _utcTicks = _world->clock.UtcNowTicks();
        _clockScope.reset();
        _world.reset();
        _run.reset();
    }

    std::optional<Engine::RunContext> _run;
    std::unique_ptr<TestSupport::SteppedLoop> _world;
    std::optional<Engine::ScopedCurrentClock> _clockScope;
    std::optional<int64_t> _utcTicks;
};

}  // namespace Tintora::EconomyTests
