/*
 * Builds the scene that the palette tests share and gives them the steps to drive it. The
 * constructor wires controller, canvas, palette and scrolling list, and Open() then shows a
 * picture, which must happen before Color(), Finish() or Cell() is used. Colouring goes through
 * the pattern's progress data, not through the palette, so the tests see how the palette reacts to
 * it. What it asks of the controller ends up in one ordered list of strings.
 */
#pragma once
// The palette on a UI canvas: a 400 x 100 strip of 100 x 100 cells (four in view and one more
// as buffer), a colouring controller that records what the palette asks of it, and pictures
// whose colours are numbered in index order unless a segment is large.

#include <memory>
#include <string>
#include <vector>

#include "../PatternTestData.h"
#include "coloring/IColoringGameFieldController.h"
#include "coloring/palette/PalletNumbersColorView.h"
#include "coloring/palette/PalletNumbersViewNumbers.h"
#include "core/services/ServiceLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualCollection.h"
#include "support/SteppedLoop.h"
#include "ui/text/UniversalText.h"

namespace PaletteTests {

using namespace ColoringTests;
using namespace Tintora::Coloring;

// Stands in for the game field. Selection calls change the active key and are logged; preview
// calls are ignored, and the fake itself raises none of its events.
class FakeColoringController final : public Engine::Component, public IColoringGameFieldController {
public:
    bool CheatModeEnabled() const override { return cheatMode; }
    int ActiveColorKey() const override { return activeKey; }
    void SetActiveColorKey(int colorIndex) override {
        // The key is the colour index plus one, so colour 3 has key 4, while -1 means that no
        // colour is active. The logged text keeps the plain index.
        activeKey = colorIndex + 1;
        calls.push_back("SetActive " + std::to_string(colorIndex));
    }
    // Logged without touching the active key, so a selection shows up as two entries, such as
    // "SetActive 1" and then "Click 1".
    void ClickColorView(int colorIndex) override { calls.push_back("Click " + std::to_string(colorIndex)); }
    void OnCompleteColor(int colorIndex) override { calls.push_back("Complete " + std::to_string(colorIndex)); }
    void UnSetActiveColor() override {
        activeKey = -1;
        calls.push_back("UnSet");
    }
    void SetColorPreview(bool) override {}
    void SetPreviewColor(Engine::Color) override {}
    const std::function<void()>& OnGameFieldLoadAction() const override { return loadAction; }
    void SetOnGameFieldLoadAction(std::function<void()> action) override { loadAction = std::move(action); }
    float GetProgress() const override { return 0.0f; }
    bool IsProtectColor(int) const override { return false; }
    Engine::EventSource<int>& OnClickColorView() override { return clickEvent; }
    Engine::EventSource<int>& SetActiveColor() override { return activeEvent; }
    Engine::EventSource<int>& OnProtectColor() override { return protectEvent; }

