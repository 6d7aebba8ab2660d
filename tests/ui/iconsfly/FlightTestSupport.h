#pragma once
// Shared by the flight tests: a stepped loop with a 1080 x 1920 screen, the icons fly service on
// a root canvas (scale 1, so layer points are screen pixels from the screen's centre), icons
// registered at "Icons/Coin" and "Icons/Chest", a counter's waiting record that keeps what it
// was told, reward cells, and a journal of when each callback ran (in real seconds since the
// test began).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/contracts/ICurrencyCounterWaitingData.h"
#include "core/contracts/IRewardView.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/ui/RectMath.h"
#include "support/SteppedLoop.h"
#include "ui/UiBuild.h"
#include "ui/iconsfly/FlightControllerBase.h"
#include "ui/iconsfly/IconContainer.h"
#include "ui/iconsfly/IconsFlyService.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::UiTests {

using namespace Tintora::UI;

class RecordingWaitingData final : public Economy::ICurrencyCounterWaitingData {
public:
    int Amount() const override { return amount; }
    void SetAmount(int value) override { amount = value; }
    float Time() const override { return time; }
    void StartTriggerCallback(float value) override {
        time = value;
        ++starts;
    }
    void StepArrivedTriggerCallback() override { ++steps; }
    void Cancel() override { ++cancels; }

    int amount = 0;
    float time = -1.0f;
    int starts = 0;
    int steps = 0;
    int cancels = 0;
};

// A reward cell: its icon holder is the object itself.
class TestRewardView final : public Engine::Component, public Economy::IRewardView {
public:
    std::string IconPath() const override { return iconPath; }
    int ItemCount() const override { return itemCount; }
    Engine::Vector2 GetIconSize() const override { return GameObject().GetRectTransform().sizeDelta; }
    Engine::Vector3 GetIconPosition() const override { return RectWorldPosition(GameObject()); }

    std::string iconPath = "Icons/Coin";
    int itemCount = 1;
};

class FlightsTest : public ::testing::Test {
protected:
    static constexpr Engine::Vector2 Screen{1080.0f, 1920.0f};
    static constexpr double Frame = TestSupport::SteppedLoop::FrameSeconds;
    static constexpr const char* Coin = "Icons/Coin";
    static constexpr const char* Chest = "Icons/Chest";

    FlightsTest() {
        frames.loop.Ui().SetScreen({Screen});
        for (const char* address : {Coin, Chest}) {
            frames.loop.PrefabRegistry().Register(address, [](Engine::SceneObject& parent) -> Engine::SceneObject& {
                return parent.CreateChild("Icon");
            });
        }
        layerObject = &frames.Create("IconsFly");
        layerObject->SetActive(false);
        service = &BuildIconsFlyLayer(*layerObject);
        layerObject->SetActive(true);
        screenCanvas = &frames.Create("Screen");
        Build::RootCanvas(*screenCanvas, 0);
        frames.Step();  // the canvases take the screen's size
    }

    double Now() const { return frames.loop.FrameTime().UnscaledTime(); }
    FlightCallback Mark(std::vector<double>& times) {
        return [this, &times] { times.push_back(Now()); };
    }
    // Its finish callback keeps the time in finishes and whether the flight was complete, then
    // runs atFinish.
    void RecordFinish(const std::shared_ptr<FlightControllerBase>& flight) {
        const std::weak_ptr<FlightControllerBase> weak = flight;
        flight->CallbackOnFinish = [this, weak] {
            finishes.push_back(Now());
            if (auto live = weak.lock()) completeAtFinish = live->IsComplete();
            if (atFinish) atFinish();
        };
    }
    // A UI rect on the screen canvas, its pivot at the screen point.
    Engine::SceneObject& RectAt(const std::string& name, Engine::Vector2 screenPoint, Engine::Vector2 size = {100, 100},
                                Engine::Vector2 pivot = {0.5f, 0.5f}) {
        Engine::SceneObject& rect = Build::Placed(*screenCanvas, name, {0.0f, 0.0f}, screenPoint, size);
        rect.GetRectTransform().pivot = pivot;
        return rect;
    }
    size_t LayerChildren() const { return layerObject->ChildCount(); }
    // The container objects now in the icon layer.
    std::vector<Engine::SceneObject*> Containers() const {
        std::vector<Engine::SceneObject*> found;
        for (size_t i = 0; i < layerObject->ChildCount(); ++i) found.push_back(layerObject->Child(i));
        return found;
    }
    // Steps frames until the predicate holds, at most limit seconds; false when it never did.
    template <class Predicate>
    bool StepUntil(Predicate&& done, double limitSeconds = 5.0) {
        for (double waited = 0.0; waited < limitSeconds; waited += frameSeconds) {
            if (done()) return true;
            frames.Step(1, frameSeconds);
        }
        return done();
    }

    std::vector<double> starts;
    std::vector<double> finishes;
    bool completeAtFinish = false;
    // Run by the flights' finish callbacks: the last moment their containers surely exist (the
    // run may empty the layer in the same frame as a flight completes).
    std::function<void()> atFinish;
    // The frame length of StepUntil.
    double frameSeconds = Frame;
    Engine::LogCapture log;
    TestSupport::SteppedLoop frames;
    Engine::SceneObject* layerObject = nullptr;
    Engine::SceneObject* screenCanvas = nullptr;
    IconsFlyService* service = nullptr;
};

}  // namespace Tintora::UiTests
