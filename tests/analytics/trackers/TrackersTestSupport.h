#pragma once
// Shared by the trackers' tests: each launch is a fresh run (run context, stepped loop, clock)
// over one data folder and one stored save document, with an analytics double that writes down
// every report and a save service that is loaded unless a test holds it back. Nothing is written
// to the preference store at the end of a run: what a launch sees of the last one is what the
// trackers wrote to the device themselves.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/ICurrencyManager.h"
#include "core/services/Service.h"
#include "core/services/ServiceLocator.h"
#include "core/standins/FakeAnalyticsManager.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/SceneObject.h"
#include "engine/io/PersistentFolder.h"
#include "engine/time/Clock.h"
#include "platform/analytics/IAppsFlyerSdk.h"
#include "support/FakeSaveService.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace Tintora::AnalyticsTests {

// Balances set by the test; each change raises the balance-changed event as the ledger does.
class TestBalances final : public Core::Service, public Economy::ICurrencyManager {
    TINTORA_LOCATOR_CLASS(Tintora::AnalyticsTests::TestBalances)
    TINTORA_SERVICE_BIND(Tintora::Economy::ICurrencyManager)
public:
    void Set(CURRENCY currency, int balance) {
        _balances[currency] = balance;
        BalanceChanged().Raise(currency, balance);
    }
    int GetCurrency(std::optional<CURRENCY> currency) const override {
        const auto found = currency ? _balances.find(*currency) : _balances.end();
        return found != _balances.end() ? found->second : UnknownBalance;
    }
    void AddCurrency(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override {}
    void SetCurrencyBalance(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override {}
    bool RemoveCurrency(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override { return false; }
    std::string GetCurrencyIconAddress(CURRENCY, bool) const override { return {}; }

private:
    std::map<CURRENCY, int> _balances;
};

// The attribution SDK's events, as "<event> <key>=<value> ...".
class RecordingAppsFlyerSdk final : public Core::Platform::IAppsFlyerSdk {
public:
    void SetIsDebug(bool) override {}
    void SetCustomerUserId(const std::string&) override {}
    void InitSdk(const std::string&, const std::string&) override {}
    void StartSdk() override {}
    void SendEvent(const std::string& name, const Values& values) override {
        std::string line = name;
        for (const auto& [key, value] : values) line += " " + key + "=" + value;
        events.push_back(line);
    }
    void Log(const std::string&, const std::string&) override {}
    void SetConsentData(const Tintora::Core::Platform::AppsFlyerConsent&) override {}
    void StopSDK(bool) override {}
    void UpdateServerUninstallToken(const std::string&) override {}

    std::vector<std::string> events;
};

class TrackersTest : public ::testing::Test {
protected:
    TrackersTest() { StartRun(); }
    ~TrackersTest() override { EndRun(); }

    // A new launch of the game: the objects of the last one are gone, the data folder and the
    // save document stay.
    void Restart() {
        EndRun();
        StartRun();
    }

    // What this launch reported so far, as the analytics double writes it down.
    const std::vector<std::string>& Reports() const { return analytics->Calls(); }

    template <class TTracker, class... Args>
    TTracker& AddTracker(Args&&... args) {
        return Create("Trackers").template AddComponent<TTracker>(std::forward<Args>(args)...);
    }
    template <class TService>
    TService& AddService(const std::string& name) {
        auto& service = Create(name).template AddComponent<TService>();
        Core::ServiceLocator::BindServicesFromComponent(service);
        return service;
    }
    Engine::SceneObject& Create(const std::string& name) { return _world->Create(name); }
    TestSupport::SteppedLoop& World() { return *_world; }
    void Step(int frames = 1, double secondsPerFrame = TestSupport::SteppedLoop::FrameSeconds) {
        _world->Step(frames, secondsPerFrame);
    }

    TestSupport::TempDir temp;
    CoreTests::FakeSaveDocument document;
    CoreTests::FakeSaveService* save = nullptr;
    Analytics::FakeAnalyticsManager* analytics = nullptr;
    Engine::LogCapture log;

private:
    void StartRun() {
        _run.emplace();
        Engine::PersistentFolder::Set(temp.Path() / "data");
        _world = std::make_unique<TestSupport::SteppedLoop>();
        _clockScope.emplace(_world->clock);
        analytics = &AddService<Analytics::FakeAnalyticsManager>("Analytics");
        save = &AddService<CoreTests::FakeSaveService>("Save");
        save->UseDocument(document);
        save->Load();
    }
    void EndRun() {
        _clockScope.reset();
        _world.reset();
        _run.reset();
    }

    std::optional<Engine::RunContext> _run;
    std::unique_ptr<TestSupport::SteppedLoop> _world;
    std::optional<Engine::ScopedCurrentClock> _clockScope;
};

}  // namespace Tintora::AnalyticsTests
