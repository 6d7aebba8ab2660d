/*
 * Covers how a font name and style become the faces that draw a text: fallback between fonts, bold
 * faces, refused files and a library with no fonts at all. The TextTest cases use the fixture's
 * fully registered library and look at the face recorded in each quad. The FontLibraryTest cases
 * build their own library, because they need failed or partial registrations. Messages are checked
 * through a LogCapture, which has to exist before the call that logs.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TextFixture.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "support/TestPaths.h"

using namespace Engine;
using TextTests::TextTest;

TEST_F(TextTest, FallbackFontsDrawCharactersThePrimaryFontLacks) {
    struct Case {
        const char* text;
        const char* font;
        std::string_view expectedFamily;
        int characters;
    };
    // The primary font is chosen to lack the characters of its case. FontAwesome has no Latin
    // letters either, so even "Hello" has to come from NotoSans.
    const Case cases[] = {
        {"日本語", "DejaVuSans", StandardFonts::Cjk, 3},
        {"Привет", "FontAwesome", StandardFonts::NotoSans, 6},
        {"Hello", "FontAwesome", StandardFonts::NotoSans, 5},
        {"\xEF\x80\x84", "DejaVuSans", StandardFonts::FontAwesome, 1},  // U+F004, the heart icon
    };
    for (const Case& test : cases) {
        TextSettings settings;
        settings.font = test.font;
        settings.size = 24;
        const TextLayoutResult& result = Lay(test.text, settings).Build();
        // Quads are counted per character, not per byte: the three Japanese characters take nine
        // bytes in UTF-8 but give three quads.
        ASSERT_EQ(static_cast<int>(result.quads.size()), test.characters) << test.text;
        for (const GlyphQuad& quad : result.quads) {
            EXPECT_EQ(FamilyOf(quad), test.expectedFamily) << test.text;
            EXPECT_TRUE(TextTests::HasInk(glyphs, quad)) << test.text;
        }
    }
}

TEST_F(TextTest, MixedTextTakesEachCharacterFromTheFirstFontThatHasIt) {
    TextSettings settings;
    settings.font = "DejaVuSans";
    // The fallback is decided per character: the "b" after the Japanese character returns to the
    // primary font instead of staying with the fallback.
    const TextLayoutResult& result = Lay("A日b", settings).Build();
    ASSERT_EQ(result.quads.size(), 3u);
    EXPECT_EQ(FamilyOf(result.quads[0]), StandardFonts::DejaVuSans);
    EXPECT_EQ(FamilyOf(result.quads[1]), StandardFonts::Cjk);
    EXPECT_EQ(FamilyOf(result.quads[2]), StandardFonts::DejaVuSans);
}

TEST_F(TextTest, UnknownFontNameWarnsOnceAndUsesTheDefaultFont) {
    LogCapture log;
    TextSettings settings;
    settings.font = "Comic";
    const TextLayoutResult& result = Lay("Hi", settings).Build();
    ASSERT_EQ(result.quads.size(), 2u);
    EXPECT_EQ(FamilyOf(result.quads[0]), StandardFonts::DejaVuSans);
    EXPECT_TRUE(log.Contains("FontLibrary: no font named 'Comic'; using the default font 'DejaVuSans'"));

    // A second layout on the same glyph cache, and so on the same font library. The count of one
    // below shows that the warning is not repeated for each layout that asks for the missing name.
    TextLayout second(glyphs);
    second.SetText("Other");
    second.SetSettings(settings);
    second.Build();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(TextTest, BoldUsesTheBoldFileAndFontsWithoutOneUseTheirNormalFace) {
    TextSettings settings;
    settings.style = FontStyle::Bold;
    const TextLayoutResult& result = Lay("B日", settings).Build();
    ASSERT_EQ(result.quads.size(), 2u);
    // FaceName is compared here rather than the family, since it tells the bold face from the
    // normal one. The fallback font answers the bold request with its normal face.
    EXPECT_EQ(fonts.FaceName(result.quads[0].face), "DejaVuSans Bold");
    EXPECT_EQ(fonts.FaceName(result.quads[1].face), "DroidSansFallback");
}

TEST(FontLibraryTest, BadFontFilesAreRefusedAndKeepTheEarlierRegistration) {
    TestSupport::TempDir dir;
    // The file exists but holds no font data, so its registration fails on the contents and not on
    // a missing path.
    ASSERT_TRUE(Files::WriteTextAtomic(dir / "fake.ttf", "not a font").ok);
    FontLibrary fonts;
    ASSERT_TRUE(fonts.RegisterFont("Body", TextTests::FontsFolder() / "NotoSans-Regular.ttf"));
    // Taken after the good registration. An equal value after the three refusals shows that a
    // failed call does not count as a change to the library.
    const uint64_t revision = fonts.Revision();

    LogCapture log;
    EXPECT_FALSE(fonts.RegisterFont("Body", dir / "missing.ttf"));
    EXPECT_FALSE(fonts.RegisterFont("Body", dir / "fake.ttf"));
    // Refused for its empty name. With the missing and the unreadable file that makes three
    // errors, one per call.
    EXPECT_FALSE(fonts.RegisterFont("", TextTests::FontsFolder() / "DejaVuSans.ttf"));
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.ContainsSubstring("FontLibrary: font 'Body' from '" + (dir / "fake.ttf").string() +
                                      "' is not a readable font"));
    EXPECT_EQ(fonts.Revision(), revision);

    FontStack stack;
    fonts.ResolveStack("Body", FontStyle::Normal, stack);
    // The single face is the first registration of "Body", which the two failed attempts under the
    // same name did not replace. It is also the default font, although nobody chose one.
    ASSERT_EQ(stack.faces.size(), 1u);
    EXPECT_EQ(fonts.FaceName(stack.faces[0]), "Body");
    EXPECT_EQ(fonts.DefaultFont(), "Body");
}

TEST(FontLibraryTest, WithoutFontsTextIsEmptyAndReportedOnce) {
    FontLibrary fonts;
    GlyphCache glyphs(fonts);
    TextLayout layout(glyphs);
    layout.SetText("Hi");
    LogCapture log;
    EXPECT_TRUE(layout.Build().quads.empty());
    EXPECT_EQ(layout.PreferredWidth(), 0.0f);
    TextLayout other(glyphs);
    other.SetText("Again");
    other.Build();
    // Comparing the whole list proves that the error was logged once, although two layouts were
    // built.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"FontLibrary: no fonts are registered; text is not drawn"});
}

TEST(FontLibraryTest, AMissingScriptFontIsReportedAndItsTextStillDrawn) {
    TestSupport::TempDir dir;
    // Links each font into the temporary folder except those whose name starts with
    // NotoSansArabic, so the real asset folder stays untouched.
    for (const auto& entry : std::filesystem::directory_iterator(TextTests::FontsFolder()))
        if (entry.path().filename().string().rfind("NotoSansArabic", 0) != 0)
            std::filesystem::create_symlink(entry.path(), dir / entry.path().filename().string());
    FontLibrary fonts;
    LogCapture log;
    // False reports that at least one font is missing, yet the rest are registered: the layout
    // below still uses NotoSans.
    EXPECT_FALSE(fonts.RegisterStandardFonts(dir.Path()));
    EXPECT_TRUE(log.ContainsSubstring("FontLibrary: font 'NotoSansArabic' from '" +
                                      (dir / "NotoSansArabic-Regular.ttf").string() + "': the file does not exist"));
    EXPECT_FALSE(fonts.HasFont(StandardFonts::NotoSansArabic));

    GlyphCache glyphs(fonts);
    TextLayout layout(glyphs);
    TextSettings settings;
    settings.font = std::string(StandardFonts::NotoSans);  // has no Arabic letters
    settings.size = 24;
    layout.SetSettings(settings);
    layout.SetRectSize({300.0f, 100.0f});
    layout.SetText("مرحبا");
    const TextLayoutResult& result = layout.Build();
    // Checked first because the loop would pass without testing anything if there were no quads.
    ASSERT_FALSE(result.quads.empty());
    for (const GlyphQuad& quad : result.quads) EXPECT_TRUE(TextTests::HasInk(glyphs, quad));
}
