#pragma once
// Shared by the consent tests: each launch is a fresh run (run context, stepped loop, its data
// folder) with a journal of analytics events, a save service over a stored document, a recording
// attribution SDK, an application quit that only counts, and a scripted consent SDK. Services
// are bound, resolved and loaded as the start-up loader does.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "consent/build/ConsentPrefabs.h"
#include "core/network/INetworkManager.h"
#include "core/services/ServiceLocator.h"
#include "economy/EconomyTestSupport.h"
#include "engine/io/PersistentFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "platform/ApplicationQuit.h"
#include "platform/analytics/IAppsFlyerSdk.h"
#include "platform/analytics/RunAppsFlyerSdk.h"
#include "platform/consent/ScriptedConsentSdk.h"
#include "support/ScriptedNetworkManager.h"
#include "ui/popups/PopupsLayer.h"
#include "ui/popups/PopupsManager.h"

namespace Tintora::ConsentTests {

// What the attribution SDK was told of consent, whether it was stopped, and its uninstall tokens.
class ConsentRecordingAppsFlyer final : public Core::Platform::IAppsFlyerSdk {
public:
    void SetIsDebug(bool) override {}
    void SetCustomerUserId(const std::string&) override {}
    void InitSdk(const std::string&, const std::string&) override {}
    void StartSdk() override {}
    void SendEvent(const std::string&, const Values&) override {}
    void Log(const std::string&, const std::string&) override {}
    void SetConsentData(const Core::Platform::AppsFlyerConsent& consent) override { consents.push_back(consent); }
    void StopSDK(bool stopped) override { stops.push_back(stopped); }
    void UpdateServerUninstallToken(const std::string& token) override { uninstallTokens.push_back(token); }

    std::vector<Core::Platform::AppsFlyerConsent> consents;
    std::vector<bool> stops;
    std::vector<std::string> uninstallTokens;
};

class CountingQuit final : public Core::Platform::IApplicationQuit {
public:
    void Quit() override { ++quits; }
    int quits = 0;
};

using ScriptedNetwork = CoreTests::ScriptedNetworkManager;

class ConsentTest : public EconomyTests::EconomyTest {
protected:
    ConsentTest() { UseRunSeams(); }

    // A new launch: the data folder, the attribution SDK and the quit stay the test's.
    void Relaunch() {
        Restart();
        UseRunSeams();
    }

    void UseRunSeams() {
        Engine::PersistentFolder::Set(temp.Path() / "data");
        Core::Platform::UseRunAppsFlyerSdk(attribution);
        Core::Platform::UseRunApplicationQuit(quit);
    }

    // The consent flows' analytics events in the journal ("tn_gdpr_..."), in order.
    std::vector<std::string> ConsentEvents() const {
        std::vector<std::string> events;
        for (const std::string& line : journal) {
            if (line.starts_with("tn_gdpr")) events.push_back(line);
        }
        return events;
    }

    // The popups layer on a phone screen, with the consent flows' templates.
    void StartPopups() {
        World().loop.Ui().SetScreen({{1080.0f, 1920.0f}});
        Consent::RegisterConsentPrefabs(World().loop.PrefabRegistry());
        popups = &UI::BuildPopupsLayer(CreateObject("PopupsLayer"));
        World().Step();
        ASSERT_TRUE(popups->IsLoaded());
    }
    ScriptedNetwork& AddNetwork() {
        auto& network = CreateObject("NetworkManager").AddComponent<ScriptedNetwork>();
        Core::ServiceLocator::BindServicesFromComponent(network);
        return network;
    }
    static void Click(Engine::UI::Button* button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->GameObject().ActiveInHierarchy()) << button->GameObject().Name() << " is hidden";
        ASSERT_TRUE(button->IsInteractable()) << button->GameObject().Name() << " can't be pressed";
        button->OnClick().Invoke();
    }

    UI::PopupsManager* popups = nullptr;
    std::shared_ptr<ConsentRecordingAppsFlyer> attribution = std::make_shared<ConsentRecordingAppsFlyer>();
    std::shared_ptr<CountingQuit> quit = std::make_shared<CountingQuit>();
    std::shared_ptr<Core::Platform::ScriptedConsentSdk> sdk = std::make_shared<Core::Platform::ScriptedConsentSdk>();
};

}  // namespace Tintora::ConsentTests
