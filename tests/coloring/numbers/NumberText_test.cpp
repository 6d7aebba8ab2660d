#include <gtest/gtest.h>

#include "coloring/numbers/NumberText.h"
#include "coloring/numbers/NumberView.h"
#include "support/SteppedLoop.h"

using namespace Tintora::Coloring;

namespace {

// Ten digits side by side on one 200 x 20 texture: digit d is the 20 x 20 square at x 20 d,
// except the 1, which is 10 wide.
std::shared_ptr<const DigitSprites> TestDigits() {
    auto texture = std::make_shared<Engine::Texture2D>(200, 20);
    auto digits = std::make_shared<DigitSprites>();
    for (int d = 0; d < 10; ++d) {
        const float width = d == 1 ? 10.0f : 20.0f;
        digits->digits[static_cast<size_t>(d)] =
            std::make_shared<Engine::Sprite>(texture, Engine::Rect{20.0f * d, 0.0f, width, 20.0f});
    }
    return digits;
}

TEST(NumberText, LaysTheDigitsOutCentredAtTheirHeightInOneTexture) {
    TestSupport::SteppedLoop frames;
    auto& text = frames.Create("Label").AddComponent<NumberText>();
    text._digitHeight = 2.0f;
    text.SetDigits(TestDigits());
    text.SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    text.SetText("21");
    Engine::RendererGeometry geometry;
    ASSERT_TRUE(text.Geometry(geometry));
    ASSERT_EQ(geometry.vertices.size(), 8u);
    ASSERT_EQ(geometry.indices.size(), 12u);
    EXPECT_EQ(geometry.mainTexture, text.Digits()->Texture());
    // "2" is 2 wide, "1" is 1 wide; the 2 advances 0.82 of its width: 2.64 in all.
    const float total = 2.0f * NumberText::DigitAdvance + 1.0f;
    EXPECT_FLOAT_EQ(geometry.vertices[0].position.x, -total / 2.0f);
    EXPECT_FLOAT_EQ(geometry.vertices[0].position.y, -1.0f);
    EXPECT_FLOAT_EQ(geometry.vertices[2].position.y, 1.0f);
    EXPECT_FLOAT_EQ(geometry.vertices[5].position.x, total / 2.0f);
    EXPECT_FLOAT_EQ(geometry.vertices[0].uv.x, 0.2f);
    EXPECT_FLOAT_EQ(geometry.vertices[5].uv.x, 0.15f);
    EXPECT_EQ(geometry.vertices[0].color, (Engine::Color32{255, 0, 0, 128}));
    // A label faded out draws nothing.
    text.SetColor({1.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(text.Geometry(geometry));
}

TEST(NumberView, FadesInAndOutOverItsDurationAndHidesAtTheEnd) {
    TestSupport::SteppedLoop frames;
    Engine::SceneObject& object = frames.Create("Label");
    object.AddComponent<NumberText>();
    auto& view = object.AddComponent<NumberView>();
    EXPECT_EQ(view.Alpha(), 0.0f);
    view.Show();
    frames.Step(1, 0.3);
    EXPECT_FLOAT_EQ(view.Alpha(), 0.5f);
    frames.Step(1, 0.3);
    EXPECT_FLOAT_EQ(view.Alpha(), 1.0f);
    view.Hide();
    frames.Step(1, 0.3);
    EXPECT_FLOAT_EQ(view.Alpha(), 0.5f);
    // Taken again during its fade-out: it fades back in from where it was and stays.
    view.Show();
    frames.Step(1, 0.3);
    EXPECT_FLOAT_EQ(view.Alpha(), 0.75f);
    frames.Step(1, 0.3);
    EXPECT_TRUE(object.ActiveSelf());
    view.Hide();
    frames.Step(1, 0.3);
    EXPECT_TRUE(object.ActiveSelf());
    frames.Step(1, 0.3);
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
