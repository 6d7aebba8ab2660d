#pragma once
// Shared by the offer-wall tests: each launch is a fresh run with the ledger (coins and hints
// kept) and the offer service over a scripted adapter made from its template address, as the
// service makes any adapter. The scripted adapter says whether it has offers, reports rewards and
// availability when told, and records what it was asked.

#include <functional>
#include <string>
#include <vector>

#include "ads/offers/IOfferPlatform.h"
#include "ads/offers/OfferService.h"
#include "economy/EconomyTestSupport.h"
#include "economy/ledger/CurrencyService.h"
#include "engine/Component.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"

namespace Tintora::OfferTests {

inline constexpr const char* ScriptedPlatformAddress = "OfferPlatforms/Scripted";

class ScriptedOfferPlatform final : public Engine::Component, public Ads::IOfferPlatform {
public:
    bool IsOfferAvailable() const override { return available; }
    void Init(bool useBackendRewards) override { initCalls.push_back(useBackendRewards); }
    void ShowOffersWindow(Callback showCallback, Callback closeCallback, Callback errorCallback) override {
        ++showCalls;
        lastError = std::move(errorCallback);
        if (showCallback) showCallback();
        if (closeCallback) closeCallback();
    }
    void BecomeAvailable() {
        available = true;
        Available().Raise();
    }

    bool available = false;
    std::vector<bool> initCalls;
    int showCalls = 0;
    Callback lastError;
};

// A config of the build's store (GooglePlay) with these templates; `fields` are further members.
inline std::string OfferConfig(const std::vector<std::string>& templates, const std::string& fields = "",
                               int store = 3) {
    std::string stores;
    for (const std::string& address : templates) {
        stores += (stores.empty() ? "" : ",") + std::string(R"({"Store":)") + std::to_string(store) +
                  R"(,"OfferPlatformConfigTemplate":")" + address + "\"}";
    }
    return R"({"RemoteVarID":"","_stores":[)" + stores + "]" + (fields.empty() ? "" : "," + fields) + "}";
}

class OfferTest : public EconomyTests::EconomyTest {
protected:
    OfferTest() {
        WriteConfig("CurrencyService", R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":10},
            {"UniqueID":"Hint","DefaultValue":0}]})");
    }

    // A new run (the save stays): the ledger, the adapter templates that registerTemplates registers (the scripted
    // one by default), then the offer service loaded from that config.
    Ads::OfferService& Launch(const std::string& config, const std::function<void()>& registerTemplates = {}) {
        Restart();
        WriteConfig("OfferService", config);
        ledger = &LoadService<Economy::CurrencyService>("Currencies");
        platform = nullptr;
        rewardsReported.clear();
        if (registerTemplates) {
            registerTemplates();
        } else {
            RegisterScripted(ScriptedPlatformAddress);
        }
        offers = &LoadService<Ads::OfferService>("OfferService");
        offers->RewardEvent().Subscribe([this](const std::string& currency, int amount) {
            rewardsReported.push_back(currency + " " + std::to_string(amount));
        });
        return *offers;
    }

    void RegisterScripted(const std::string& address, bool available = false) {
        RunLoop().PrefabRegistry().Register(address, [this, available](Engine::SceneObject& parent) -> Engine::SceneObject& {
            auto& root = parent.CreateChild("ScriptedOfferPlatform");
            platform = &root.AddComponent<ScriptedOfferPlatform>();
            platform->available = available;
            return root;
        });
    }

    int Coins() const { return ledger->GetCurrency(CURRENCY::Coins); }

    Economy::CurrencyService* ledger = nullptr;
    ScriptedOfferPlatform* platform = nullptr;
    Ads::OfferService* offers = nullptr;
    std::vector<std::string> rewardsReported;
};

}  // namespace Tintora::OfferTests
