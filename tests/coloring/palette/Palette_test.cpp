#include <gtest/gtest.h>

#include "../ColoringTestSupport.h"
#include "PaletteTestSupport.h"
#include "coloring/palette/AutoSelectNextColorToggleButton.h"
#include "engine/Log.h"

using namespace PaletteTests;

namespace {

// Colour 3 has one segment over 15000 texels and fewer segments than colour 0: it is numbered
// first, so the order is 3, 0, 1, 2, 4 (numbers 1 to 5).
const std::vector<std::vector<int>> FiveColours{{100, 100}, {100}, {100, 100}, {20000}, {100}};

TEST_F(PaletteTest, OpensWithTheUnfinishedColoursInTheirOrderNumberedWithGaps) {
    Open(FiveColours, {{0, 0}, {0, 1}, {2, 0}, {2, 1}});
    EXPECT_EQ(palette->PalletColors(), (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(palette->PalletColorsToUse(), (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(palette->NumPallets(), (std::vector<int>{1, 3, 5}));
    ASSERT_EQ(palette->_loopListView->Count(), 3);
    for (int position = 0; position < 3; ++position) {
        PalletNumbersColorView* cell = Cell(position);
        ASSERT_TRUE(cell) << position;
        EXPECT_EQ(cell->GameObject().Name(), "PalletColorView_" + std::to_string(position));
        EXPECT_EQ(cell->ColorIndex(), palette->PalletColors()[static_cast<size_t>(position)]);
        EXPECT_EQ(cell->_textNum->text(), std::to_string(palette->NumPallets()[static_cast<size_t>(position)]));
    }
    EXPECT_EQ(Cell(1)->SwatchColor(), (Engine::Color32{10, 20, 30, 255}));
}

struct FirstSelection {
    const char* name;
    std::vector<std::pair<int, int>> colored;
    int selected;
};

class PaletteFirstSelection : public PaletteTest, public ::testing::WithParamInterface<FirstSelection> {};

// Nothing coloured: the first colour in the order; else the first partly coloured one in it.
TEST_P(PaletteFirstSelection, SelectsThePartlyColouredColourElseTheFirst) {
    Engine::LogCapture log;
    Open(FiveColours, GetParam().colored);
    EXPECT_EQ(palette->SelectedColorIndex, GetParam().selected);
    EXPECT_EQ(controller->activeKey, GetParam().selected + 1);
    EXPECT_TRUE(log.Contains("PalletNumbersView : SelectColor : -1"));
    EXPECT_TRUE(Cell(0)->SelectedStatus() == (palette->PalletColors()[0] == GetParam().selected));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PaletteFirstSelection,
    ::testing::Values(FirstSelection{"NothingColoured", {}, 3}, FirstSelection{"OneColourStarted", {{2, 0}}, 2},
                      FirstSelection{"TheFirstStartedInTheOrder", {{2, 0}, {0, 0}}, 0}),
    [](const ::testing::TestParamInfo<FirstSelection>& info) { return info.param.name; });

struct Completion {
    const char* name;
    int select;    // clicked before
    int finish;    // coloured to the end
    int selected;  // afterwards
    std::vector<std::string> calls;
};

class PaletteCompletion : public PaletteTest, public ::testing::WithParamInterface<Completion> {};

// Order 3, 0, 1, 2, 4: the selection moves to the next colour, or the one before from the last.
TEST_P(PaletteCompletion, MovesTheSelectionOnWhenTheSelectedColourIsFinished) {
    Open(FiveColours);
    palette->SelectColorByColorIndex(GetParam().select);
    controller->calls.clear();
    Finish(GetParam().finish);
    EXPECT_EQ(palette->SelectedColorIndex, GetParam().selected);
    EXPECT_EQ(controller->calls, GetParam().calls);
    EXPECT_EQ(palette->RemainsColorsCount(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, PaletteCompletion,
    ::testing::Values(Completion{"SelectedMiddleGoesToTheNext", 0, 0, 1, {"Complete 0", "SetActive 1", "Click 1"}},
                      Completion{"SelectedLastGoesToTheOneBefore", 4, 4, 2, {"Complete 4", "SetActive 2", "Click 2"}},
                      Completion{"UnselectedKeepsTheSelection", 1, 2, 1, {"Complete 2"}}),
    [](const ::testing::TestParamInfo<Completion>& info) { return info.param.name; });

TEST_F(PaletteTest, FinishingTheLastColourLeavesNoActiveColour) {
    Open({{100}, {100}}, {{0, 0}});
    ASSERT_EQ(palette->PalletColorsToUse(), std::vector<int>{1});
    Finish(1);
    EXPECT_TRUE(palette->PalletColorsToUse().empty());
    EXPECT_EQ(controller->calls, (std::vector<std::string>{"Complete 1", "UnSet"}));
    EXPECT_EQ(controller->activeKey, -1);
}

// A finished cell punches, shows its mark for a second of real time and shrinks; then the
// colour leaves the strip and the strip shrinks 0.1 s later. A reused cell gets its swatch back.
TEST_F(PaletteTest, AFinishedCellPlaysItsCompletionThenLeavesTheStrip) {
    Open(FiveColours);
    PalletNumbersColorView* first = Cell(0);
    ASSERT_TRUE(first);
    Finish(3);
    EXPECT_TRUE(first->Completed());
    EXPECT_EQ(palette->PalletColorsToUse().size(), 4u);
    EXPECT_EQ(palette->PalletColors().size(), 5u);
    frames.Step(60);  // 1.2 s
    EXPECT_EQ(palette->PalletColors().size(), 5u);
    frames.Step(40);
    EXPECT_EQ(palette->PalletColors(), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(palette->_loopListView->Count(), 4);
    ASSERT_TRUE(Cell(0));
    EXPECT_EQ(Cell(0)->ColorIndex(), 0);
    EXPECT_EQ(Cell(0)->_textNum->text(), "2");
    EXPECT_EQ(Cell(0)->_imageComponent->GameObject().GetTransform().scale, Engine::Vector3::One());
    EXPECT_FALSE(Cell(0)->Completed());
}

// While colour 3's cell plays its completion the strip may bind its cells again: each keeps its
// colour's own number.
TEST_F(PaletteTest, CellsBoundDuringACompletionKeepTheirColoursNumbers) {
    Open(FiveColours);
    Finish(3);
    EXPECT_EQ(palette->NumPallets(), (std::vector<int>{2, 3, 4, 5}));
    palette->_loopListView->Refresh();
    for (int position = 1; position < 5; ++position) {
        PalletNumbersColorView* cell = Cell(position);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->ColorIndex(), palette->PalletColors()[static_cast<size_t>(position)]);
        EXPECT_EQ(cell->_textNum->text(), std::to_string(position + 1));
    }
}

TEST_F(PaletteTest, InCheatModeAFinishedCellLeavesWithoutItsAnimation) {
    controller->cheatMode = true;
    Open(FiveColours);
    Finish(0);
    EXPECT_EQ(palette->PalletColors(), (std::vector<int>{3, 1, 2, 4}));
    frames.Step(6);
    EXPECT_EQ(palette->_loopListView->Count(), 4);
}

// Eight colours and room for five cells: a colour finished while its cell is scrolled out of
// the strip leaves it all the same.
TEST_F(PaletteTest, AColourFinishedOutOfTheStripLeavesIt) {
    Open({{100}, {100}, {100}, {100}, {100}, {100}, {100}, {100}});
    ASSERT_FALSE(Cell(7));
    Finish(7);
    EXPECT_EQ(palette->PalletColors().size(), 7u);
    frames.Step(6);
    EXPECT_EQ(palette->_loopListView->Count(), 7);
}

TEST_F(PaletteTest, DigitsAreDarkOnLightSwatchesAndLightOnDarkOnes) {
    Open(FiveColours);
    PalletNumbersColorView* cell = Cell(0);
    ASSERT_TRUE(cell);
    cell->Init(3, 1, 0.0f, nullptr, {230, 220, 200, 255}, *palette);
    EXPECT_EQ(cell->DigitColor(), cell->_colorIndexTextDark);
    EXPECT_EQ(cell->_textNum->color(), cell->_colorIndexTextDark);
    cell->Init(3, 1, 0.0f, nullptr, {100, 100, 100, 255}, *palette);
    EXPECT_EQ(cell->DigitColor(), cell->_colorIndexTextLight);
    // By contrast, not by the mean of the channels: bright yellows and greens have a low mean
    // but are light, a strong red and a deep blue are dark.
    struct Case {
        Engine::Color32 swatch;
        bool dark;
    };
    for (const Case& c : {Case{{255, 255, 255, 255}, true}, Case{{255, 220, 0, 255}, true},
                          Case{{150, 230, 150, 255}, true}, Case{{0, 200, 255, 255}, true},
                          Case{{200, 30, 30, 255}, false}, Case{{40, 60, 160, 255}, false}, Case{{0, 0, 0, 255}, false}}) {
        cell->Init(3, 1, 0.0f, nullptr, c.swatch, *palette);
        EXPECT_EQ(cell->DigitColor(), c.dark ? cell->_colorIndexTextDark : cell->_colorIndexTextLight)
            << int(c.swatch.r) << " " << int(c.swatch.g) << " " << int(c.swatch.b);
    }
}

TEST_F(PaletteTest, ACellClickSelectsItsColourAndShowsItsProgress) {
    Open(FiveColours, {{2, 0}});
    PalletNumbersColorView* cell = Cell(3);  // colour 2, half coloured
    ASSERT_TRUE(cell);
    EXPECT_FLOAT_EQ(cell->_progressBarImage->FillAmount(), 0.5f);
    EXPECT_EQ(cell->_progressBar->GetColor(), cell->_progressStartColor);
    EXPECT_EQ(Cell(0)->_progressBar->GetColor(), Cell(0)->_progressHideColor);
    Cell(1)->GetButton()->OnClick().Invoke();
    EXPECT_EQ(palette->SelectedColorIndex, 0);
    EXPECT_EQ(controller->calls, (std::vector<std::string>{"SetActive 0", "Click 0"}));
    EXPECT_TRUE(Cell(1)->SelectedStatus());
    EXPECT_FALSE(cell->SelectedStatus());
}

TEST(AutoSelectNextColorToggle, StoresOneThenZeroAsTheSettingsBalance) {
    TestSupport::SteppedLoop frames;
    auto& currencies = frames.Create("Currencies").AddComponent<Tintora::ColoringTestFakes::FakeCurrencies>();
    Tintora::Core::ServiceLocator::Bind<Tintora::Economy::ICurrencyManager>(&currencies);
    Engine::SceneObject& object = frames.Create("Toggle");
    object.AddComponent<Engine::UI::Button>();
    auto& toggle = object.AddComponent<AutoSelectNextColorToggleButton>();
    frames.Step();
    EXPECT_FALSE(toggle.IsEnabled());
    toggle.GetButton()->OnClick().Invoke();
    toggle.GetButton()->OnClick().Invoke();
    EXPECT_EQ(currencies.calls, (std::vector<std::string>{"Set AutoSelectNextColor 1 AutoSelectNextColor AutoSelectNextColor Settings",
                                                          "Set AutoSelectNextColor 0 AutoSelectNextColor AutoSelectNextColor Settings"}));
    EXPECT_EQ(currencies.GetCurrency(Tintora::CURRENCY::AutoSelectNextColor), 0);
    EXPECT_FALSE(toggle.IsEnabled());
}

}  // namespace
