#pragma once
// Shared by the reward bubble tests: a bubble config built from a table of bubbles, a screen with
// a controller and one bubble view per bubble, and the names of the bubbles the cycle shows as
// game time passes in steps.

#include <nlohmann/json.hpp>

#include <deque>
#include <string>
#include <vector>

#include "ads/bubbles/AdsRewardBubble.h"
#include "ads/bubbles/RewardAdButtonController.h"
#include "ads/bubbles/RewardBubbleService.h"
#include "ads/views/AdsViewsTestSupport.h"
#include "core/constants/Constants.h"
#include "core/constants/EnumNames.h"
#include "engine/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"

namespace Tintora::AdsTests {

struct BubbleSpec {
    std::string name;
    PLACE place = PLACE::BoosterCoinsMulty;
    int sequenceOrder = 0;
    float chance = 0.0f;
    bool oneTime = false;
    bool skipIfNotReady = false;
    bool usedInCycle = true;
    float showTime = 3.0f;
};

struct CycleTimes {
    float startDelay = 5.0f;
    float gap = 2.0f;
};

inline std::string BubbleConfig(const std::vector<BubbleSpec>& bubbles, const std::vector<std::string>& firstShow = {},
                                CycleTimes times = {}) {
    nlohmann::json list = nlohmann::json::array();
    for (const BubbleSpec& b : bubbles) {
        list.push_back({{"RewardName", b.name}, {"Enabled", true}, {"UsedInCycle", b.usedInCycle},
                        {"OneTimeInSession", b.oneTime}, {"SkipIfNotReady", b.skipIfNotReady},
                        {"BubbleShowTime", b.showTime}, {"SequenceOrder", b.sequenceOrder}, {"ShowChance", b.chance}});
    }
    return nlohmann::json{{"EnableBubbleServiceConfig", true},
                          {"StartDelay", times.startDelay},
                          {"DelayBetweenBubbleCalls", times.gap},
                          {"BubblesData", list},
                          {"FirstShowBubbles", firstShow}}
        .dump();
}

// A screen object (inactive until Open) with a controller and a view per bubble, each named as
// its bubble and placed at the bubble's place.
struct BubbleScreen {
    Engine::SceneObject* root = nullptr;
    Ads::RewardAdButtonController* controller = nullptr;
    std::vector<Ads::AdsRewardBubble*> views;

    void Open() const { root->SetActive(true); }
    void Close() const { root->SetActive(false); }
    Ads::AdsRewardBubble* View(const std::string& name) const {
        for (Ads::AdsRewardBubble* view : views) {
            if (view->GameObject().Name() == name) return view;
        }
        return nullptr;
    }
};

inline BubbleScreen BuildBubbleScreen(Engine::SceneObject& root, const std::vector<BubbleSpec>& bubbles) {
    root.SetActive(false);
    BubbleScreen screen{&root, &root.AddComponent<Ads::RewardAdButtonController>(), {}};
    for (const BubbleSpec& b : bubbles) {
        Engine::SceneObject& object = root.CreateChild(b.name);
        object.AddComponent<Engine::UI::Button>();
        auto& view = object.AddComponent<Ads::AdsRewardBubble>();
        view.Place = b.place;
        screen.controller->_bubbleObjects.emplace_back(view);
        screen.views.push_back(&view);
    }
    return screen;
}

using Shows = std::vector<std::string>;

// A run with the ledger, an ads service whose readiness the test sets, the bubble service and a
// screen of bubble views; the cycle's shows are read as game time passes in steps.
class BubbleRun : public AdsViewsTest {
protected:
    static constexpr const char* BubbleLedger = R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":0},
        {"UniqueID":"Vip","DefaultValue":0},{"UniqueID":"DisableRewardBubbles","DefaultValue":0},
        {"UniqueID":"DisableRewardBubblesVip","DefaultValue":0},{"UniqueID":"UnlimitedBoost","DefaultValue":0}]})";
    // Under the loop's longest frame, so game time follows the steps exactly.
    static constexpr double Step = 0.25;

    // A run with the ledger, an ads service with an ad ready at every bubble's place, the bubble
    // service over the config, and a screen with the bubbles' views (not yet open).
    void Start(const std::string& config, const std::vector<BubbleSpec>& bubbles,
               const std::string& ledgerConfig = BubbleLedger) {
        Engine::Files::CreateDirectories(temp.Path() / "data");
        Engine::PersistentFolder::Set(temp.Path() / "data");
        WriteConfig("RewardBubbleService", config);
        Launch(ledgerConfig);
        for (const BubbleSpec& b : bubbles) ads->rewardedReady.insert(b.place);
        service = &LoadService<Ads::RewardBubbleService>("RewardBubbleService");
        service->SetChanceDraw([this] {
            ++drawsMade;
            if (draws.empty()) return Ads::RewardBubbleService::ChanceDrawMax;
            const float draw = draws.front();
            draws.pop_front();
            return draw;
        });
        screen = BuildBubbleScreen(CreateObject("Screen"), bubbles);
    }

    // The bubbles that come on screen while the seconds pass, in order.
    Shows ShowsOver(double seconds) {
        Shows shown;
        for (double passed = 0.0; passed < seconds; passed += Step) {
            PassFrames(1, Step);
            const Ads::Bubble* bubble = service->CurrentBubble();
            const std::string name = bubble ? bubble->bubbleData.RewardName : std::string();
            if (!name.empty() && name != _onScreen) shown.push_back(name);
            _onScreen = name;
        }
        return shown;
    }
    // Seconds until a bubble comes on screen (capped at the limit).
    double SecondsToFirstShow(double limit) {
        double passed = 0.0;
        while (passed < limit && !service->CurrentBubble()) {
            PassFrames(1, Step);
            passed += Step;
        }
        return passed;
    }
    bool ViewShown(const std::string& name) const { return screen.View(name)->GameObject().ActiveSelf(); }

    Ads::RewardBubbleService* service = nullptr;
    BubbleScreen screen;
    std::deque<float> draws;
    int drawsMade = 0;

private:
    std::string _onScreen;
};

}  // namespace Tintora::AdsTests
