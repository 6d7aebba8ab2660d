#include <gtest/gtest.h>

#include "NumbersTestSupport.h"
#include "coloring/numbers/NumbersView.h"
#include "core/screen/OrientationChange.h"
#include "core/services/ServiceLocator.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteAtlas.h"
#include "support/SteppedLoop.h"

using namespace NumbersTests;
using namespace Tintora::Coloring;

namespace {

// A square 1000 x 1000 screen and a camera at the origin seeing 2 x 1024 world units: with the
// quad 2048 units wide a texel is one world unit, and the whole 2048-wide picture is in view.
class NumbersViewTest : public ::testing::Test {
protected:
    NumbersViewTest() {
        frames.loop.Render().GetScreen().SetSize(1000, 1000);
        Engine::SceneObject& cameraObject = frames.Create("Camera");
        cameraObject.SetTag(std::string(Engine::Camera::MainCameraTag));
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(1024.0f);
        cameraObject.GetTransform().position = {0.0f, 0.0f, -10.0f};
        controller = &frames.Create("CameraController").AddComponent<FakeCameraController>();
        controller->camera = camera;
        Tintora::Core::ServiceLocator::Bind<ICameraController>(controller);
    }

    NumbersView& MakeView(const std::shared_ptr<Pattern>& pattern) {
        Engine::SceneObject& object = frames.Create("Numbers");
        auto& view = object.AddComponent<NumbersView>();
        view._numberTemplate = NumbersView::DefaultNumberTemplate(1.0f, Engine::Color::Black());
        frames.Step();
        view.Init(pattern, {2048.0f, 2048.0f});
        return view;
    }

    // Segment i of the flat list has a label now.
    static bool Shown(const NumbersView& view, int flat) { return view.LabelOf(flat) != nullptr; }

