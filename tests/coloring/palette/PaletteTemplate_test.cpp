// The palette's cells from a themed template: made from the address it picks, from the built
// cell without one, and made again when a theme change picks another.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "PaletteTestSupport.h"
#include "engine/Prefabs.h"
#include "engine/Log.h"
#include "ui/ThemedTemplate.h"

using namespace PaletteTests;

namespace {

// No area is large, so the order is 0, 1, 2. Colour 0 has one segment, and a single coloured
// segment finishes it.
const std::vector<std::vector<int>> ThreeColours{{100}, {100, 100}, {100}};

// Picks the address it is told and tells the palette when asked to.
class FakeThemedTemplate final : public Engine::Component, public Tintora::UI::IThemedTemplate {
public:
    const std::string& GetTemplateByCurrentSkin() override { return address; }
    Engine::EventSource<>& TemplateChangedEvent() override { return changed; }

    std::string address;
    // Setting the address notifies nobody; a test changes it first and then raises this, so that
    // listeners read the new address.
    Engine::EventSource<> changed;
};

class PaletteTemplateTest : public PaletteTest {
protected:
    PaletteTemplateTest() {
        for (const char* look : {"Square", "Flower"}) {
            // The lambda keeps the pointer by value, and it points to a string literal, so it
            // outlives the loop. The marker is added after the cell is built and so becomes its
            // last child, where Looks() searches.
            frames.loop.PrefabRegistry().Register(std::string("Cells/") + look, [look](Engine::SceneObject& content) -> Engine::SceneObject& {
                Engine::SceneObject& cell = BuildCell(content);
                cell.CreateChild(look);
                return cell;
            });
        }
    }
    // The look of each cell in view: the name of its marker child, "Built" without one.
    std::vector<std::string> Looks() const {
        std::vector<std::string> looks;
        for (int position = 0; position < palette->_loopListView->Count(); ++position) {
            PalletNumbersColorView* cell = Cell(position);
            // Positions without an active view are skipped, so the list can be shorter than the
            // strip's count.
            if (!cell) continue;
            // A cell straight from BuildCell ends with its "Done" child, which is reported as
            // "Built".
            const Engine::SceneObject* marker = cell->GameObject().Child(cell->GameObject().ChildCount() - 1);
            looks.push_back(marker->Name() == "Square" || marker->Name() == "Flower" ? marker->Name() : "Built");
        }
        return looks;
    }
};

TEST_F(PaletteTemplateTest, CellsComeFromThePickedAddressOrTheBuiltCell) {
    struct Case {
        bool themed;
        const char* address;
        const char* look;
        bool warned;
    };
    // An empty address falls back quietly to the built cell; an address with no registered prefab
    // falls back too, but with a warning.
    const Case cases[] = {{false, "", "Built", false},
                          {true, "Cells/Square", "Square", false},
                          {true, "", "Built", false},
                          {true, "Cells/Nowhere", "Built", true}};
    for (const Case& each : cases) {
        // A new capture per case keeps one case's warning out of the next.
        Engine::LogCapture log;
        // The template of the case before must be gone at once, or the palette could still find it
        // beside the new one.
        if (auto* old = palette->GetComponent<FakeThemedTemplate>()) Engine::DestroyImmediate(*old);
        if (each.themed) palette->GameObject().AddComponent<FakeThemedTemplate>().address = each.address;
        // Removes the cells of the case before so that they can't be reused with their old look.
        // Going backwards keeps the remaining indexes valid.
        for (size_t i = content->ChildCount(); i > 0; --i) Engine::DestroyImmediate(*content->Child(i - 1));
        Open(ThreeColours);
        EXPECT_THAT(Looks(), ::testing::ElementsAre(each.look, each.look, each.look)) << each.address;
        EXPECT_EQ(!log.Messages(Engine::LogLevel::Warning).empty(), each.warned) << each.address;
    }
}

TEST_F(PaletteTemplateTest, AnotherPickMakesEveryCellAgainAndAColourInItsCompletionLeavesAtOnce) {
    auto& themed = palette->GameObject().AddComponent<FakeThemedTemplate>();
    themed.address = "Cells/Square";
    Open(ThreeColours);
    palette->SelectColorByColorIndex(2);
    // Colour 0 is not selected, so the selection stays on 2 while its cell plays the completion.
    Finish(0);
    ASSERT_EQ(palette->PalletColors().size(), 3u) << "colour 0's cell plays its completion";

    themed.address = "Cells/Flower";
    // The checks follow without a step in between: the cells are remade, and the finished colour
    // dropped, during the raise itself.
    themed.changed.Raise();
    EXPECT_EQ(palette->PalletColors(), (std::vector<int>{1, 2}));
    EXPECT_THAT(Looks(), ::testing::ElementsAre("Flower", "Flower"));
    EXPECT_EQ(palette->SelectedColorIndex, 2) << "the selection stays";
    // Long enough for the old completion to have run out, had it survived the change.
    frames.Step(120);
    EXPECT_EQ(palette->PalletColors(), (std::vector<int>{1, 2})) << "the old cell's completion removes nothing more";
    EXPECT_THAT(Looks(), ::testing::ElementsAre("Flower", "Flower"));
}

}  // namespace