    bool cheatMode = false;
    int activeKey = -1;
    // In call order across all kinds, so a test can check that a completion comes before the next
    // selection.
    std::vector<std::string> calls;
    std::function<void()> loadAction;
    Engine::EventSource<int> clickEvent, activeEvent, protectEvent;
};

// A cell: a button with a swatch, a number label and a progress bar.
inline Engine::SceneObject& BuildCell(Engine::SceneObject& content) {
    // Wires by hand the references that the view needs. The pointers are not owning: the
    // components belong to the cell's objects and go with them.
    Engine::SceneObject& cell = content.CreateChild("Cell");
    cell.AddComponent<Engine::UI::Image>();
    cell.AddComponent<Engine::UI::Button>();
    auto& view = cell.AddComponent<PalletNumbersColorView>();
    Engine::SceneObject& swatch = cell.CreateChild("Swatch");
    view._imageComponent = &swatch.AddComponent<Engine::UI::Image>();
    Engine::SceneObject& number = cell.CreateChild("Number");
    number.AddComponent<Engine::UI::Text>();
    view._textNum = &number.AddComponent<Tintora::UI::UniversalText>();
    Engine::SceneObject& bar = cell.CreateChild("Bar");
    view._progressBar = &bar.AddComponent<Engine::UI::Image>();
    view._progressBarImage = &bar.CreateChild("Fill").AddComponent<Engine::UI::Image>();
    // Stays the last child of a plain cell. Code that tells cells apart by a marker appended after
    // it relies on this.
    view._progressCompleted = &cell.CreateChild("Done").AddComponent<Engine::UI::Image>();
    return cell;
}

class PaletteTest : public ::testing::Test {
protected:
    PaletteTest() {
        frames.loop.Ui().SetScreen({{1000.0f, 1000.0f}});
        controller = &frames.Create("Controller").AddComponent<FakeColoringController>();
        // Bound before the palette is created, so the service is there whenever the palette looks
        // it up.
        Tintora::Core::ServiceLocator::Bind<IColoringGameFieldController>(controller);
        Engine::SceneObject& canvas = frames.Create("Canvas");
        canvas.AddComponent<Engine::UI::Canvas>();
        Engine::SceneObject& object = canvas.CreateChild("Pallet");
        palette = &object.AddComponent<PalletNumbersViewNumbers>();
        // The cell builder used when no themed template supplies one.
        palette->_loopItemTemplate = BuildCell;
        Engine::SceneObject& viewport = object.CreateChild("Viewport");
        Engine::RectTransform& rect = viewport.GetRectTransform();
        // With both anchors on the same point the size comes from sizeDelta alone, whatever the
        // parent's size.
        rect.anchorMin = rect.anchorMax = rect.pivot = Engine::Vector2::Zero();
        rect.sizeDelta = {400.0f, 100.0f};
        content = &viewport.CreateChild("Content");
        content->GetRectTransform() = {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}};
        auto& scroll = viewport.AddComponent<Engine::UI::ScrollRect>();
        scroll.SetContent(content);
        scroll.SetVertical(false);
        auto& list = content->AddComponent<Engine::UI::VirtualList>();
        list.SetAxis(Engine::UI::Axis::Horizontal);
        list.SetItemSize({100.0f, 100.0f});
        // Runs a frame with everything wired, so the components have started before a test opens a
        // picture.
        frames.Step();
    }

    // Opens the palette on a picture of the given segment areas per colour, after colouring the
    // segments given as (colour, index) pairs.
    void Open(const std::vector<std::vector<int>>& areas, const std::vector<std::pair<int, int>>& colored = {}) {
        // A new pattern for each call, so progress from an earlier Open() is not carried over.
        pattern = MakePattern(MetaText(areas));
        pattern->Init(false);
        // Coloured before the palette gets the pattern, so this is progress it finds on opening. A
        // segment coloured after Open() is a change it must react to.
        for (const auto& [color, index] : colored) Color(color, index);
        // The any holds a shared_ptr<Pattern>, and a reader has to ask for exactly that type.
        palette->InitElement(std::any(pattern));
        frames.Step();
        // Opening selects a colour by itself; dropping those calls leaves a test with the ones it
        // causes.
        controller->calls.clear();
    }

    void Color(int color, int index) {
        const int flat = pattern->MetaData().FlatIndexOf(color, index);
        // A negative index would turn into a huge one in the cast below. ASSERT leaves this
        // function but not the caller, so the test goes on after the failure.
        ASSERT_GE(flat, 0);
        pattern->ProgressMetaData().AddColoredSegment(*pattern->MetaData().SegmentsFlatList()[static_cast<size_t>(flat)]);
    }
    // Colours every segment of the colour.
    void Finish(int color) {
        // Goes through the segments in index order, so on an untouched colour the last call is the
        // one that completes it.
        for (int i = 0; i < pattern->MetaData().GetSegmentsCount(color); ++i) Color(color, i);
    }

    PalletNumbersColorView* Cell(int position) const {
        Engine::SceneObject* view = palette->_loopListView->ViewForIndex(position);
        // Null when the position has no view or its view is switched off, as for position 7 of
        // eight colours before any scrolling. Tests check it before use where that can happen.
        return view && view->ActiveSelf() ? view->GetComponent<PalletNumbersColorView>() : nullptr;
    }

    // Declared before the raw pointers because they point into the scene it runs; they are valid
    // as long as it lives.
    TestSupport::SteppedLoop frames;
    FakeColoringController* controller = nullptr;
    PalletNumbersViewNumbers* palette = nullptr;
    Engine::SceneObject* content = nullptr;
    std::shared_ptr<Pattern> pattern;
};

}  // namespace PaletteTests
