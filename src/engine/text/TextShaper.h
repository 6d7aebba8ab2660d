#pragma once
// Shaping of styled text: each paragraph (text between '\n') gets its bidirectional levels,
// is cut into runs of one level, one script and one face, and each run is shaped by HarfBuzz
// with its direction and script, in the context of its whole paragraph (so letters join
// across a change of colour). A run's face is the first face of the stack that has its first
// character; spaces, digits, punctuation and marks stay in the face of the run around them
// when it has them, so that a word is shaped in one font.
//
// The result keeps the characters in logical order, each with its cluster's advance (for line
// breaking and measuring), and the glyphs of each run left to right as drawn. One shaper per
// glyph cache; its buffers are reused, so shaping text of known sizes does not allocate.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/text/Bidi.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/StyledText.h"

struct hb_buffer_t;

namespace Engine {

struct ShapedGlyph {
    GlyphId glyph = 0;   // in the face
    FontFaceId face = 0;
    int advance = 0;     // pixels
    int offsetX = 0;     // from the pen position, y-up
    int offsetY = 0;
    uint32_t character = 0;  // the first character of its cluster, index in ShapedText::characters
};

struct ShapedRun {
    int begin = 0;  // characters [begin, end), logical order
    int end = 0;
    int firstGlyph = 0;  // glyphs [firstGlyph, firstGlyph + glyphCount), left to right
    int glyphCount = 0;
    BidiLevel level = 0;
};

struct ShapedParagraph {
    int begin = 0;  // characters [begin, end); the '\n' after it is not included
    int end = 0;
    BidiLevel baseLevel = 0;  // odd: a right-to-left paragraph
};

struct ShapedText {
    std::vector<ShapedCharacter> characters;  // one per styled character
    std::vector<ShapedGlyph> glyphs;
    std::vector<ShapedRun> runs;              // in logical order
    std::vector<ShapedParagraph> paragraphs;

    // Empties the text and keeps its buffers.
    void Clear();
};

// The font stacks of normal and bold characters.
struct StyleStacks {
    const FontStack& normal;
    const FontStack& bold;
    bool allBold = false;

    const FontStack& For(bool bold) const { return allBold || bold ? this->bold : normal; }
};

class TextShaper final {
public:
    static constexpr int TabWidthInSpaces = 4;

    explicit TextShaper(FontLibrary& fonts);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // Replaces the content of `out` with the shaped text. Nothing is shaped when the normal
    // stack is empty.
    void Shape(std::span<const StyledCharacter> text, const StyleStacks& stacks, int pixelSize, ShapedText& out);
    // The glyph a face draws for one character, with its advance; false when the face lacks it.
    bool ShapeCharacter(FontFaceId face, int pixelSize, char32_t codepoint, ShapedGlyph& glyph);

    // Runs handed to HarfBuzz so far (for tests and benchmarks).
    int RunsShaped() const { return _runsShaped; }

private:
    struct Item {
        FontFaceId face;
        uint32_t script;
    };

    void ShapeParagraph(std::span<const StyledCharacter> text, const StyleStacks& stacks, int pixelSize, int begin,
                        int end, ShapedText& out);
    void ResolveScripts();
    void ChooseFaces(std::span<const StyledCharacter> text, const StyleStacks& stacks, int pixelSize, int begin);
    void ShapeRun(int pixelSize, int paragraphBegin, int begin, int end, ShapedText& out);

    FontLibrary& _fonts;
    hb_buffer_t* _buffer;
    BidiResolver _bidi;
    // Of the paragraph being shaped, one per character.
    std::vector<char32_t> _codepoints;
    std::vector<BidiLevel> _levels;
    std::vector<Item> _items;
    std::vector<uint8_t> _clusterStarts;
    int _runsShaped = 0;
};

}  // namespace Engine
