/*
 * Turns a text, its settings and a rectangle size into positioned, coloured glyph quads, and
 * measures preferred sizes. Setters only mark cached stages as stale; Build and the two
 * preferred-size methods first call RefreshInputs, then redo what is needed. The stages run in
 * order: parse styles, shape at a pixel size, break into lines, cut to the rectangle, emit quads.
 * The line list and the current shape index are scratch state shared by measuring and building, so
 * each entry point fills them again before reading them.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Engine {

namespace {

constexpr char32_t EllipsisCharacter = 0x2026;
constexpr char32_t FullStop = '.';
// Marks a quad with no source character behind it; it takes the colour from the settings and
// source offset 0.
constexpr uint32_t NoStyledIndex = UINT32_MAX;
// Slack for sizes that come from float maths (rectangles set from layout).
constexpr float FitTolerance = 0.001f;

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2.
float RoundToPixel(float value) { return std::floor(value + 0.5f); }

// Every setting but the colour, which only recolours quads.
auto LayoutFields(const TextSettings& s) {
    // SetSettings treats a change that this tuple does not show as colour only and keeps the old
    // quads, so a setting that affects layout has to be listed here.
    return std::tie(s.font, s.size, s.style, s.alignment, s.wrap, s.overflow, s.lineSpacing, s.richText, s.bestFit,
                    s.minSize, s.maxSize);
}

}  // namespace

TextLayout::TextLayout(GlyphCache& glyphs) : _glyphs(glyphs), _fonts(glyphs.Fonts()) {}

void TextLayout::InvalidateLayout() {
    _resultValid = false;
    _preferredWidthValid = false;
    _preferredHeightValid = false;
}

void TextLayout::InvalidateShapes() {
    // Only the count is reset; the entries stay in _shapes so that Shape can refill them.
    _shapeCount = 0;
    _nextShapeToReplace = 0;
    InvalidateLayout();
}

void TextLayout::SetText(std::string_view text) {
    if (text == _text) return;
    _text.assign(text);
    _styledValid = false;
    InvalidateShapes();
}

void TextLayout::SetSettings(const TextSettings& settings) {
    if (settings == _settings) return;
    const bool colorOnly = LayoutFields(settings) == LayoutFields(_settings);
    // A value that differs from the library's revision makes RefreshInputs resolve the stacks for
    // the new font.
    if (settings.font != _settings.font) _fontsRevision = UINT64_MAX;
    if (settings.richText != _settings.richText) _styledValid = false;
    const bool reshape = settings.font != _settings.font || settings.style != _settings.style ||
                         settings.richText != _settings.richText;
    _settings = settings;
    // Positions do not depend on the colour, so the built result stays valid and the next Build
    // only recolours its quads.
    if (colorOnly) {
        _colorsValid = false;
        return;
    }
    if (reshape) InvalidateShapes();
    InvalidateLayout();
}

void TextLayout::SetRectSize(Vector2 size) {
    if (size == _rectSize) return;
    _rectSize = size;
    // The shapes and preferred sizes are computed without the rectangle, so they stay valid.
    _resultValid = false;
}

void TextLayout::RefreshInputs() {
    // A changed font library can alter which faces are used, so the normal and bold stacks are
    // both resolved again and the shapes made from the old ones are dropped.
    if (_fontsRevision != _fonts.Revision()) {
        _fonts.ResolveStack(_settings.font, FontStyle::Normal, _stacks[0]);
        _fonts.ResolveStack(_settings.font, FontStyle::Bold, _stacks[1]);
        _fontsRevision = _fonts.Revision();
        InvalidateShapes();
    }
    if (!_styledValid) {
        ParseStyledText(_text, _settings.richText, _styled);
        _styledValid = true;
    }
}

const FreeTypeFont* TextLayout::PrimaryFont(int pixelSize) {
    // The first face of the normal stack sets the line metrics even for bold text, so switching to
    // bold leaves the line height unchanged.
    return _stacks[0].IsEmpty() ? nullptr : _fonts.OpenFace(_stacks[0].faces.front(), pixelSize);
}

float TextLayout::LineHeightAt(int pixelSize) {
    const FreeTypeFont* font = PrimaryFont(pixelSize);
    return font ? static_cast<float>(font->LineSkip()) * _settings.lineSpacing : 0.0f;
}

// Returns the text shaped at this size, from the cache when possible, and makes that entry the one
// Shaped() refers to. Once MaxShapedSizes entries are in use, they are replaced in turn. A
// returned reference should not be kept across a call for another size, which may reuse the entry.
const ShapedText& TextLayout::Shape(int pixelSize) {
    for (size_t index = 0; index < _shapeCount; ++index) {
        if (_shapes[index].pixelSize != pixelSize) continue;
        _shapedIndex = index;
        return Shaped();
    }
    if (_shapeCount < MaxShapedSizes) {
        if (_shapeCount == _shapes.size()) _shapes.emplace_back();
        _shapedIndex = _shapeCount++;
    } else {
        _shapedIndex = _nextShapeToReplace;
        _nextShapeToReplace = (_nextShapeToReplace + 1) % MaxShapedSizes;
    }
    ShapedAtSize& shape = _shapes[_shapedIndex];
    shape.pixelSize = pixelSize;
    shape.text.Clear();
    // Without a usable font the entry stays empty but is still recorded for this size.
    if (PrimaryFont(pixelSize)) {
        const StyleStacks stacks{_stacks[0], _stacks[1], _settings.style == FontStyle::Bold};
        _glyphs.Shaper().Shape(_styled, stacks, pixelSize, shape.text);
    }
    return shape.text;
}

// Breaks the text at this size and overwrites _lines, so the lines left behind belong to the last
// size tried.
bool TextLayout::FitsAt(int pixelSize) {
    BreakLines(Shape(pixelSize).characters, _settings.wrap, _rectSize.x, _lines);
    const float height = static_cast<float>(_lines.size()) * LineHeightAt(pixelSize);
    if (height > _rectSize.y + FitTolerance) return false;
    // With wrapping on, only the height decides; without it, every line must also fit the width.
    if (_settings.wrap) return true;
    return std::all_of(_lines.begin(), _lines.end(), [this](const LineSpan& line) {
        return static_cast<float>(line.width) <= _rectSize.x + FitTolerance;
    });
}

int TextLayout::ChooseSize() {
    if (!_settings.bestFit) return FontLibrary::ClampPixelSize(_settings.size);
    // Taking the min and max of the two limits accepts them in either order.
    int smallest = FontLibrary::ClampPixelSize(std::min(_settings.minSize, _settings.maxSize));
    int largest = FontLibrary::ClampPixelSize(std::max(_settings.minSize, _settings.maxSize));
    if (FitsAt(largest)) return largest;
    // Largest size that fits in [smallest, largest): fitting shrinks as the size grows.
    int best = smallest;
    --largest;
    // Binary search that remembers the last size that fitted. With limits 10 and 40 and 23 the
    // largest that fits, 40 fails first, then 24 fails and 16, 20, 22 and 23 fit. If nothing fits,
    // the smallest size is returned and the overflow setting deals with the rest.
    while (smallest <= largest) {
        const int middle = smallest + (largest - smallest) / 2;
        if (FitsAt(middle)) {
            best = middle;
            smallest = middle + 1;
        } else {
            largest = middle - 1;
        }
    }
    return best;
}

// Prefers the single ellipsis character, and falls back to three full stops when that cannot be
// shaped. The bold stack is used only when the settings' style is bold, whatever <b> tags the text
// holds.
TextLayout::Ellipsis TextLayout::ResolveEllipsis(int pixelSize) {
    Ellipsis ellipsis;
    TextShaper& shaper = _glyphs.Shaper();
    const FontStack& stack = _stacks[_settings.style == FontStyle::Bold ? 1 : 0];
    const FontFaceId face = _fonts.FaceForCharacter(stack, pixelSize, EllipsisCharacter);
    if (shaper.ShapeCharacter(face, pixelSize, EllipsisCharacter, ellipsis.glyph)) {
        ellipsis.count = 1;
        return ellipsis;
    }
    if (shaper.ShapeCharacter(_fonts.FaceForCharacter(stack, pixelSize, FullStop), pixelSize, FullStop, ellipsis.glyph))
        ellipsis.count = 3;
    return ellipsis;
}

void TextLayout::CutLines(int pixelSize) {
    _result.lines.clear();
    if (_settings.overflow != TextOverflow::Overflow) {
        const float lineHeight = LineHeightAt(pixelSize);
        // Counts whole lines: a height of 50 with lines of 20 gives 2. The lower bound of 0 keeps
        // a negative height from reaching the unsigned cast, and a line height of 0 keeps all
        // lines instead of dividing by it.
        const auto fitting = lineHeight > 0.0f ? static_cast<size_t>(std::max(
                                                     0.0f, std::floor((_rectSize.y + FitTolerance) / lineHeight)))
                                               : _lines.size();
        if (fitting < _lines.size()) {
            _result.truncated = true;
            _lines.resize(fitting);
        }
    }
    // Result lines are created after the height cut, so _result.lines and _lines share their
    // indices from here on.
    for (size_t index = 0; index < _lines.size(); ++index) _result.lines.emplace_back();
    if (_settings.overflow == TextOverflow::Overflow || _lines.empty()) return;

    const bool useEllipsis = _settings.overflow == TextOverflow::Ellipsis;
    const int ellipsisWidth = useEllipsis ? ResolveEllipsis(pixelSize).Width() : 0;
    const float maxWidth = _rectSize.x + FitTolerance;
    for (size_t index = 0; index < _lines.size(); ++index) {
        LineSpan& line = _lines[index];
        const bool cutBelow = _result.truncated && index + 1 == _lines.size();
        const bool cutRight = !_settings.wrap && static_cast<float>(line.width) > maxWidth;
        if (!cutRight && !(cutBelow && useEllipsis)) continue;
        _result.truncated = true;
        _result.lines[index].ellipsis = useEllipsis;
        const int reserve = useEllipsis ? ellipsisWidth : 0;
        // Drop characters from the end until the line (and its ellipsis) fits; spaces left at
        // the end go too.
        // Characters go in logical order, so on a right-to-left line from its left side.
        const std::vector<ShapedCharacter>& characters = Shaped().characters;
        while (line.end > line.begin) {
            const ShapedCharacter& last = characters[line.end - 1];
            // A cluster must go as a whole, so the cut may not fall before a character that
            // continues one.
            const bool endsCluster =
                static_cast<size_t>(line.end) == characters.size() || !characters[line.end].inCluster;
            // With characters 10 wide, a limit of 100 and an ellipsis of 12, a line of 120 shrinks
            // to 80, since 90 + 12 is still too wide. If nothing fits, the line ends up empty and
            // only its ellipsis is emitted.
            if (last.kind != CharacterKind::Space && endsCluster && static_cast<float>(line.width + reserve) <= maxWidth)
                break;
            line.width -= last.advance;
            --line.end;
        }
    }
}

Color32 TextLayout::ColorOf(uint32_t styledIndex) const {
    if (styledIndex != NoStyledIndex && _styled[styledIndex].hasColor) return _styled[styledIndex].color;
    return _settings.color.ToColor32();
}

void TextLayout::EmitQuad(const ShapedGlyph& shaped, int pixelSize, Vector2 pen, uint32_t styledIndex) {
    const CachedGlyph* glyph = _glyphs.Rendered(shaped.face, pixelSize, shaped.glyph);
    // A glyph without a place in the atlas yields no quad, but the caller still advances the pen,
    // so the gap remains.
    if (!glyph || !glyph->place.IsValid()) return;
    GlyphQuad& quad = _result.quads.emplace_back();
    const GlyphMetrics& metrics = glyph->metrics;
    const Vector2 origin{pen.x + static_cast<float>(shaped.offsetX), pen.y + static_cast<float>(shaped.offsetY)};
    quad.position = {origin.x + static_cast<float>(metrics.minX), origin.y + static_cast<float>(metrics.minY),
                     static_cast<float>(metrics.Width()), static_cast<float>(metrics.Height())};
    quad.uv = _glyphs.Atlas().UvRect(glyph->place);
    quad.page = glyph->place.page;
    quad.color = ColorOf(styledIndex);
    quad.face = shaped.face;
    quad.sourceOffset = styledIndex != NoStyledIndex ? _styled[styledIndex].sourceBegin : 0;
    // Kept parallel to _result.quads, one entry per quad, so that ApplyColors can find each quad's
    // colour source again.
    _quadStyledIndex.push_back(styledIndex);
}

// The index only moves forward, so lines must be passed in order and EmitQuads resets it before
// the first one.
const ShapedParagraph& TextLayout::ParagraphOf(const LineSpan& span) {
    // Lines come in order: the paragraph of a line is the one of the line before or a later one.
    const std::vector<ShapedParagraph>& paragraphs = Shaped().paragraphs;
    while (_paragraphIndex + 1 < paragraphs.size() && span.begin > paragraphs[_paragraphIndex].end) ++_paragraphIndex;
    return paragraphs[_paragraphIndex];
}

// Emits one line's glyphs from left to right and returns the pen position after the last. Runs
// that overlap the line are collected with their direction levels, and VisualOrder turns those
// into the order on screen.
float TextLayout::EmitLineGlyphs(const LineSpan& span, int pixelSize, float pen, float baseline) {
    const ShapedText& shaped = Shaped();
    _lineRuns.clear();
    _lineLevels.clear();
    for (size_t run = 0; run < shaped.runs.size(); ++run) {
        if (shaped.runs[run].end <= span.begin || shaped.runs[run].begin >= span.end) continue;
        _lineRuns.push_back(static_cast<int>(run));
        _lineLevels.push_back(shaped.runs[run].level);
    }
    VisualOrder(_lineLevels, _visualOrder);
    for (const int position : _visualOrder) {
        const ShapedRun& run = shaped.runs[_lineRuns[position]];
        for (int index = run.firstGlyph; index < run.firstGlyph + run.glyphCount; ++index) {
            const ShapedGlyph& glyph = shaped.glyphs[index];
            // A run can continue over several lines, so glyphs that belong to characters outside
            // this line are skipped.
            if (glyph.character < static_cast<uint32_t>(span.begin) || glyph.character >= static_cast<uint32_t>(span.end))
                continue;
            const ShapedCharacter& character = shaped.characters[glyph.character];
            // Characters that are not visible get no quad but still move the pen.
            if (character.kind == CharacterKind::Visible)
                EmitQuad(glyph, pixelSize, {pen, baseline}, character.styledIndex);
            pen += static_cast<float>(glyph.advance);
        }
    }
    return pen;
}

// Places the lines from top to bottom with y pointing up, then fills in each TextLine. It needs a
// primary font, which Build checks before calling, and result lines that match _lines.
void TextLayout::EmitQuads(int pixelSize) {
    const FreeTypeFont* primary = PrimaryFont(pixelSize);
    const float lineHeight = LineHeightAt(pixelSize);
    const float blockHeight = static_cast<float>(_lines.size()) * lineHeight;
    const Ellipsis ellipsis = _settings.overflow == TextOverflow::Ellipsis ? ResolveEllipsis(pixelSize) : Ellipsis{};
    float top = _rectSize.y;
    // For a rectangle 100 high and a block of 40, the top is 100 for upper, 70 for middle and 40
    // for lower alignment.
    if (VerticalOf(_settings.alignment) == VerticalAlignment::Middle) top = (_rectSize.y + blockHeight) * 0.5f;
    if (VerticalOf(_settings.alignment) == VerticalAlignment::Lower) top = blockHeight;
    top = RoundToPixel(top);

    const ShapedText& shaped = Shaped();
    _paragraphIndex = 0;
    float widest = 0.0f;
    for (size_t index = 0; index < _lines.size(); ++index) {
        const LineSpan& span = _lines[index];
        TextLine& line = _result.lines[index];
        line.rightToLeft = IsRightToLeft(ParagraphOf(span).baseLevel);
        const float width = static_cast<float>(span.width + (line.ellipsis ? ellipsis.Width() : 0));
        // Left, the default, aligns each line where its paragraph starts: a right-to-left
        // paragraph at the right edge. Centre and right alignment stay as set.
        HorizontalAlignment horizontal = HorizontalOf(_settings.alignment);
        if (horizontal == HorizontalAlignment::Left && line.rightToLeft) horizontal = HorizontalAlignment::Right;
        float x = 0.0f;
        // The offset turns negative when a line is wider than the rectangle, so centred text then
        // sticks out on both sides and right-aligned text on the left.
        if (horizontal == HorizontalAlignment::Center) x = RoundToPixel((_rectSize.x - width) * 0.5f);
        if (horizontal == HorizontalAlignment::Right) x = RoundToPixel(_rectSize.x - width);
        const float lineTop = top - static_cast<float>(index) * lineHeight;
        line.rect = {x, lineTop - lineHeight, width, lineHeight};
        line.baseline = RoundToPixel(lineTop - static_cast<float>(primary->Ascent()));
        line.firstQuad = static_cast<int>(_result.quads.size());
        widest = std::max(widest, width);

        // The ellipsis stands where the line's text was cut: at its logical end, which is the
        // left side of a right-to-left line.
        const uint32_t lastStyled =
            span.end > span.begin ? shaped.characters[span.end - 1].styledIndex : NoStyledIndex;
        float pen = x;
        auto emitEllipsis = [&] {
            for (int dot = 0; line.ellipsis && dot < ellipsis.count; ++dot) {
                EmitQuad(ellipsis.glyph, pixelSize, {pen, line.baseline}, lastStyled);
                pen += static_cast<float>(ellipsis.glyph.advance);
            }
        };
        // Emitting it first moves the pen, so the right-to-left text starts to the right of its
        // ellipsis.
        if (line.rightToLeft) emitEllipsis();
        pen = EmitLineGlyphs(span, pixelSize, pen, line.baseline);
        if (!line.rightToLeft) emitEllipsis();

        line.quadCount = static_cast<int>(_result.quads.size()) - line.firstQuad;
        const auto textSize = static_cast<uint32_t>(_text.size());
        // An empty last line can begin past the final character, and then points at the end of the
        // source text.
        line.textBegin = span.begin < static_cast<int>(shaped.characters.size())
                             ? _styled[shaped.characters[span.begin].styledIndex].sourceBegin
                             : textSize;
        line.textEnd = span.end > span.begin ? _styled[shaped.characters[span.end - 1].styledIndex].sourceEnd
                                             : line.textBegin;
    }
    _result.size = {widest, blockHeight};
}

void TextLayout::ApplyColors() {
    for (size_t index = 0; index < _result.quads.size(); ++index)
        _result.quads[index].color = ColorOf(_quadStyledIndex[index]);
    _colorsValid = true;
}

// Returns the cached result when nothing has changed, recolours it when only the colour did, and
// otherwise rebuilds it. The returned reference is to a member that later builds overwrite.
const TextLayoutResult& TextLayout::Build() {
    RefreshInputs();
    if (_resultValid) {
        if (!_colorsValid) ApplyColors();
        return _result;
    }
    ++_buildCount;
    _result.quads.clear();
    _result.lines.clear();
    _quadStyledIndex.clear();
    _result.truncated = false;
    _result.size = {};
    // Set before the early return below, so an empty result for a missing font is cached too,
    // until an input or the font revision changes.
    _resultValid = true;
    _colorsValid = true;
    const int pixelSize = ChooseSize();
    _result.fontSize = pixelSize;
    _result.lineHeight = LineHeightAt(pixelSize);
    if (!PrimaryFont(pixelSize)) return _result;
    // Best fit may have tried other sizes last, so the lines are broken again at the chosen size.
    BreakLines(Shape(pixelSize).characters, _settings.wrap, _rectSize.x, _lines);
    CutLines(pixelSize);
    EmitQuads(pixelSize);
    return _result;
}

// Width of the widest line without wrapping, at the configured size even when best fit is on.
float TextLayout::PreferredWidth() {
    RefreshInputs();
    if (_preferredWidthValid) return _preferredWidth;
    BreakLines(Shape(FontLibrary::ClampPixelSize(_settings.size)).characters, false, 0.0f, _lines);
    int widest = 0;
    for (const LineSpan& line : _lines) widest = std::max(widest, line.width);
    _preferredWidth = static_cast<float>(widest);
    _preferredWidthValid = true;
    return _preferredWidth;
}

float TextLayout::PreferredHeightForWidth(float width) {
    RefreshInputs();
    // Only the last width asked for is remembered; without wrapping the width has no influence, so
    // a stored height serves any width.
    if (_preferredHeightValid && (_preferredHeightWidth == width || !_settings.wrap)) return _preferredHeight;
    const int pixelSize = FontLibrary::ClampPixelSize(_settings.size);
    BreakLines(Shape(pixelSize).characters, _settings.wrap, width, _lines);
    _preferredHeight = static_cast<float>(_lines.size()) * LineHeightAt(pixelSize);
    _preferredHeightWidth = width;
    _preferredHeightValid = true;
    return _preferredHeight;
}

}  // namespace Engine
