#pragma once
// The laid-out form of one text in its rectangle: lines and glyph quads ready to draw with the
// GlyphCache's atlas pages, plus the preferred sizes the UI layout asks for. One TextLayout per
// drawn text (the UI's Text component owns one).
//
// Build() lays out again only when the text, the settings (other than colour), the rectangle
// or the registered fonts changed; otherwise it returns the previous result without work or
// allocation. A colour change only recolours the quads. Laying out renders each new glyph once
// into the shared atlas: upload the atlas pages' dirty rectangles after building, before drawing.
//
// Coordinates are pixels in the text rectangle, y-up: (0, 0) is its bottom-left corner and
// (width, height) its top-right. Glyphs sit on whole pixels. Text is shaped (TextShaper: joined
// and reordered letters, marks placed, kerning) once per text, font and size, and the shapes
// of the last sizes tried (up to MaxShapedSizes) are kept, so a new rectangle lays out again
// without shaping. Lines are
// broken in logical order with the shaped advances, then each line's runs are put in visual
// order. Quads of a line are left to right.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Rect.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/StyledText.h"
#include "engine/text/TextShaper.h"
#include "engine/text/TextSettings.h"

namespace Engine {

struct GlyphQuad {
    Rect position;  // in the text rectangle
    Rect uv;        // in the atlas page, 0..1, v up
    int page = 0;   // atlas page
    Color32 color;
    FontFaceId face = 0;
    uint32_t sourceOffset = 0;  // byte offset of the glyph's (first) character in the text
};

struct TextLine {
    Rect rect;             // the line's box: its advance width, one line height
    float baseline = 0.0f;
    bool rightToLeft = false;  // of a right-to-left paragraph
    int firstQuad = 0;
    int quadCount = 0;
    uint32_t textBegin = 0;  // byte range of the line in the text
    uint32_t textEnd = 0;
    bool ellipsis = false;   // ends with the ellipsis of a cut (on the left of a right-to-left line)
};

struct TextLayoutResult {
    std::vector<GlyphQuad> quads;
    std::vector<TextLine> lines;  // only those drawn
    int fontSize = 0;             // the size used (best fit may choose it)
    float lineHeight = 0.0f;
    Vector2 size;                 // widest drawn line, drawn lines times the line height
    bool truncated = false;       // text was left out by Truncate or Ellipsis
};

class TextLayout final {
public:
    explicit TextLayout(GlyphCache& glyphs);

    void SetText(std::string_view text);
    const std::string& Text() const { return _text; }
    void SetSettings(const TextSettings& settings);
    const TextSettings& Settings() const { return _settings; }
    // The rectangle's size in pixels.
    void SetRectSize(Vector2 size);
    Vector2 RectSize() const { return _rectSize; }

    const TextLayoutResult& Build();

    // Width of the widest line without wrapping, at the settings' size (best fit aside).
    float PreferredWidth();
    // Height of the text wrapped at `width` (when wrapping is on): whole lines times the line
    // height, at the settings' size.
    float PreferredHeightForWidth(float width);

    // Full layouts done so far (for tests and benchmarks).
    int BuildCount() const { return _buildCount; }

private:
    // The shapes of one text at one size.
    struct ShapedAtSize {
        int pixelSize = 0;
        ShapedText text;
    };
    struct Ellipsis {
        ShapedGlyph glyph;
        int count = 0;
        int Width() const { return count * glyph.advance; }
    };
    // Shapes kept per layout: best fit tries about log2(maxSize - minSize) sizes per rectangle.
    static constexpr size_t MaxShapedSizes = 16;

    void RefreshInputs();
    const ShapedText& Shape(int pixelSize);
    const ShapedText& Shaped() const { return _shapes[_shapedIndex].text; }
    float LineHeightAt(int pixelSize);
    bool FitsAt(int pixelSize);
    int ChooseSize();
    void CutLines(int pixelSize);
    void EmitQuads(int pixelSize);
    float EmitLineGlyphs(const LineSpan& span, int pixelSize, float pen, float baseline);
    void EmitQuad(const ShapedGlyph& glyph, int pixelSize, Vector2 pen, uint32_t styledIndex);
    Ellipsis ResolveEllipsis(int pixelSize);
    const ShapedParagraph& ParagraphOf(const LineSpan& span);
    void ApplyColors();
    Color32 ColorOf(uint32_t styledIndex) const;
    const FreeTypeFont* PrimaryFont(int pixelSize);
    void InvalidateLayout();
    void InvalidateShapes();

    GlyphCache& _glyphs;
    FontLibrary& _fonts;
    std::string _text;
    TextSettings _settings;
    Vector2 _rectSize;

    // What the cached results were made from.
    uint64_t _fontsRevision = UINT64_MAX;
    bool _styledValid = false;
    bool _resultValid = false;
    bool _colorsValid = false;
    bool _preferredWidthValid = false;
    bool _preferredHeightValid = false;
    float _preferredWidth = 0.0f;
    float _preferredHeightWidth = 0.0f;
    float _preferredHeight = 0.0f;

    FontStack _stacks[2];  // normal, bold
    std::vector<StyledCharacter> _styled;
    std::vector<ShapedAtSize> _shapes;  // [0, _shapeCount) hold shapes of the current text
    size_t _shapeCount = 0;
    size_t _nextShapeToReplace = 0;
    size_t _shapedIndex = 0;            // the shape in use, once Shape ran
    std::vector<LineSpan> _lines;
    // Of the line being drawn: its runs in logical order, their levels and visual order.
    std::vector<int> _lineRuns;
    std::vector<BidiLevel> _lineLevels;
    std::vector<int> _visualOrder;
    size_t _paragraphIndex = 0;
    TextLayoutResult _result;
    std::vector<uint32_t> _quadStyledIndex;  // per quad; NoStyledIndex for the base colour
    int _buildCount = 0;
};

}  // namespace Engine
