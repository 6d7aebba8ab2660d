#pragma once
// Shared by the reward bubble tests: a bubble config built from a table of bubbles, a screen with
// a controller and one bubble view per bubble, and the names of the bubbles the cycle shows as
// game time passes in steps.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "ads/bubbles/AdsRewardBubble.h"
#include "ads/bubbles/RewardAdButtonController.h"
#include "ads/bubbles/RewardBubbleService.h"
#include "core/constants/Constants.h"
#include "core/constants/EnumNames.h"
#include "engine/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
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

}  // namespace Tintora::AdsTests
