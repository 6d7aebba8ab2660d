#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Engine {

namespace {

constexpr char32_t EllipsisCharacter = 0x2026;
constexpr char32_t FullStop = '.';
constexpr int TabWidthInSpaces = 4;
constexpr uint32_t NoStyledIndex = UINT32_MAX;
// Slack for sizes that come from float maths (rectangles set from layout).
constexpr float FitTolerance = 0.001f;

float RoundToPixel(float value) { return std::floor(value + 0.5f); }

// Every setting but the colour, which only recolours quads.
auto LayoutFields(const TextSettings& s) {
    return std::tie(s.font, s.size, s.style, s.alignment, s.wrap, s.overflow, s.lineSpacing, s.richText, s.bestFit,
                    s.minSize, s.maxSize);
}

}  // namespace

TextLayout::TextLayout(GlyphCache& glyphs) : _glyphs(glyphs), _fonts(glyphs.Fonts()) {}

void TextLayout::InvalidateLayout() {
    _resultValid = false;
    _preferredWidthValid = false;
    _preferredHeightValid = false;
    _shapedSize = 0;
}

void TextLayout::SetText(std::string_view text) {
    if (text == _text) return;
    _text.assign(text);
    _styledValid = false;
    InvalidateLayout();
}

void TextLayout::SetSettings(const TextSettings& settings) {
    if (settings == _settings) return;
    const bool colorOnly = LayoutFields(settings) == LayoutFields(_settings);
    if (settings.font != _settings.font) _fontsRevision = UINT64_MAX;
    if (settings.richText != _settings.richText) _styledValid = false;
    _settings = settings;
    if (colorOnly) {
        _colorsValid = false;
        return;
    }
    InvalidateLayout();
}

void TextLayout::SetRectSize(Vector2 size) {
    if (size == _rectSize) return;
    _rectSize = size;
    _resultValid = false;
}

void TextLayout::RefreshInputs() {
    if (_fontsRevision != _fonts.Revision()) {
        _fonts.ResolveStack(_settings.font, FontStyle::Normal, _stacks[0]);
        _fonts.ResolveStack(_settings.font, FontStyle::Bold, _stacks[1]);
        _fontsRevision = _fonts.Revision();
        InvalidateLayout();
    }
    if (!_styledValid) {
        ParseStyledText(_text, _settings.richText, _styled);
        _styledValid = true;
    }
}

const TtfFont* TextLayout::PrimaryFont(int pixelSize) {
    return _stacks[0].IsEmpty() ? nullptr : _fonts.OpenFace(_stacks[0].faces.front(), pixelSize);
}

float TextLayout::LineHeightAt(int pixelSize) {
    const TtfFont* font = PrimaryFont(pixelSize);
    return font ? static_cast<float>(font->LineSkip()) * _settings.lineSpacing : 0.0f;
}

void TextLayout::Shape(int pixelSize) {
    if (_shapedSize == pixelSize) return;
    _shapedSize = pixelSize;
    _shaped.clear();
    if (!PrimaryFont(pixelSize)) return;
    const bool allBold = _settings.style == FontStyle::Bold;
    _shaped.reserve(_styled.size());
    const ShapedCharacter* previous = nullptr;  // stays valid: the reserve keeps the buffer in place
    for (size_t index = 0; index < _styled.size(); ++index) {
        const StyledCharacter& styled = _styled[index];
        const FontStack& stack = _stacks[allBold || styled.bold ? 1 : 0];
        ShapedCharacter& shaped = _shaped.emplace_back();
        shaped.codepoint = styled.codepoint;
        shaped.kind = KindOf(styled.codepoint);
        shaped.styledIndex = static_cast<uint32_t>(index);
        shaped.face = stack.faces.front();
        if (shaped.kind == CharacterKind::Newline || shaped.kind == CharacterKind::Ignored) {
            previous = nullptr;
            continue;
        }
        const bool tab = styled.codepoint == '\t';
        const char32_t codepoint = tab ? U' ' : styled.codepoint;
        shaped.face = _fonts.FaceForCharacter(stack, pixelSize, codepoint);
        const CachedGlyph* glyph = _glyphs.Metrics(shaped.face, pixelSize, codepoint);
        shaped.advance = glyph ? glyph->metrics.advance * (tab ? TabWidthInSpaces : 1) : 0;
        if (previous && previous->face == shaped.face && previous->kind == CharacterKind::Visible &&
            shaped.kind == CharacterKind::Visible)
            shaped.kernBefore = _glyphs.Kerning(shaped.face, pixelSize, previous->codepoint, codepoint);
        previous = &shaped;
    }
}