    TestSupport::SteppedLoop frames;
    Engine::Camera* camera = nullptr;
    FakeCameraController* controller = nullptr;
};

struct ZoomCase {
    const char* name;
    int radius;
    float zoom;
    bool shown;
    float scale;
};

class NumbersByZoom : public NumbersViewTest, public ::testing::WithParamInterface<ZoomCase> {};

// A 2048-wide key texture and a largest zoom of 16: radii are clamped to 6.5 .. 150 and a label
// shows from scale x zoom >= 0.4.
TEST_P(NumbersByZoom, ShowsALabelOnlyWhenItIsBigEnoughAtTheZoom) {
    NumbersView& view = MakeView(PlacedPattern(1, {{0, 500, 1024, 1024, GetParam().radius}}));
    EXPECT_FLOAT_EQ(view.MinRadius(), 6.5f);
    controller->zoom.Raise(GetParam().zoom);
    frames.Step();
    ASSERT_EQ(Shown(view, 0), GetParam().shown);
    if (GetParam().shown) {
        EXPECT_FLOAT_EQ(view.LabelOf(0)->GameObject().GetTransform().scale.x, GetParam().scale);
        EXPECT_EQ(view.GetSegmentNumberScale(static_cast<float>(GetParam().radius)), GetParam().scale);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Radii, NumbersByZoom,
    ::testing::Values(ZoomCase{"Radius100AtZoom1", 100, 1.0f, true, 100.0f / 220.0f},
                      ZoomCase{"Radius20AtZoom4", 20, 4.0f, false, 0.0f},
                      ZoomCase{"Radius20AtZoom4_4", 20, 4.4f, true, 20.0f / 220.0f},
                      ZoomCase{"Radius3AtZoom16", 3, 16.0f, true, 6.5f / 220.0f},
                      ZoomCase{"Radius3AtZoom13", 3, 13.0f, false, 0.0f},
                      ZoomCase{"Radius400AtZoom1", 400, 1.0f, true, 150.0f / 220.0f}),
    [](const ::testing::TestParamInfo<ZoomCase>& info) { return info.param.name; });

TEST_F(NumbersViewTest, FortyNumbersInViewShowOverTenFramesFourAFrame) {
    std::vector<PlacedSegment> segments;
    for (int i = 0; i < 40; ++i) segments.push_back({0, 500, 100 + 40 * i, 1000, 100});
    NumbersView& view = MakeView(PlacedPattern(1, segments));
    EXPECT_EQ(view.WaitingCount(), 40u);
    EXPECT_EQ(view.VisibleCount(), 0u);
    for (size_t frame = 1; frame <= 10; ++frame) {
        frames.Step();
        EXPECT_EQ(view.VisibleCount(), 4 * frame);
        // In queue order, which is the flat list's.
        EXPECT_TRUE(Shown(view, static_cast<int>(4 * frame - 1)));
        EXPECT_FALSE(Shown(view, static_cast<int>(4 * frame)) && frame < 10);
    }
    frames.Step();
    EXPECT_EQ(view.VisibleCount(), 40u);
    EXPECT_EQ(view.WaitingCount(), 0u);
}

// Colour 1 has one large segment and colour 0 two small ones: colour 1 is numbered 1.
TEST_F(NumbersViewTest, ALabelShowsTheColoursSortedNumberAtItsSegmentsPlace) {
    NumbersView& view =
        MakeView(PlacedPattern(2, {{0, 500, 1000, 1100, 100}, {0, 500, 1200, 900, 100}, {1, 20000, 300, 1500, 100}}));
    frames.Step();
    ASSERT_EQ(view.VisibleCount(), 3u);
    EXPECT_EQ(view.LabelOf(0)->Text()->Text(), "2");
    EXPECT_EQ(view.LabelOf(2)->Text()->Text(), "1");
    EXPECT_EQ(view.LabelOf(0)->GameObject().GetTransform().position, (Engine::Vector3{1000.0f - 1024.0f, 1100.0f - 1024.0f, 0.0f}));
    EXPECT_EQ(view.LabelOf(2)->GameObject().Parent(), &view.GameObject());
    // The digits come from the UI atlas once it is bound.
    EXPECT_FALSE(view.LabelOf(0)->Text()->Digits());
    auto texture = std::make_shared<Engine::Texture2D>(100, 10);
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    for (int d = 0; d < 10; ++d) {
        sprites.push_back(std::make_shared<Engine::Sprite>(texture, Engine::Rect{10.0f * d, 0.0f, 10.0f, 10.0f},
                                                           Engine::Vector2{0.5f, 0.5f}, 100.0f, Engine::Vector4{},
                                                           "digit_" + std::to_string(d)));
    }
    frames.loop.Atlases().Bind(std::make_shared<Engine::SpriteAtlas>("UiAtlas", std::move(sprites)));
    ASSERT_TRUE(view.LabelOf(0)->Text()->Digits());
    EXPECT_EQ(view.LabelOf(0)->Text()->Digits()->Texture(), texture.get());
}

// The view is [-100, 100) in x and y: its left edge is in it, its right edge is not.
TEST_F(NumbersViewTest, ANumberOnTheLeftEdgeIsInViewAndOneOnTheRightEdgeIsNot) {
    camera->SetOrthographicSize(100.0f);
    NumbersView& view = MakeView(PlacedPattern(1, {{0, 500, 1024 - 100, 1024, 100}, {0, 500, 1024 + 100, 1024, 100}}));
    frames.Step();
    EXPECT_TRUE(Shown(view, 0));
    EXPECT_FALSE(Shown(view, 1));
}

TEST_F(NumbersViewTest, AColouredSegmentsLabelFadesOutAndServesTheNextNumber) {
    camera->SetOrthographicSize(100.0f);
    const auto pattern = PlacedPattern(1, {{0, 500, 1024, 1024, 100}, {0, 500, 1624, 1024, 100}});
    NumbersView& view = MakeView(pattern);
    frames.Step(31);  // 0.62 s: faded in
    NumberView* label = view.LabelOf(0);
    ASSERT_TRUE(label);
    EXPECT_FLOAT_EQ(label->Alpha(), 1.0f);
    ASSERT_TRUE(pattern->ProgressMetaData().AddColoredSegment(*pattern->MetaData().SegmentsFlatList()[0]));
    EXPECT_FALSE(Shown(view, 0));
    EXPECT_EQ(view.FreeCount(), 1u);
    EXPECT_TRUE(label->IsHiding());
    frames.Step(31);
    EXPECT_FALSE(label->GameObject().ActiveSelf());
    // The camera moves over the other segment: its number takes the idle label.
    camera->GameObject().GetTransform().position = {600.0f, 0.0f, -10.0f};
    controller->move.Raise({600.0f, 0.0f});
    frames.Step();
    EXPECT_EQ(view.LabelOf(1), label);
    EXPECT_TRUE(label->GameObject().ActiveSelf());
    EXPECT_EQ(view.FreeCount(), 0u);
}

TEST_F(NumbersViewTest, LabelsThatLeaveTheViewGoBackToThePoolAtOnce) {
    const auto pattern = PlacedPattern(1, {{0, 500, 100, 1024, 100}, {0, 500, 2000, 1024, 20}});
    NumbersView& view = MakeView(pattern);
    controller->zoom.Raise(4.4f);
    frames.Step();
    ASSERT_EQ(view.VisibleCount(), 2u);
    // Zooming back out makes the small one too small: hidden and idle at once, still fading.
    controller->zoom.Raise(1.0f);
    EXPECT_EQ(view.VisibleCount(), 1u);
    EXPECT_EQ(view.FreeCount(), 1u);
    EXPECT_TRUE(Shown(view, 0));
    // A queued segment that leaves the view still shows in its turn; the next refresh hides it.
    camera->SetOrthographicSize(100.0f);
    camera->GameObject().GetTransform().position = {2000.0f - 1024.0f, 0.0f, -10.0f};
    controller->zoom.Raise(4.4f);
    EXPECT_EQ(view.WaitingCount(), 1u);
    camera->GameObject().GetTransform().position = {0.0f, 0.0f, -10.0f};
    frames.Step();
    EXPECT_TRUE(Shown(view, 1));
    controller->move.Raise({0.0f, 0.0f});
    EXPECT_FALSE(Shown(view, 1));
}

// The view is [-100, 100) on the square screen; a screen twice as wide as high widens it to
// [-200, 200) once the overlay's screen change watcher has seen the change.
TEST_F(NumbersViewTest, AWiderScreenWidensTheViewOnceTheWatcherSeesIt) {
    camera->SetOrthographicSize(100.0f);
    NumbersView& view = MakeView(PlacedPattern(1, {{0, 500, 1024 + 150, 1024, 100}}));
    ASSERT_NE(view.GameObject().GetComponent<Tintora::TintoraDL::OrientationChange>(), nullptr);
    frames.Step();
    EXPECT_FALSE(Shown(view, 0));
    frames.loop.Render().GetScreen().SetSize(2000, 1000);
    frames.Step();
    EXPECT_FALSE(Shown(view, 0)) << "the watcher looks every 0.05 s of game time";
    frames.Step(3);
    EXPECT_TRUE(Shown(view, 0));
    EXPECT_FLOAT_EQ(view.CameraRect().width, 400.0f);
}

}  // namespace
