/*
 * Feeds a string and its settings to a TextLayout and copies the glyph quads it builds into the
 * graphic's mesh. Setters only store the value and mark what became stale; the layout receives the
 * current text and settings through EnsureLayout whenever a size or the mesh is asked for. Drawing
 * also passes the rect's size, while the preferred sizes are asked for without setting it.
 */
#include "engine/ui/Text.h"

#include "engine/LoopServices.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMath.h"

namespace Engine::UI {

Text::Text() { _settings.color = Color::White(); }

Text::~Text() = default;

// Const because the preferred-size queries need it too, which is why _layout is mutable. It is
// created on first use, with the glyph cache of the owner loop.
TextLayout& Text::EnsureLayout() const {
    if (!_layout) _layout = std::make_unique<TextLayout>(OwnerLoop().Glyphs());
    _layout->SetText(_text);
    _layout->SetSettings(_settings);
    return *_layout;
}

void Text::Changed() {
    SetVerticesDirty();
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(GameObject());
}

void Text::SetText(std::string_view text) {
    if (_text == text) return;  // compared first: setting the same text each frame allocates nothing
    _text = text;
    Changed();
}

void Text::SetFont(std::string_view name) {
    if (ChangeField(_settings.font, std::string(name))) Changed();
}
void Text::SetFontSize(int size) {
    if (ChangeField(_settings.size, size)) Changed();
}
void Text::SetStyle(FontStyle style) {
    if (ChangeField(_settings.style, style)) Changed();
}
void Text::SetAlignment(Engine::TextAnchor alignment) {
    // Alignment moves glyphs inside the rect without altering the preferred size, so only the
    // geometry is marked and no layout rebuild is requested. Overflow is treated the same way.
    if (ChangeField(_settings.alignment, alignment)) SetVerticesDirty();
}
void Text::SetWrap(bool wrap) {
    if (ChangeField(_settings.wrap, wrap)) Changed();
}
void Text::SetOverflow(TextOverflow overflow) {
    if (ChangeField(_settings.overflow, overflow)) SetVerticesDirty();
}
void Text::SetLineSpacing(float spacing) {
    if (ChangeField(_settings.lineSpacing, spacing)) Changed();
}
void Text::SetRichText(bool value) {
    if (ChangeField(_settings.richText, value)) Changed();
}
void Text::SetBestFit(bool value, int minSize, int maxSize) {
    // The non-short-circuiting | matters: with || a change to the first field would leave the
    // remaining ones unassigned.
    const bool changed = ChangeField(_settings.bestFit, value) | ChangeField(_settings.minSize, minSize) |
                         ChangeField(_settings.maxSize, maxSize);
    if (changed) Changed();
}

const TextLayoutResult& Text::Layout() {
    TextLayout& layout = EnsureLayout();
    layout.SetRectSize(RectSize(GameObject()));
    return layout.Build();
}

float Text::PreferredWidth() const { return EnsureLayout().PreferredWidth(); }

float Text::PreferredHeight() const { return PreferredHeightForWidth(RectSize(GameObject()).x); }

float Text::PreferredHeightForWidth(float width) const { return EnsureLayout().PreferredHeightForWidth(width); }

void Text::FillMesh(GraphicMesh& mesh) {
    const TextLayoutResult& result = Layout();
    const Rect rect = LocalRect(GameObject());
    for (const GlyphQuad& quad : result.quads) {
        // Quad positions are relative to the rect's corner: with rect.x at -50, a quad at 10 lands
        // at -40.
        const Rect position{rect.x + quad.position.x, rect.y + quad.position.y, quad.position.width,
                            quad.position.height};
        // The page goes with each quad, as the glyphs of one text may lie on different pages.
        mesh.AddQuad(position, quad.uv, quad.color, nullptr, quad.page);
    }
}

}  // namespace Engine::UI
