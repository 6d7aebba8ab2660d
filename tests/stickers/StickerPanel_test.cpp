#include <gtest/gtest.h>

#include <limits>

#include "StickersTestSupport.h"
#include "engine/Log.h"
#include "engine/ui/RectMath.h"

namespace StickersTests {
namespace {

using Tintora::Coloring::StickersData;

std::vector<std::string> Names(const std::vector<StickersData>& records) {
    std::vector<std::string> names;
    for (const StickersData& record : records) names.push_back(record.Name);
    return names;
}

}  // namespace

// Three stickers pulled up onto the picture stay there; one released above it is hidden, and the
// next sticker taken from the strip reuses its object. Applying moves the placed ones into the
// picture's layer in the order they were taken, with one profile event each and one report of
// how many the picture holds.
TEST_F(StickersTest, PlacedStickersStayADroppedOneIsReusedAndApplyingKeepsTheirOrder) {
    Open();
    ASSERT_NE(Cell(3), nullptr);
    TakeUp(1, 1150.0f);
    TakeUp(2, 1250.0f);
    TakeUp(3, 1050.0f);
    EXPECT_EQ(ShownDragStickers(), (std::vector<std::string>{"heart", "sun", "flower"}));

    TakeUp(0, 1750.0f);  // released above the picture
    ASSERT_EQ(panel->DragObjects().size(), 4u);
    const Engine::Ref<StickerDragObject> dropped = panel->DragObjects()[3];
    EXPECT_FALSE(dropped->GameObject().ActiveSelf()) << "a sticker dropped outside the picture is not placed";

    TakeUp(4, 1200.0f);
    ASSERT_EQ(panel->DragObjects().size(), 4u) << "the hidden drag object is taken again";
    EXPECT_TRUE(dropped->GameObject().ActiveSelf());
    EXPECT_EQ(dropped->Sticker()->Name(), "rainbow");

    panel->OnClickAddButton();
    EXPECT_EQ(layer->Keys(), (std::vector<int32_t>{1, 2, 3, 5}));
    EXPECT_EQ(Names(panel->GetStickersData()), (std::vector<std::string>{"heart", "sun", "flower", "rainbow"}));
    EXPECT_EQ(profileEvents, std::vector<std::string>(4, "AddStickers"));
    EXPECT_EQ(analytics.amounts, std::vector<int>{4});
    EXPECT_EQ(panel->LoadedStickerCount(), 0u) << "the loaded copies go once applied";
}

TEST_F(StickersTest, APlacedStickerStaysWhereItWasDroppedOnThePicture) {
    Open();
    TakeUp(2, 1250.0f);
    ASSERT_EQ(panel->DragObjects().size(), 1u);
    const Engine::Vector3 at = Tintora::UI::RectWorldPosition(panel->DragObjects()[0]->GameObject());
    EXPECT_NEAR(at.x, CellCentre(2).x, 1.0f);
    EXPECT_GT(at.y, PictureBottom);
    EXPECT_LT(at.y, 1250.0f) << "it trails below the finger";
    panel->OnClickAddButton();
    const StickersData record = panel->GetStickersData().at(0);
    EXPECT_NEAR(record.Position.x, at.x - (PictureLeft + PictureRight) / 2.0f, 1.0f)
        << "kept from the picture's centre, in canvas units";
    EXPECT_NEAR(record.Position.y, at.y - (PictureBottom + PictureTop) / 2.0f, 1.0f);
}

// A finger that goes sideways first only scrolls the strip; one that rises above the pressed cell
// takes its sticker, which follows the same finger.
TEST_F(StickersTest, ASidewaysPullScrollsTheStripAndAnUpwardPullTakesTheSticker) {
    Open();
    const Engine::Vector2 from = CellCentre(2);
    Drag(from, {from.x - 300.0f, from.y + 150.0f});
    EXPECT_TRUE(panel->DragObjects().empty());
    EXPECT_EQ(panel->_panelView->SelectedSticker(), nullptr);

    const Engine::Vector2 next = CellCentre(3);
    Pointer(Engine::UI::PointerPhase::Began, next);
    frames.Step();
    for (float y = next.y + 40.0f; y <= next.y + 400.0f; y += 40.0f) {
        Pointer(Engine::UI::PointerPhase::Moved, {next.x, y});
        frames.Step();
    }
    ASSERT_EQ(panel->DragObjects().size(), 1u);
    const float before = Tintora::UI::RectWorldPosition(panel->DragObjects()[0]->GameObject()).y;
    Pointer(Engine::UI::PointerPhase::Moved, {next.x, next.y + 500.0f});
    frames.Step();
    EXPECT_NEAR(Tintora::UI::RectWorldPosition(panel->DragObjects()[0]->GameObject()).y, before + 100.0f, 1.0f)
        << "the rest of the gesture moves the sticker";
    Pointer(Engine::UI::PointerPhase::Ended, {next.x, next.y + 500.0f});
    frames.Step();
    EXPECT_EQ(panel->DragObjects().size(), 1u);
}

// Order numbers are unique: two stickers taken in one frame, and stickers placed after the
// picture's records were rebuilt in a later run, each get a key of their own.
TEST_F(StickersTest, StickerKeysNeverRepeatWithinAFrameOrAfterARestart) {
    Open();
    const std::vector<StickersData> records{{"star", 0, {186.0f, 186.0f}, {-100.0f, 50.0f, 0.0f}, {1, 1, 1}, {0, 0, 30}},
                                            {"moon", 1, {186.0f, 186.0f}, {120.0f, -40.0f, 0.0f}, {2, 2, 1}, {0, 0, 0}}};
    Engine::Task<void> loading = panel->LoadStickers(records);
    ASSERT_TRUE(frames.StepUntil([&] { return loading.IsCompleted(); }));
    EXPECT_EQ(layer->Keys(), (std::vector<int32_t>{0, 1}));

    Engine::UI::PointerEventData first, second;
    StickerDragObject* a = panel->MakeNewStickerDragObject(first, *Cell(2)->Sticker(), Cell(2)->StickerSize());
    StickerDragObject* b = panel->MakeNewStickerDragObject(second, *Cell(3)->Sticker(), Cell(3)->StickerSize());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->OrderId, 2);
    EXPECT_EQ(b->OrderId, 3);
    for (StickerDragObject* drag : {a, b}) Tintora::UI::SetRectWorldPosition(drag->GameObject(), {540.0f, 1100.0f, 0.0f});
    panel->ApplyStickersToPattern();
    EXPECT_EQ(layer->Keys(), (std::vector<int32_t>{0, 1, 2, 3}));
    const std::vector<StickersData> kept = panel->GetStickersData();
    EXPECT_EQ(Names(kept), (std::vector<std::string>{"star", "moon", "sun", "flower"}))
        << "the rebuilt stickers are kept with the new ones";
    EXPECT_NEAR(kept[0].Rotate.z, 30.0f, 1e-3f);
    EXPECT_NEAR(kept[1].Scale.x, 2.0f, 1e-4f);
    EXPECT_NEAR(kept[1].Position.x, 120.0f, 1e-3f);
}

