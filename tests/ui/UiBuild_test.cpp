// The pill button's label, sized for English, keeps a longer translation inside the button: on
// one line, shrunk, and cut with an ellipsis only when even its smallest size is too wide.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Loop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/SteppedLoop.h"
#include "ui/UiBuild.h"

namespace {

class PillButtonLabel : public ::testing::Test {
protected:
    PillButtonLabel() {
        frames.loop.Ui().SetScreen({{1080.0f, 1920.0f}});
        EXPECT_TRUE(frames.loop.Fonts().RegisterStandardFonts(std::filesystem::path(TINTORA_BUILD_ASSETS_DIR) / "Fonts"));
        canvas = &frames.Create("Canvas");
        Tintora::UI::Build::RootCanvas(*canvas, 0);
    }

    // The layout of the label of a 360 x 132 button showing the text.
    const Engine::TextLayoutResult& LaidOut(const char* text) {
        Engine::UI::Button& button = Tintora::UI::Build::PillButton(*canvas, "Button", {0.5f, 0.5f}, {}, ButtonSize,
                                                                    Tintora::UI::Palette::Coral, text);
        label = button.GameObject().Child(0)->GetComponent<Engine::UI::Text>();
        frames.Step();
        return label->Layout();
    }

    static constexpr Engine::Vector2 ButtonSize{360.0f, 132.0f};
    TestSupport::SteppedLoop frames;
    Engine::SceneObject* canvas = nullptr;
    Engine::UI::Text* label = nullptr;
};

TEST_F(PillButtonLabel, ALongerTranslationShrinksOntoOneLineInsideTheButtonAndOnlyTheLongestIsCut) {
    struct Case {
        const char* text;
        bool shrunk;
        bool cut;
    };
    const Case cases[] = {
        {"Skip", false, false},
        {"Werbung ansehen", true, false},
        {"Смотреть рекламу", true, false},
        {"Sieh dir ein kurzes Video an und erhalte Münzen gratis", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Engine::TextLayoutResult& layout = LaidOut(c.text);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_LE(layout.size.x, ButtonSize.x);
        EXPECT_EQ(layout.fontSize < label->FontSize(), c.shrunk);
        EXPECT_GE(layout.fontSize, static_cast<int>(label->FontSize() * Tintora::UI::Build::SmallestFitShare));
        EXPECT_EQ(layout.truncated, c.cut);
    }
}

}  // namespace