bool TextLayout::FitsAt(int pixelSize) {
    Shape(pixelSize);
    BreakLines(_shaped, _settings.wrap, _rectSize.x, _lines);
    const float height = static_cast<float>(_lines.size()) * LineHeightAt(pixelSize);
    if (height > _rectSize.y + FitTolerance) return false;
    if (_settings.wrap) return true;
    return std::all_of(_lines.begin(), _lines.end(), [this](const LineSpan& line) {
        return static_cast<float>(line.width) <= _rectSize.x + FitTolerance;
    });
}

int TextLayout::ChooseSize() {
    if (!_settings.bestFit) return FontLibrary::ClampPixelSize(_settings.size);
    int smallest = FontLibrary::ClampPixelSize(std::min(_settings.minSize, _settings.maxSize));
    int largest = FontLibrary::ClampPixelSize(std::max(_settings.minSize, _settings.maxSize));
    if (FitsAt(largest)) return largest;
    // Largest size that fits in [smallest, largest): fitting shrinks as the size grows.
    int best = smallest;
    --largest;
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

TextLayout::Ellipsis TextLayout::ResolveEllipsis(int pixelSize) {
    Ellipsis ellipsis;
    const FontStack& stack = _stacks[_settings.style == FontStyle::Bold ? 1 : 0];
    ellipsis.face = _fonts.FaceForCharacter(stack, pixelSize, EllipsisCharacter);
    const TtfFont* font = _fonts.OpenFace(ellipsis.face, pixelSize);
    const bool hasEllipsis = font && font->HasGlyph(EllipsisCharacter);
    ellipsis.codepoint = hasEllipsis ? EllipsisCharacter : FullStop;
    ellipsis.count = hasEllipsis ? 1 : 3;
    if (!hasEllipsis) ellipsis.face = _fonts.FaceForCharacter(stack, pixelSize, FullStop);
    const CachedGlyph* glyph = _glyphs.Metrics(ellipsis.face, pixelSize, ellipsis.codepoint);
    ellipsis.advance = glyph ? glyph->metrics.advance : 0;
    return ellipsis;
}

void TextLayout::CutLines(int pixelSize) {
    _result.lines.clear();
    if (_settings.overflow != TextOverflow::Overflow) {
        const float lineHeight = LineHeightAt(pixelSize);
        const auto fitting = lineHeight > 0.0f ? static_cast<size_t>(std::max(
                                                     0.0f, std::floor((_rectSize.y + FitTolerance) / lineHeight)))
                                               : _lines.size();
        if (fitting < _lines.size()) {
            _result.truncated = true;
            _lines.resize(fitting);
        }
    }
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
        while (line.end > line.begin) {
            const ShapedCharacter& last = _shaped[line.end - 1];
            if (last.kind != CharacterKind::Space && static_cast<float>(line.width + reserve) <= maxWidth) break;
            line.width -= last.advance + (line.end - 1 > line.begin ? last.kernBefore : 0);
            --line.end;
        }
    }
}

Color32 TextLayout::ColorOf(uint32_t styledIndex) const {
    if (styledIndex != NoStyledIndex && _styled[styledIndex].hasColor) return _styled[styledIndex].color;
    return _settings.color.ToColor32();
}

void TextLayout::EmitQuad(FontFaceId face, int pixelSize, char32_t codepoint, Vector2 origin, uint32_t styledIndex) {
    const CachedGlyph* glyph = _glyphs.Rendered(face, pixelSize, codepoint);
    if (!glyph || !glyph->place.IsValid()) return;
    GlyphQuad& quad = _result.quads.emplace_back();
    const GlyphMetrics& metrics = glyph->metrics;
    quad.position = {origin.x + static_cast<float>(metrics.minX), origin.y + static_cast<float>(metrics.minY),
                     static_cast<float>(metrics.Width()), static_cast<float>(metrics.Height())};
    quad.uv = _glyphs.Atlas().UvRect(glyph->place);
    quad.page = glyph->place.page;
    quad.color = ColorOf(styledIndex);
    quad.face = face;
    quad.sourceOffset = styledIndex != NoStyledIndex ? _styled[styledIndex].sourceBegin : 0;
    _quadStyledIndex.push_back(styledIndex);
}

