#pragma once
// A run of the event library for tests: a persistent folder of the test's own, a stepped loop
// that is also the run's clock, a player (new unless the test says otherwise), and the events the library
// stored, read back from the store's files.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventStoreFiles.h"
#include "analytics/events/EventStore.h"
#include "analytics/events/Params.h"
#include "analytics/events/TDL.h"
#include "analytics/platforms/PlayerInfo.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/io/Preferences.h"
#include "engine/time/Clock.h"
#include "support/WebSteppedLoop.h"

namespace Tintora::AnalyticsTests {

struct EventLibraryWorld {
    EventLibraryWorld() {
        player.userId = "player-1";
        player.newPlayer = true;
        Core::ServiceLocator::BindServicesFromComponent(player);
    }

    // A library as the run makes it, with its settings adjusted before it starts.
    std::shared_ptr<TintoraDL::TDL> MakeLibrary(bool backgroundUpload = false) {
        auto library = std::make_shared<TintoraDL::TDL>();
        library->Settings.BackgroundEventUpload = backgroundUpload;
        return library;
    }
    static TintoraDL::ConfigurationTDL Configuration(std::string collectUrl) {
        TintoraDL::ConfigurationTDL config;
        config.environmentKeyDev = "key-dev";
        config.environmentKeyLive = "key-live";
        config.environmentKey = 1;
        config.collectUrl = std::move(collectUrl);
        config.useApplicationVersion = false;
        config.clientVersion = "2.1";
        return config;
    }
    // The library's end of the run: its object's destruction disposes of the store.
    static void End(std::shared_ptr<TintoraDL::TDL>& library) {
        library->ObjectDestroyed();
        library.reset();
    }
    // Every stored event, both files, the in-file last.
    std::vector<TintoraDL::EventValue> Stored() const {
        const std::string in = Engine::Preferences::GetString(TintoraDL::EventStore::InFileKey, "A");
        const std::string out = in == "A" ? "B" : "A";
        std::vector<TintoraDL::EventValue> events;
        for (const std::string& name : {out, in}) {
            const Bytes bytes = files.Read(name);
            for (const std::string& text : TintoraDL::EventRecords::Read(bytes, true).texts) {
                events.push_back(TintoraDL::EventValue::parse(text));
            }
        }
        return events;
    }
    std::vector<std::string> StoredNames() const {
        std::vector<std::string> names;
        for (const TintoraDL::EventValue& event : Stored()) names.push_back(event["eventName"].get<std::string>());
        return names;
    }
    // Moves the run's UTC clock on without running frames (the app was away).
    void Away(int64_t seconds) {
        world.clock.SetUtcNowTicks(world.clock.UtcNowTicks() + seconds * Engine::TicksPerSecond);
    }

    Engine::RunContext run;
    StoreFolder files;
    TestSupport::WebSteppedLoop world{1.0};
    Engine::ScopedCurrentClock clock{world.clock};
    Engine::LogCapture log;
    PlayerInfo& player = world.Create("Player").AddComponent<PlayerInfo>();
};

}  // namespace Tintora::AnalyticsTests
