#pragma once
// Shared by the ads tests: each launch is a fresh run with the ledger, a player, and the ads
// service over the network adapter on a scripted SDK whose notices come from its worker thread.
// Settle() lets what the SDK sent reach the adapter's record and be carried out on the loop.

#include <functional>
#include <memory>
#include <string>

#include "ads/platform/AdsPlatformApplovin.h"
#include "ads/service/AdsService.h"
#include "core/services/Service.h"
#include "core/user/IUserInfoService.h"
#include "economy/EconomyTestSupport.h"
#include "economy/ledger/CurrencyService.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/SceneObject.h"
#include "platform/ads/ScriptedAdsSdk.h"

namespace Tintora::AdsTests {

inline constexpr const char* PlatformTemplate = "Ads/ScriptedApplovin";
inline constexpr const char* SdkKey = "key-Zq81vTPsecret";
inline constexpr const char* InterstitialUnit = "unit-inter-7f3a";
inline constexpr const char* RewardedUnit = "unit-reward-9c21";
inline constexpr const char* BannerUnit = "unit-banner-4b77";
inline constexpr const char* AppOpenUnit = "unit-appopen-0d5e";
inline constexpr const char* PlayerId = "player-generated-1234";

class TestPlayer final : public Core::Service, public Core::IUserInfoService {
    TINTORA_LOCATOR_CLASS(Tintora::AdsTests::TestPlayer)
    TINTORA_SERVICE_BIND(Tintora::Core::IUserInfoService)
public:
    bool IsFirstLaunch() const override { return sessions == 0; }
    Engine::DateTime InstallDate() override { return {}; }
    Engine::DateTime PreviousLaunchDate() const override { return {}; }
    int PlayingDaysCount() const override { return 1; }
    int SessionCount() const override { return sessions; }
    const std::string& DeepLink() const override { return _text; }
    void SetDeepLink(std::string) override {}
    const std::string& PlayerName() const override { return _text; }
    void SetPlayerName(std::string) override {}
    std::string UserID() override { return PlayerId; }
    bool IsNewPlayer() override { return false; }

    int sessions = 3;

private:
    std::string _text;
};


class AdsTest : public EconomyTests::EconomyTest {
protected:
    AdsTest() {
        WriteConfig("CurrencyService", R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":0},
            {"UniqueID":"Hint","DefaultValue":0},{"UniqueID":"Noads","DefaultValue":0}]})");
        settings.SDKKey = SdkKey;
        settings._interstitialUnitID = InterstitialUnit;
        settings._rewardedUnitID = RewardedUnit;
        settings._bannerUnitID = BannerUnit;
    }

    // A config with the scripted adapter for the build's store; `fields` are further members.
    static std::string ConfigWith(const std::string& fields) {
        return R"({"Stores":[{"Store":3,"AdsPlatformConfigTemplate":")" + std::string(PlatformTemplate) + "\"}]" +
               (fields.empty() ? "" : "," + fields) + "}";
    }

    // A new run: a new SDK (its readiness is the network's, gone with the run), the ledger, the
    // player and the ads service, settled until the units loaded.
    Ads::AdsService& Launch(const std::string& config, bool withPlatform = true) {
        return LaunchWith(config, [this, withPlatform] {
            if (withPlatform) RegisterPlatform();
        });
    }
    // A new run whose adapter templates are the ones registerTemplates registers.
    Ads::AdsService& LaunchWith(const std::string& config, const std::function<void()>& registerTemplates) {
        WriteConfig("AdsService", config);
        StartLaunch();
        ledger = &LoadService<Economy::CurrencyService>("Currencies");
        player = &CreateService<TestPlayer>("Player");
        registerTemplates();
        auto& service = CreateService<Ads::AdsService>("Ads");
        service.Load();
        ads = &service;
        Settle();
        return service;
    }

    // A new run with its data folder in the test's folder and a new SDK.
    void StartLaunch() {
        Restart();
        Engine::Files::CreateDirectories(temp.Path() / "data");
        Engine::PersistentFolder::Set(temp.Path() / "data");
        sdk = std::make_shared<Core::Platform::ScriptedAdsSdk>();
    }

    void RegisterPlatform() {
        platform = nullptr;
        RunLoop().PrefabRegistry().Register(PlatformTemplate, [this](Engine::SceneObject& parent) -> Engine::SceneObject& {
            auto& root = parent.CreateChild("Applovin");
            auto& adapter = root.AddComponent<Ads::AdsPlatformApplovin>();
            adapter.Configure(settings, sdk);
            platform = &adapter;
            return root;
        });
    }

    // Lets the SDK's notices reach the adapter and be carried out, round after round (a notice
    // carried out may make the SDK send more).
    void Settle() {
        for (int round = 0; round < SettleRounds; ++round) {
            sdk->WaitDelivered();
            PassFrames(FramesPerRound, FrameSeconds);
        }
        sdk->WaitDelivered();
    }

    static constexpr int SettleRounds = 4;
    static constexpr int FramesPerRound = 15;  // 0.3 s: past the adapter's 0.2 s bundling
    static constexpr double FrameSeconds = 0.02;

    Ads::AdsPlatformApplovinSettings settings;
    std::shared_ptr<Core::Platform::ScriptedAdsSdk> sdk;
    Economy::CurrencyService* ledger = nullptr;
    TestPlayer* player = nullptr;
    Ads::AdsPlatformApplovin* platform = nullptr;
    Ads::AdsService* ads = nullptr;
};

}  // namespace Tintora::AdsTests