void TextLayout::EmitQuads(int pixelSize) {
    const TtfFont* primary = PrimaryFont(pixelSize);
    const float lineHeight = LineHeightAt(pixelSize);
    const float blockHeight = static_cast<float>(_lines.size()) * lineHeight;
    const Ellipsis ellipsis = _settings.overflow == TextOverflow::Ellipsis ? ResolveEllipsis(pixelSize) : Ellipsis{};
    float top = _rectSize.y;
    if (VerticalOf(_settings.alignment) == VerticalAlignment::Middle) top = (_rectSize.y + blockHeight) * 0.5f;
    if (VerticalOf(_settings.alignment) == VerticalAlignment::Lower) top = blockHeight;
    top = RoundToPixel(top);

    float widest = 0.0f;
    for (size_t index = 0; index < _lines.size(); ++index) {
        const LineSpan& span = _lines[index];
        TextLine& line = _result.lines[index];
        const float width = static_cast<float>(span.width + (line.ellipsis ? ellipsis.Width() : 0));
        float x = 0.0f;
        if (HorizontalOf(_settings.alignment) == HorizontalAlignment::Center)
            x = RoundToPixel((_rectSize.x - width) * 0.5f);
        if (HorizontalOf(_settings.alignment) == HorizontalAlignment::Right) x = RoundToPixel(_rectSize.x - width);
        const float lineTop = top - static_cast<float>(index) * lineHeight;
        line.rect = {x, lineTop - lineHeight, width, lineHeight};
        line.baseline = RoundToPixel(lineTop - static_cast<float>(primary->Ascent()));
        line.firstQuad = static_cast<int>(_result.quads.size());
        widest = std::max(widest, width);

        float pen = x;
        uint32_t lastStyled = NoStyledIndex;
        for (int character = span.begin; character < span.end; ++character) {
            const ShapedCharacter& shaped = _shaped[character];
            if (character > span.begin) pen += static_cast<float>(shaped.kernBefore);
            if (shaped.kind == CharacterKind::Visible)
                EmitQuad(shaped.face, pixelSize, shaped.codepoint, {pen, line.baseline}, shaped.styledIndex);
            pen += static_cast<float>(shaped.advance);
            lastStyled = shaped.styledIndex;
        }
        for (int dot = 0; line.ellipsis && dot < ellipsis.count; ++dot) {
            EmitQuad(ellipsis.face, pixelSize, ellipsis.codepoint, {pen, line.baseline}, lastStyled);
            pen += static_cast<float>(ellipsis.advance);
        }
        line.quadCount = static_cast<int>(_result.quads.size()) - line.firstQuad;
        const auto textSize = static_cast<uint32_t>(_text.size());
        line.textBegin = span.begin < static_cast<int>(_shaped.size())
                             ? _styled[_shaped[span.begin].styledIndex].sourceBegin
                             : textSize;
        line.textEnd = span.end > span.begin ? _styled[_shaped[span.end - 1].styledIndex].sourceEnd : line.textBegin;
    }
    _result.size = {widest, blockHeight};
}

void TextLayout::ApplyColors() {
    for (size_t index = 0; index < _result.quads.size(); ++index)
        _result.quads[index].color = ColorOf(_quadStyledIndex[index]);
    _colorsValid = true;
}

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
    _resultValid = true;
    _colorsValid = true;
    const int pixelSize = ChooseSize();
    _result.fontSize = pixelSize;
    _result.lineHeight = LineHeightAt(pixelSize);
    if (!PrimaryFont(pixelSize)) return _result;
    Shape(pixelSize);
    BreakLines(_shaped, _settings.wrap, _rectSize.x, _lines);
    CutLines(pixelSize);
    EmitQuads(pixelSize);
    return _result;
}

float TextLayout::PreferredWidth() {
    RefreshInputs();
    if (_preferredWidthValid) return _preferredWidth;
    Shape(FontLibrary::ClampPixelSize(_settings.size));
    BreakLines(_shaped, false, 0.0f, _lines);
    int widest = 0;
    for (const LineSpan& line : _lines) widest = std::max(widest, line.width);
    _preferredWidth = static_cast<float>(widest);
    _preferredWidthValid = true;
    return _preferredWidth;
}

float TextLayout::PreferredHeightForWidth(float width) {
    RefreshInputs();
    if (_preferredHeightValid && (_preferredHeightWidth == width || !_settings.wrap)) return _preferredHeight;
    const int pixelSize = FontLibrary::ClampPixelSize(_settings.size);
    Shape(pixelSize);
    BreakLines(_shaped, _settings.wrap, width, _lines);
    _preferredHeight = static_cast<float>(_lines.size()) * LineHeightAt(pixelSize);
    _preferredHeightWidth = width;
    _preferredHeightValid = true;
    return _preferredHeight;
}

}  // namespace Engine
