// Taps on the picture: the sample ring, which segment a tap fills, and the tap effects.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ColoringFixture.h"
#include "coloring/ColoringControllerByNumbers.h"
#include "coloring/TapEffects.h"
#include "coloring/format/ColoringConstants.h"

namespace ColoringTests {
namespace {

namespace Names = Tintora::Coloring::ColoringConstants;
using Tintora::Coloring::ColoringControllerByNumbers;
using Tintora::Coloring::EffectView;
using Tintora::Coloring::IGameFieldEffects;
using Tintora::Coloring::TapEffects;
using Tintora::Coloring::TapSetup;

constexpr int NoFill = -1;
// The 32-texel key on a 48-unit quad centred on the 64-pixel screen: texel t spans screen
// pixels 8 + 1.5 t to 8 + 1.5 (t + 1).
constexpr float QuadSide = 48;
// A whole texel number gives the texel's lower edge and a half its middle: 16.5 gives 32.75, the
// middle of the outline column, which spans 32 to 33.5.
float ScreenOf(float texel) { return 8.0f + 1.5f * texel; }

// Colour 0 has a left and a right segment either side of an outline column at x 16; colour 1
// has a small segment in the top right corner.
KeyPicture TwoHalves() {
    KeyPicture key(32, 32);
    // Red is the colour's number plus one and green the segment's number within that colour, so
    // {1, 1, 0} is the second segment of colour 0. The outline column has red 0 and belongs to no
    // segment.
    key.Fill(0, 0, 16, 32, {1, 0, 0}).Fill(16, 0, 1, 32, {0, 0, 255}).Fill(17, 0, 15, 32, {1, 1, 0});
    // Painted last because it takes its four texels out of the right segment, which was filled
    // over the full height.
    key.Fill(30, 30, 2, 2, {2, 0, 0});
    key.Palette({{255, 0, 0, 255}, {0, 90, 200, 255}});
    return key;
}

// Keeps the effect requests in call order instead of showing anything, so a test can count them
// and read their arguments.
class RecordingEffects final : public Engine::Component, public IGameFieldEffects {
public:
    void SpawnEffect(std::string_view name, Engine::Vector2 position, Engine::Color tint) override {
        spawned.push_back({std::string(name), position, tint});
    }
    struct Spawned {
        std::string name;
        Engine::Vector2 position;
        Engine::Color tint;
    };
    std::vector<Spawned> spawned;
};

class Taps : public ColoringTest {
protected:
    // Builds the tap controller and opens the picture, so taps can follow at once. The recorder
    // comes first because its address goes into the setup, replacing any effects the caller put
    // there.
    void MakeTapController(TapSetup tapSetup = {}) {
        effects = &frames.Create("Effects").AddComponent<RecordingEffects>();
        tapSetup.effects = effects;
        quad = &MakeQuad(QuadSide);
        ColoringFieldSetup setup;
        setup.coloringObject = quad;
        taps = &frames.Create("Controller").AddComponent<ColoringControllerByNumbers>(setup, std::move(tapSetup));
        // The fixture's inherited pointer must name the same object, since the shared helpers work
        // on it.
        controller = taps;
        taps->OnTapColorSegment().Subscribe([this](Engine::Vector3 world, const SegmentModel& segment) {
            tapWorld.push_back(world);
            // The address is kept, not a copy, so that a test can check for the very segment of
            // the pattern's flat list.
            tapSegments.push_back(&segment);
        });
        Open(key.MakePicture());
    }
    Tintora::Coloring::PatternProgressMetaData& Progress() { return taps->CurrentPattern()->ProgressMetaData(); }
    // Flat indices run through the colours in order: the left segment is 0 and the right one 1.
    // The index is not range-checked.
    const SegmentModel& Segment(int flat) { return *taps->CurrentPattern()->MetaData().SegmentsFlatList()[static_cast<size_t>(flat)]; }
    // The flat index the last tap filled, or NoFill.
    int LastFill(size_t before) {
        // The size is compared because the last entry alone may be older than the tap: with
        // segment 1 coloured beforehand and nothing filled, back() would still give 1.
        const auto& history = Progress().SegmentsColoredHistory();
        return history.size() > before ? history.back() : NoFill;
    }

