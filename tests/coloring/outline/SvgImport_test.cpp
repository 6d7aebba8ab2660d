/*
 * Tests which SVG texts are accepted and what scene is read from them. The HostileSvg cases go
 * through BytesToSvgSprites and check the refusal by its log line. The remaining tests call
 * ImportSvg directly and look at the result: its error, viewport, shapes and the names of skipped
 * elements. An unsupported element is merely skipped and named, whereas a refused file gives
 * nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutlineTestSupport.h"
#include "coloring/ColoringUtils.h"
#include "coloring/outline/SvgImport.h"
#include "engine/Log.h"

using namespace OutlineTests;
using namespace Tintora::Coloring;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// One row: a file that must be refused and the reason the log has to give for it.
struct HostileCase {
    const char* name;
    std::string text;
    std::string reason;
};

class HostileSvg : public ::testing::TestWithParam<HostileCase> {};

// Outline files come from the CDN: anything that reaches outside the file, expands without
// bound or is too large gives no outline and a log line naming why.
TEST_P(HostileSvg, IsRefusedWithALogAndNoOutline) {
    Engine::LogCapture log;
    bool failCalled = false;
    const std::optional<OutlineSprites> sprites =
        ColoringUtils::BytesToSvgSprites(Bytes(GetParam().text), {}, [&](const std::string&) { failCalled = true; });
    EXPECT_FALSE(sprites.has_value());
    // A refusal is reported through the log alone. The failure callback stays silent, unlike for a
    // drawing with too many vertices.
    EXPECT_FALSE(failCalled);
    // The reason is matched as a substring, so a row may give just its beginning, as the one for
    // malformed XML does by stopping at the bracket.
    EXPECT_TRUE(log.ContainsSubstring("ColoringUtils: outline.svg refused: " + GetParam().reason))
        << (log.Messages().empty() ? std::string("no log") : log.Messages().back());
}

// The root and the rectangle add to the depth too: Nested(128) has 1 + 128 + 1 = 130 levels.
std::string Nested(int depth) {
    std::string body;
    for (int i = 0; i < depth; ++i) body += "<g>";
    body += "<rect width='1' height='1'/>";
    for (int i = 0; i < depth; ++i) body += "</g>";
    return Svg(body);
}

HostileCase Oversized() {
    std::string text = Svg("<rect width='1' height='1'/>");
    // The spaces go in just before the closing tag, which is 6 characters long, so the document
    // stays well-formed and only its size can be the reason. 8 x 1024 x 1024 = 8388608 spaces fill
    // the limit alone, and the markup takes the text past it.
    text.insert(text.size() - 6, std::string(8u * 1024u * 1024u, ' '));
    // The message has to be built before the text is moved into the case, because it needs the
    // text's length.
    const std::string reason = "it is " + std::to_string(text.size()) + " bytes long, over the limit of 8388608 bytes";
    return {"TooLarge", std::move(text), reason};
}

// The EntityExpansion text would grow to only 4 x 10 = 40 characters, so it is the declaration
// that gets it refused and not the expanded size. 1e300 and 5e9 are both far over the limit of
// 10000000, one in path data and the other in an attribute. The <html/> row is well-formed XML, so
// it gets as far as the check of the root element.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileSvg,
    ::testing::Values(
        HostileCase{"ExternalImage", Svg("<image href='http://cdn.example/x.png' width='5' height='5'/>"),
                    "it refers to an outside resource (http://cdn.example/x.png)"},
        HostileCase{"ExternalXlinkFile",
                    "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>"
                    "<use xlink:href='file:///etc/passwd#a'/></svg>",
                    "it refers to an outside resource (file:///etc/passwd#a)"},
        HostileCase{"ExternalPaint", Svg("<rect width='5' height='5' fill='url(http://x.example/p.svg#g)'/>"),
                    "it refers to an outside resource (http://x.example/p.svg#g)"},
        HostileCase{"StyleImport", Svg("<style>@import 'more.css';</style>"), "its style sheet imports another one"},
        HostileCase{"StyleSheetLink", "<?xml-stylesheet href='a.css'?>" + Svg(""), "it links a style sheet"},
        HostileCase{"EntityExpansion",
                    "<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;'>]>" +
                        Svg("<text>&b;</text>"),
                    "it declares a document type or entities"},
        HostileCase{"ExternalEntity", "<!DOCTYPE svg [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>" + Svg("<text>&x;</text>"),
                    "it declares a document type or entities"},
        Oversized(),
        HostileCase{"NestedTooDeep", Nested(128), "its elements nest deeper than 128"},
        HostileCase{"HugeCoordinate", Svg("<path d='M0 0 L1e300 0 L0 5 Z'/>"), "a number is beyond the limit of 10000000"},
        HostileCase{"HugeRadius", Svg("<circle cx='0' cy='0' r='5e9'/>"), "a number is beyond the limit of 10000000"},
        HostileCase{"NotXml", "<svg><rect></svg>", "it is not well-formed XML ("},
        HostileCase{"NotSvg", "<html/>", "its root element is not <svg>"}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

// References starting with # and data: URIs stay inside the file, so neither causes a refusal.
TEST(SvgImport, SameFileReferencesAndDataAreAccepted) {
    const SvgImportResult result = ImportSvg(
        Svg("<defs><linearGradient id='g'><stop offset='0' stop-color='#ff0000'/></linearGradient></defs>"
            "<rect width='5' height='5' fill='url(#g)'/><image href='data:image/png;base64,AAAA'/>"),
        TessellationOptions{});
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.scene.shapes.size(), 1u);
    // The gradient has a single red stop, and the shape's fill colour comes out as that red.
    EXPECT_EQ(result.scene.shapes[0].fill.color, (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // The embedded image passes the reference check but is not drawn: it gives no shape and is
    // listed as skipped.
    EXPECT_EQ(result.skippedElements, "image");
}

TEST(SvgImport, TheFrameIsTheViewBoxElseTheSizeElseTheDrawing) {
    struct Case {
        std::string text;
        Engine::Rect frame;
    };
    // The cases run in falling order of precedence. The first has both a view box and a size, and
    // the view box wins with its origin of 10, 20. The second has only a size, with or without
    // "px", and starts at 0, 0. The third has neither, so the frame is the rectangle's own box.
    for (const Case& c : {
             Case{"<svg viewBox='10 20 300 400' width='30' height='40'><rect width='1' height='1'/></svg>",
                  {10, 20, 300, 400}},
             Case{"<svg width='30px' height='40'><rect width='1' height='1'/></svg>", {0, 0, 30, 40}},
             Case{"<svg><rect x='2' y='3' width='4' height='5'/></svg>", {2, 3, 4, 5}},
         }) {
        const SvgImportResult result = ImportSvg(c.text, TessellationOptions{});
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.scene.viewport, c.frame) << c.text;
    }
}

TEST(SvgImport, HiddenAndUndrawnElementsGiveNoShapes) {
    const SvgImportResult result = ImportSvg(
        Svg("<rect width='5' height='5' display='none'/><g style='display:none'><rect width='5' height='5'/></g>"
            "<rect width='5' height='5' visibility='hidden'/><rect width='5' height='5' fill='none'/>"
            "<defs><rect width='5' height='5'/></defs><text>1</text><rect width='0' height='5'/>"),
        TessellationOptions{});
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.scene.shapes.empty());
    // Only the text element is named as skipped. Hidden, unfilled, zero-width and defs-only
    // rectangles give no shape either, but they aren't reported.
    EXPECT_EQ(result.skippedElements, "text");
}

// A path is drawn up to the first thing that does not read, as SVG readers do.
TEST(SvgImport, APathWithAnErrorIsDrawnUpToIt) {
    // X is no path command, so reading stops there. The three points before it are kept and the 5
    // 5 after it adds none.
    const SvgImportResult result = ImportSvg(Svg("<path d='M0 0 L10 0 L10 10 X 5 5'/>"), TessellationOptions{});
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.scene.shapes.size(), 1u);
    ASSERT_EQ(result.scene.shapes[0].contours.size(), 1u);
    EXPECT_EQ(result.scene.shapes[0].contours[0].points,
              (std::vector<PointD>{{0, 0}, {10, 0}, {10, 10}}));
}

}  // namespace
