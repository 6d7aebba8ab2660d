#pragma once
// A completion popup's parts laid out as the popup lays them (a 920 x 1180 panel in the middle
// of a 1080 x 1920 canvas, the 600 x 600 picture near its top, the replay's picture quad in a
// world of its own) with the sticker panel fitted in, on a stepped loop. Pointer events go
// through the UI's event system, as a finger's do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coloring/complete/CompletionParts.h"
#include "core/events/ProfileEvents.h"
#include "core/services/ServiceLocator.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VirtualCollection.h"
#include "stickers/StickerDragObject.h"
#include "stickers/StickerPanelController.h"
#include "stickers/StickerPanelView.h"
#include "stickers/StickerViewItem.h"
#include "stickers/StickersPatternLayer.h"
#include "stickers/build/StickerPrefabs.h"
#include "support/CustomEventsOnlyAnalytics.h"
#include "support/SteppedLoop.h"
#include "ui/UiBuild.h"
#include "ui/layout/RectPositions.h"

namespace StickersTests {

namespace Build = Tintora::UI::Build;
namespace Anchors = Tintora::UI::Anchors;
using Tintora::Stickers::StickerDragObject;
using Tintora::Stickers::StickerPanelController;
using Tintora::Stickers::StickersPatternLayer;
using Tintora::Stickers::StickerViewItem;

class UseStickersCounter final : public Engine::Component, public TestSupport::CustomEventsOnlyAnalytics {
public:
    void CustomEvent(const std::string& key, int amount, const Parameters&) override {
        if (key == "tn_use_stickers") amounts.push_back(amount);
    }
    bool IsLoaded() const override { return true; }
    bool IsTesterUser() const override { return false; }
    void LogDebug(const std::string&, bool) override {}

    std::vector<int> amounts;
};

class StickersTest : public ::testing::Test {
protected:
    // Screen points of the layout.
    static constexpr float PictureBottom = 800.0f;
    static constexpr float PictureTop = 1400.0f;
    static constexpr float PictureLeft = 240.0f;
    static constexpr float PictureRight = 840.0f;

    StickersTest() {
        frames.loop.Ui().SetScreen({{1080.0f, 1920.0f}});
        Tintora::Stickers::RegisterStickerPrefabs(frames.loop.PrefabRegistry());
        Tintora::Core::ServiceLocator::Bind<Tintora::Analytics::IAnalyticsManager>(&analytics);
        Tintora::Core::ProfileEvents::Instance().Subscribe("ForProfile", [this](const Tintora::Core::DataProfile& data) {
            profileEvents.push_back(data.Id);
        });
        Engine::SceneObject& canvas = frames.Create("Canvas");
        Build::RootCanvas(canvas, 0);
        Engine::SceneObject& panelObject = Build::Placed(canvas, "Panel", Anchors::Centre, {}, {920.0f, 1180.0f});
        picture = &Build::Placed(panelObject, "Picture", Anchors::Top, {0.0f, -150.0f}, {600.0f, 600.0f});
        Build::Filling(*picture, "Frame");
        Build::Filling(*picture, "Replay");
        Build::Filling(*picture, "Cover");
        Engine::SceneObject& place = Build::Placed(panelObject, "Stickers", Anchors::Top, {0.0f, -780.0f}, {920.0f, 400.0f});
        const Engine::Ref<Engine::SceneObject> root =
            frames.loop.PrefabRegistry().Instantiate(Tintora::Coloring::StickerPanelAddress, &place);
        Engine::SceneObject& world = frames.Create("Replay");
        world.GetTransform().position = {1000.0f, 1000.0f, 0.0f};
        quad = &world.CreateChild("Picture");
        quad->GetTransform().scale = {8.0f, 8.0f, 1.0f};
        Engine::SceneObject& overlay = Build::Filling(panelObject, "Overlay");
        root->GetComponent<Tintora::Coloring::IStickerPanelTemplate>()->FitInto({*picture, overlay, *quad, 9});
        panel = root->GetComponent<StickerPanelController>();
        layer = root->GetComponent<StickersPatternLayer>();
        frames.Step();
    }
    ~StickersTest() override {
        Tintora::Core::ProfileEvents::Instance().UnSubscribe("ForProfile");
        Tintora::Core::ServiceLocator::Unbind<Tintora::Analytics::IAnalyticsManager>();
    }

    // The panel shown for a picture, its cells' stickers loaded.
    void Open() {
        panel->Init(true, [this] { panel->ApplyStickersToPattern(); }, {});
        panel->SetActive(true);
        frames.Step(3);
    }
    StickerViewItem* Cell(int index) const {
        const Engine::UI::VirtualList* list = panel->_panelView->_loopListView.Get();
        Engine::SceneObject* view = list ? list->ViewForIndex(index) : nullptr;
        return view ? view->GetComponent<StickerViewItem>() : nullptr;
    }
    Engine::Vector2 CellCentre(int index) const {
        const Engine::Vector3 at = Tintora::UI::RectWorldPosition(Cell(index)->GameObject());
        return {at.x, at.y};
    }
    void Pointer(Engine::UI::PointerPhase phase, Engine::Vector2 at) {
        frames.loop.Ui().Events().ProcessPointer(0, phase, at);
    }
    // A finger down at `from`, moved in even steps of a frame each to `to`, and lifted there.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 12) {
        Pointer(Engine::UI::PointerPhase::Began, from);
        frames.Step();
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Pointer(Engine::UI::PointerPhase::Moved, from + (to - from) * t);
            frames.Step();
        }
        Pointer(Engine::UI::PointerPhase::Ended, to);
        frames.Step();
    }
    // Straight up from the cell: the sticker trails the finger by what the finger rose above the
    // cell when it took the sticker.
    void TakeUp(int cell, float toY) {
        const Engine::Vector2 from = CellCentre(cell);
        Drag(from, {from.x, toY});
    }
    std::vector<std::string> ShownDragStickers() const {
        std::vector<std::string> names;
        for (const auto& drag : panel->DragObjects()) {
            if (drag && drag->GameObject().ActiveSelf() && drag->Sticker()) names.push_back(drag->Sticker()->Name());
        }
        return names;
    }

    TestSupport::SteppedLoop frames;
    UseStickersCounter analytics;
    std::vector<std::string> profileEvents;
    Engine::SceneObject* picture = nullptr;
    Engine::SceneObject* quad = nullptr;
    StickerPanelController* panel = nullptr;
    StickersPatternLayer* layer = nullptr;
};

}  // namespace StickersTests
