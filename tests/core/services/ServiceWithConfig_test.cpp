/*
 * Checks where the values of a service's config come from. The config asset is read first, or the
 * defaults are used if it is missing or does not fit, and then the text of a remote variable is
 * laid over the result when the config names one. The fixture points the resources at test data,
 * binds a fake remote manager and loads services the way the loader does. A manager must be bound
 * before the service is created, because the service's reference to it is resolved there. Warnings
 * and errors are checked along with the values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/services/ServiceLocator.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/Log.h"
#include "engine/io/Resources.h"
#include "support/FakeRemoteConfigManager.h"
#include "support/SteppedLoop.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Tintora::Core::FakeRemoteConfigManager;
using Tintora::Core::IRemoteConfigManager;
using Tintora::Core::ServiceLocator;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace Tintora::CoreTests {

// Texts carry the tier as a number: 1 in a remote text is read as Middle.
enum class Tier : int32_t { Low = 0, Middle = 1, High = 2 };

// The defaults 5, Low and a, b differ in every field from the 50, High and x that
// ConfiguredService shows with its asset, so a test can see which source a value came from.
struct ThreeFieldConfig : Core::ServiceConfig {
    int coins = 5;
    Tier tier = Tier::Low;
    std::vector<std::string> ids{"a", "b"};
    // The inherited RemoteVarID is listed as well, which makes it a field that can be set like the
    // others.
    TINTORA_RECORD(ThreeFieldConfig, RemoteVarID, coins, tier, ids)
};

struct RemoteByDefaultConfig : Core::ServiceConfig {
    // The field belongs to the base, so its default has to be set in the constructor body and not
    // by a member initializer.
    RemoteByDefaultConfig() { RemoteVarID = "default_remote"; }
    int coins = 5;
    TINTORA_RECORD(RemoteByDefaultConfig, RemoteVarID, coins)
};

// Its asset is tests/core/data/ServiceConfigs/ConfiguredService.json.
class ConfiguredService : public Core::ServiceWithConfig<ThreeFieldConfig> {
    TINTORA_LOCATOR_CLASS(Tintora::CoreTests::ConfiguredService)
};

// No asset: the config's defaults, without a remote variable.
class UnconfiguredService : public Core::ServiceWithConfig<ThreeFieldConfig> {
    // The asset path is built from the class name without its namespace:
    // ServiceConfigs/UnconfiguredService.
    TINTORA_LOCATOR_CLASS(Tintora::CoreTests::UnconfiguredService)
};

// No asset; the config's defaults name a remote variable.
class RemoteByDefaultService : public Core::ServiceWithConfig<RemoteByDefaultConfig> {
    TINTORA_LOCATOR_CLASS(Tintora::CoreTests::RemoteByDefaultService)
};

// Its asset is tests/core/data/ServiceConfigs/FollowingService.json; it takes every remote update.
class FollowingService : public Core::ServiceWithConfig<ThreeFieldConfig> {
    TINTORA_LOCATOR_CLASS(Tintora::CoreTests::FollowingService)
public:
    void Load() override {
        // The values are loaded before the service starts to follow updates, and it reports itself
        // complete last, when both are done.
        LoadServiceConfig();
        FollowRemoteConfigUpdates();
        ServiceLoadingComplete();
    }
};

// Its asset does not fit its config.
class MisfitService : public Core::ServiceWithConfig<ThreeFieldConfig> {
    TINTORA_LOCATOR_CLASS(Tintora::CoreTests::MisfitService)
};

}  // namespace Tintora::CoreTests

namespace {

using namespace Tintora::CoreTests;

class ServiceConfigs : public ::testing::Test {
protected:
    // The root is set through a static call and would outlast the test, so the destructor puts the
    // normal assets folder back.
    ServiceConfigs() { Engine::Resources::SetRoot(TINTORA_SOURCE_DIR "/tests/core/data"); }
    ~ServiceConfigs() override { Engine::Resources::SetRoot(TINTORA_ASSETS_DIR); }

    FakeRemoteConfigManager& BindRemote(bool loaded) {
        auto& remote = world.Create("Remote").AddComponent<FakeRemoteConfigManager>();
        // With false the manager is bound but not loaded, a different case from having no manager
        // at all, with its own warning.
        if (loaded) remote.Load();
        ServiceLocator::Bind<IRemoteConfigManager>(&remote);
        return remote;
    }

    // Resolved and loaded as the loader does, without waiting for the start step.
    template <class T>
    T& LoadService(const std::string& name) {
        T& service = world.Create(name).AddComponent<T>();
        // Marks the service as handled by the loader, so that the explicit Load below is the one
        // that counts.
        service.MarkAsLoadedByLoader();
        ServiceLocator::ResolveServicesInComponent(service, false);
        // Resolving may warn that no remote manager is bound. Clearing here leaves just the lines
        // written by Load itself.
        log.Clear();
        service.Load();
        return service;
    }

    TestSupport::SteppedLoop world;
    LogCapture log;
};

TEST_F(ServiceConfigs, AMissingAssetGivesTheDefaultsSilently) {
    auto& service = LoadService<UnconfiguredService>("Unconfigured");
    EXPECT_TRUE(service.IsLoaded());
    EXPECT_EQ(service.ResourcePath(), "ServiceConfigs/UnconfiguredService");
    EXPECT_EQ(service.Config().coins, 5);
    EXPECT_THAT(service.Config().ids, ElementsAre("a", "b"));
    // No remote manager is bound, yet there is no warning, because the default config names no
    // variable. The line carries the name of the object, not of the class.
    EXPECT_THAT(log.Messages(), ElementsAre("Unconfigured Load"));
}

TEST_F(ServiceConfigs, TheRemoteTextOverwritesOnlyTheFieldsItHas) {
    struct Case {
        const char* remote;
        int coins;
        Tier tier;
        std::vector<std::string> ids;
        std::vector<std::string> warnings;
        size_t errors;
    };
    const std::string missing =
        "Configured: Load ServiceWithConfig failed: can't find var configured_remote in remote config";
    // An empty text counts as a missing variable and gives a warning; a text that cannot be
    // applied gives an error. A text is taken whole or not at all: with tier 1 and coins "many",
    // the tier stays High although its own value is fine. An empty list is a value and replaces x,
    // while unknown names are ignored.
    const Case cases[] = {
        {"", 50, Tier::High, {"x"}, {missing}, 0},
        {R"({"coins": 7})", 7, Tier::High, {"x"}, {}, 0},
        {R"({"tier": 1, "ids": ["p", "q", "r"]})", 50, Tier::Middle, {"p", "q", "r"}, {}, 0},
        {R"({"ids": []})", 50, Tier::High, {}, {}, 0},
        {R"({"unknown": 1, "RemoteVarIDs": "x"})", 50, Tier::High, {"x"}, {}, 0},
        {R"({"tier": 1, "coins": "many"})", 50, Tier::High, {"x"}, {}, 1},
        {"not json", 50, Tier::High, {"x"}, {}, 1},
        {"[1, 2]", 50, Tier::High, {"x"}, {}, 1},
    };
    FakeRemoteConfigManager& remote = BindRemote(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        // Must come before the service is loaded, since Load reads the variable.
        remote.SetValue("configured_remote", c.remote);
        auto& service = LoadService<ConfiguredService>("Configured");
        EXPECT_EQ(service.Config().coins, c.coins);
        EXPECT_EQ(service.Config().tier, c.tier);
        EXPECT_EQ(service.Config().ids, c.ids);
        EXPECT_EQ(log.Messages(LogLevel::Warning), c.warnings);
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
        // Services alive together share one config. Without this, the coins 7 of the second case
        // would still be there in the third, which expects 50.
        Engine::DestroyImmediate(service.GameObject());
    }
}

TEST_F(ServiceConfigs, ABadRemoteTextIsLoggedNamingTheServiceAndTheVariable) {
    // The logged line joins the object's name, the variable and the reader's own reason, so a bad
    // text can be traced to its field.
    BindRemote(true).SetValue("configured_remote", R"({"coins": "many"})");
    LoadService<ConfiguredService>("Configured");
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("Configured: Load ServiceWithConfig failed: remote var configured_remote does not fit "
                            "the config, which keeps its values: Record: field 'coins' expects a number"));
}

TEST_F(ServiceConfigs, WithoutALoadedRemoteServiceTheAssetValuesStandWithWarnings) {
    auto& unbound = LoadService<ConfiguredService>("Configured");
    EXPECT_EQ(unbound.Config().coins, 50);
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ElementsAre("Configured: Load ServiceWithConfig failed: Can't resolve IRemoteConfigManager"));
    Engine::DestroyImmediate(unbound.GameObject());

    // The missing load is warned about but does not stop the work: the variable is still looked
    // up, which adds the second warning.
    BindRemote(false);
    auto& service = LoadService<RemoteByDefaultService>("ByDefault");
    EXPECT_EQ(service.Config().coins, 5);
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ElementsAre("ByDefault: Load ServiceWithConfig failed: IRemoteConfigManager service is not loaded "
                            "yet! Will be get blank or cached value from previous session.",
                            "ByDefault: Load ServiceWithConfig failed: can't find var default_remote in remote config"));
}

TEST_F(ServiceConfigs, AnOverwriteLastsOnTheSharedAssetAndALaterLoadAddsToIt) {
    FakeRemoteConfigManager& remote = BindRemote(true);
    remote.SetValue("configured_remote", R"({"coins": 7})");
    auto& first = LoadService<ConfiguredService>("First");

    // This text has no coins. That the second service still ends with 7 shows that it starts from
    // the shared values the first one changed, not from the 50 in the asset.
    remote.SetValue("configured_remote", R"({"ids": ["late"]})");
    remote.UpdateRemoteConfig();
    EXPECT_THAT(first.Config().ids, ElementsAre("x"));  // an update alone changes nothing

    auto& second = LoadService<ConfiguredService>("Second");
    // The second load already put the new ids into the shared config; loading the first again must
    // give the same result.
    first.LoadServiceConfig();
    for (const auto* service : {&first, &second}) {
        EXPECT_EQ(service->Config().coins, 7);
        EXPECT_THAT(service->Config().ids, ElementsAre("late"));
    }
}

TEST_F(ServiceConfigs, AServiceThatFollowsTheRemoteConfigTakesEveryUpdateAsItsLoadDid) {
    struct Step {
        const char* remote;
        int coins;
        std::vector<std::string> ids;
        std::vector<std::string> warnings;
        size_t errors;
    };
    // The steps build on each other, starting from coins 7 after the load. The first changes just
    // the ids, the second sets coins 9 and empties the list, and the last two leave both as they
    // are, with a warning for the empty text and an error for the unreadable one.
    const Step steps[] = {
        {R"({"ids": ["late"]})", 7, {"late"}, {}, 0},
        {R"({"coins": 9, "ids": []})", 9, {}, {}, 0},
        {"", 9, {}, {"Following: Load ServiceWithConfig failed: can't find var following_remote in remote config"}, 0},
        {"not json", 9, {}, {}, 1},
    };
    FakeRemoteConfigManager& remote = BindRemote(true);
    remote.SetValue("following_remote", R"({"coins": 7})");
    auto& service = LoadService<FollowingService>("Following");
    EXPECT_EQ(service.Config().coins, 7);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.remote);
        log.Clear();
        remote.SetValue("following_remote", step.remote);
        // Setting the value tells nobody; this call announces the update that the service follows.
        remote.UpdateRemoteConfig();
        EXPECT_EQ(service.Config().coins, step.coins);
        EXPECT_EQ(service.Config().ids, step.ids);
        EXPECT_EQ(log.Messages(LogLevel::Warning), step.warnings);
        EXPECT_EQ(log.Count(LogLevel::Error), step.errors);
    }
    Engine::DestroyImmediate(service.GameObject());
    // The subscription has to go with the service, or the next update would call into a destroyed
    // component.
    EXPECT_EQ(remote.ConfigUpdated().Count(), 0u) << "a service gone follows nothing";
}

TEST_F(ServiceConfigs, AnAssetThatDoesNotFitItsConfigGivesTheDefaultsWithAnError) {
    auto& service = LoadService<MisfitService>("Misfit");
    // 5 is the default of the config class: an unreadable asset is reported and then treated like
    // a missing one.
    EXPECT_EQ(service.Config().coins, 5);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("Misfit: config asset ServiceConfigs/MisfitService can't be read, the defaults are "
                            "used: Record: field 'coins' expects a number"));
}

}  // namespace