// Records come from the device: one that can't be placed is left out with a warning, one naming a
// sticker that does not load is skipped with the panel's error, the others are rebuilt.
TEST_F(StickersTest, RecordsThatCantBePlacedAreLeftOut) {
    Engine::LogCapture log;
    Open();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<StickersData> records{{"heart", 0, {186.0f, 186.0f}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
                                            {"heart", 1, {-5.0f, 186.0f}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
                                            {"heart", 2, {186.0f, 186.0f}, {nan, 0, 0}, {1, 1, 1}, {0, 0, 0}},
                                            {"no_such_sticker", 3, {186.0f, 186.0f}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
                                            {"", 4, {186.0f, 186.0f}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}}};
    Engine::Task<void> loading = panel->LoadStickers(records);
    ASSERT_TRUE(frames.StepUntil([&] { return loading.IsCompleted(); }));
    EXPECT_EQ(Names(panel->GetStickersData()), std::vector<std::string>{"heart"});
    int leftOut = 0;
    for (const std::string& message : log.Messages(Engine::LogLevel::Warning)) {
        leftOut += message.starts_with("StickerPanel: a sticker record that can't be placed is left out");
    }
    EXPECT_EQ(leftOut, 3);
    EXPECT_TRUE(log.Contains("StickerPanel: Can't load Stiker from no_such_sticker"));
}

TEST_F(StickersTest, ADisabledPanelOrNoRecordsRebuildNothing) {
    const std::vector<StickersData> records{{"heart", 0, {186.0f, 186.0f}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}}};
    panel->Init(false, nullptr, {});
    EXPECT_TRUE(panel->LoadStickers(records).IsCompleted());
    panel->Init(true, nullptr, {});
    EXPECT_TRUE(panel->LoadStickers({}).IsCompleted());
    frames.Step(3);
    EXPECT_EQ(layer->StickersCount(), 0);
    EXPECT_FALSE(panel->Visible());
}

TEST_F(StickersTest, ApplyingWithNothingPlacedReportsNothing) {
    Open();
    panel->OnClickAddButton();
    EXPECT_TRUE(analytics.amounts.empty());
    EXPECT_TRUE(profileEvents.empty());
    EXPECT_TRUE(panel->GetStickersData().empty());
}

// Two cells asking for one sticker at once leave one loaded copy; a cell recycled while its
// sticker loads shows only the sticker it was last given.
TEST_F(StickersTest, OneLoadedCopyPerNameAndARecycledCellShowsItsLastSticker) {
    panel->Init(true, nullptr, {});
    Engine::Task<Engine::Ref<Tintora::Stickers::IStickerObject>> first = panel->GetLoadedSticker("crown");
    Engine::Task<Engine::Ref<Tintora::Stickers::IStickerObject>> second = panel->GetLoadedSticker("crown");
    ASSERT_TRUE(frames.StepUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));
    EXPECT_EQ(panel->LoadedStickerCount(), 1u);
    EXPECT_EQ(first.Result().Get(), second.Result().Get());
    EXPECT_EQ(panel->_loadedStickerParent->ChildCount(), 1u) << "the second copy is gone";

    Open();
    StickerViewItem* cell = Cell(0);
    cell->Init(*panel->_panelView, "cupcake");  // loads on a later frame
    cell->Init(*panel->_panelView, "star");     // loaded already
    frames.Step(3);
    ASSERT_NE(cell->Sticker(), nullptr);
    EXPECT_EQ(cell->Sticker()->Name(), "star");
}

// With a locked width a sticker twice as wide as tall is shown as wide as the cell is high and is
// taken from the strip at one and a half times that.
TEST_F(StickersTest, ALockedCellFitsTheStickersLongerSide) {
    Open();
    StickerViewItem* cell = Cell(0);
    Tintora::Stickers::IStickerObject* shown = cell->Sticker();
    ASSERT_NE(shown, nullptr);
    shown->Resize({200.0f, 100.0f});
    cell->UpdateSticker(*shown);
    const float height = Engine::UI::RectSize(*cell->_content).y;
    EXPECT_NEAR(shown->Size().x, height, 1e-3f);
    EXPECT_NEAR(shown->Size().y, height / 2.0f, 1e-3f);
    EXPECT_NEAR(cell->StickerSize().x, height * 1.5f, 1e-3f);
}

}  // namespace StickersTests