    KeyPicture key = TwoHalves();
    ColoringControllerByNumbers* taps = nullptr;
    RecordingEffects* effects = nullptr;
    std::vector<Engine::Vector3> tapWorld;
    std::vector<const SegmentModel*> tapSegments;
};

struct TapCase {
    const char* name;
    int activeColor;  // -1: none
    // Flat indices of the segments coloured before the tap.
    std::vector<int> colored;
    Engine::Vector2 tap;
    // Flat index of the segment the tap must fill, or NoFill.
    int filled;
};

class TapTable : public Taps, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTable, FillsAtMostOneUncolouredSegmentOfTheActiveColour) {
    MakeTapController();
    // A skip raised inside a helper ends only that helper, so the test body has to leave by
    // itself.
    if (IsSkipped()) return;
    // Written straight into the progress, not tapped, so the counts of tap events and effects
    // still start at zero.
    for (int flat : GetParam().colored) ASSERT_TRUE(Progress().AddColoredSegment(Segment(flat)));
    if (GetParam().activeColor >= 0) taps->SetActiveColorKey(GetParam().activeColor);
    const size_t before = Progress().SegmentsColoredHistory().size();
    taps->TouchPattern(GetParam().tap);
    EXPECT_EQ(LastFill(before), GetParam().filled);
    EXPECT_EQ(Progress().SegmentsColoredHistory().size(), before + (GetParam().filled == NoFill ? 0 : 1));
    EXPECT_EQ(tapSegments.size(), GetParam().filled == NoFill ? 0u : 1u);
    EXPECT_EQ(effects->spawned.size(), tapSegments.size());
}

// The tap's own point finds no segment here, so the result depends on the ring alone.
const Engine::Vector2 OnOutline{ScreenOf(16.5f), 32.0f};

// The ring starts straight right, so from the outline segment 1 wins over segment 0 until it is
// coloured. The tap at texel 12 is at pixel 26 and the right segment starts at 33.5, so that case
// needs a default radius of at least 7.5 pixels.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapTable,
    ::testing::Values(TapCase{"InsideASegment", 0, {}, {ScreenOf(8), 32}, 0},
                      TapCase{"OnTheOutlineTheFirstRingPointWins", 0, {}, OnOutline, 1},
                      TapCase{"OnTheOutlineAColouredNeighbourIsPassedOver", 0, {1}, OnOutline, 0},
                      TapCase{"OnAColouredSegmentAnUncolouredOneWithinTheRing", 0, {0}, {ScreenOf(12), 32}, 1},
                      TapCase{"NoActiveColourNeverFills", -1, {}, {ScreenOf(8), 32}, NoFill},
                      TapCase{"OnlyOtherColoursAround", 1, {}, OnOutline, NoFill},
                      TapCase{"AllAroundColoured", 0, {0, 1}, OnOutline, NoFill},
                      // Every ray misses: the key's texel (0, 0), which belongs to a segment of
                      // the active colour, is never read.
                      TapCase{"BesideThePicture", 0, {}, {-100, -100}, NoFill}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Taps, ATapFillsFromItsPointForTheSegmentsTimeWithItsEventAndEffect) {
    MakeTapController();
    if (IsSkipped()) return;
    taps->SetActiveColorKey(0);
    taps->TouchPattern({ScreenOf(8), 32});
    const Engine::Material& material = *taps->Renderer().GetMaterial();
    const Engine::Vector4 start = material.GetVector(Names::ColoringStartCoord);
    // (20 - 8) / 48 = 0.25: the start is given as a fraction of the quad, not in pixels.
    EXPECT_NEAR(start.x, (ScreenOf(8) - 8) / QuadSide, 1e-4);
    EXPECT_NEAR(start.y, 0.5f, 1e-4);
    // 32 / sqrt(16 x 32) x 0.2
    EXPECT_FLOAT_EQ(material.GetFloat(Names::TimeColoringLenght), static_cast<float>(32 / std::sqrt(512.0) * 0.2));
    EXPECT_EQ(material.GetColor(Names::CurrentColor), Engine::Color::Red());
    ASSERT_EQ(tapWorld.size(), 1u);
    // Screen pixel 20 less the screen's centre at 32 is -12, as one world unit covers one pixel.
    EXPECT_NEAR(tapWorld[0].x, ScreenOf(8) - 32, 1e-4) << "the tap point in the world";
    EXPECT_NEAR(tapWorld[0].y, 0.0f, 1e-4);
    EXPECT_EQ(tapSegments[0], &Segment(0));
    ASSERT_EQ(effects->spawned.size(), 1u);
    EXPECT_EQ(effects->spawned[0].name, "TouchEndAnimation");
    EXPECT_EQ(effects->spawned[0].tint, Engine::Color::Red());
}

TEST_F(Taps, TheCameraControllersTapsReachTheTapHandler) {
    auto& cameraController = frames.Create("CameraController").AddComponent<Tintora::Coloring::CameraController>();
    MakeTapController();
    frames.Step();  // the tap controller subscribes when it starts
    taps->SetActiveColorKey(0);
    // Raised through the event instead of calling TouchPattern, so a fill proves the subscription.
    cameraController.TapEvent().Raise({ScreenOf(8), 32});
    EXPECT_EQ(LastFill(0), 0);
}

TEST_F(Taps, TheSameSegmentMemoryLastsOneTapOnly) {
    TapSetup small;
    // Around pixel 44 the ring reaches only from 42 to 46, inside the right segment. Every point
    // finds that one segment, so the second tap fills it only if the first tap's refusal is
    // forgotten.
    small.touchRadius = 2;
    MakeTapController(small);
    if (IsSkipped()) return;
    const Engine::Vector2 insideRight{ScreenOf(24), 32};
    taps->SetActiveColorKey(1);
    taps->TouchPattern(insideRight);
    EXPECT_TRUE(Progress().SegmentsColoredHistory().empty()) << "the wrong colour";
    taps->SetActiveColorKey(0);
    taps->TouchPattern(insideRight);
    EXPECT_EQ(LastFill(0), 1);
}

TEST_F(Taps, ATapBeforeThePictureIsShownDoesNothing) {
    effects = &frames.Create("Effects").AddComponent<RecordingEffects>();
    quad = &MakeQuad(QuadSide);
    ColoringFieldSetup setup;
    setup.coloringObject = quad;
    // Assembled by hand because MakeTapController would open the picture. The first tap comes
    // before there is a pattern at all.
    taps = &frames.Create("Controller").AddComponent<ColoringControllerByNumbers>(setup, TapSetup{});
    taps->TouchPattern({ScreenOf(8), 32});
    // No frame is stepped after Init, so the picture is still waiting to be shown when the second
    // tap comes.
    ASSERT_TRUE(taps->Init(key.MakePicture()));
    taps->SetActiveColorKey(0);
    taps->TouchPattern({ScreenOf(8), 32});
    EXPECT_TRUE(taps->CurrentPattern()->ProgressMetaData().SegmentsColoredHistory().empty());
}

TEST(TapPoints, TheCentreThenTheRingFromStraightRightCounterClockwise) {
    // The points of a tap before go.
    std::vector<Engine::Vector2> points{{1, 1}, {2, 2}};
    ColoringControllerByNumbers::RingPoints({100, 50}, 20, 15, points);
    ASSERT_EQ(points.size(), 16u);
    EXPECT_EQ(points[0].x, 100.0f);
    EXPECT_EQ(points[0].y, 50.0f);
    EXPECT_FLOAT_EQ(points[1].x, 120.0f);
    EXPECT_FLOAT_EQ(points[1].y, 50.0f);
    for (int i = 0; i < 15; ++i) {
        // Steps of 24 degrees; point i sits at index i + 1, behind the centre.
        const double angle = i * 2 * std::numbers::pi / 15;
        EXPECT_NEAR(points[static_cast<size_t>(i) + 1].x, 100 + 20 * std::cos(angle), 1e-4);
        EXPECT_NEAR(points[static_cast<size_t>(i) + 1].y, 50 + 20 * std::sin(angle), 1e-4);
    }
    // Index 4 is the point at 72 degrees, y about 69; a clockwise ring would have it near 31.
    EXPECT_GT(points[4].y, 50.0f) << "counter-clockwise with y up";
}

TEST_F(Taps, TapEffectsArePooledTintedAndScaledWithTheZoom) {
    MakeTapController();
    if (IsSkipped()) return;
    int made = 0;
    Tintora::Coloring::TapEffectsSetup setup;
    setup.coloringController = taps;
    setup.camera = camera;
    // The counter rises only when a new view is built, which tells a reused effect from a fresh
    // one.
    setup.effectTemplate = [&made](Engine::SceneObject& parent) -> EffectView& {
        ++made;
        return parent.CreateChild("Effect").AddComponent<EffectView>(0.5);
    };
    auto& tapEffects = frames.Create("TapEffects").AddComponent<TapEffects>(setup);
    const Engine::Color tint = tapEffects.Tint({255, 0, 0, 255});
    // Red goes from 1 to 1.1 without being clamped, green and blue from 0 to 0.1, and alpha stays
    // 1.
    EXPECT_FLOAT_EQ(tint.r, 1.1f);
    EXPECT_FLOAT_EQ(tint.g, 0.1f);
    EXPECT_FLOAT_EQ(tint.b, 0.1f);
    EXPECT_EQ(tint.a, 1.0f);

    taps->SetActiveColorKey(0);
    taps->TouchPattern({ScreenOf(8), 32});
    // No frame passes between the two taps, so the first effect can't have returned to the pool
    // yet.
    taps->TouchPattern({ScreenOf(24), 32});
    EXPECT_EQ(made, 2) << "a second effect while the first runs";
    // Long enough for both effects to end and become free.
    frames.Step(30);
    EXPECT_EQ(tapEffects.FreeEffectsCount(), 2u);
    taps->SetActiveColorKey(1);
    // Pixel 53.75 on both axes lies in the corner segment, which spans 53 to 56 and is the only
    // one of colour 1.
    taps->TouchPattern({ScreenOf(30.5f), ScreenOf(30.5f)});
    EXPECT_EQ(made, 2) << "the pooled effect is reused";
    EXPECT_EQ(tapEffects.FreeEffectsCount(), 1u);
}

}  // namespace
}  // namespace ColoringTests
