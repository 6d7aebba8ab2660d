#pragma once
// Text: a string drawn in the element's rect with the loop's fonts, coloured by the graphic's
// colour (rich-text colours multiply with it). It owns one TextLayout, laid out again only when
// the text, a setting or the rect's size changed. As a layout element it reports its preferred
// width (the widest line unwrapped) and, when wrapping, its height at the width it is given.

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Engine::UI {

class Text : public Graphic, public ILayoutElement {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    // A registered font name; empty for the library's default.
    const std::string& Font() const { return _settings.font; }
    void SetFont(std::string_view name);
    int FontSize() const { return _settings.size; }
    void SetFontSize(int size);
    FontStyle Style() const { return _settings.style; }
    void SetStyle(FontStyle style);
    Engine::TextAnchor Alignment() const { return _settings.alignment; }
    void SetAlignment(Engine::TextAnchor alignment);
    bool Wrap() const { return _settings.wrap; }
    void SetWrap(bool wrap);
    TextOverflow Overflow() const { return _settings.overflow; }
    void SetOverflow(TextOverflow overflow);
    float LineSpacing() const { return _settings.lineSpacing; }
    void SetLineSpacing(float spacing);
    bool RichText() const { return _settings.richText; }
    void SetRichText(bool value);
    bool BestFit() const { return _settings.bestFit; }
    // The largest size in [minSize, maxSize] that fits the rect.
    void SetBestFit(bool value, int minSize = TextSettings{}.minSize, int maxSize = TextSettings{}.maxSize);
    const TextSettings& Settings() const { return _settings; }

    // The layout as last built (built now when the text is dirty).
    const TextLayoutResult& Layout();

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float PreferredHeightForWidth(float width) const override;

protected:
    void FillMesh(GraphicMesh& mesh) override;

private:
    TextLayout& EnsureLayout() const;
    // A change to the text or its settings: new geometry, and the layout above may resize.
    void Changed();

    std::string _text;
    TextSettings _settings;
    mutable std::unique_ptr<TextLayout> _layout;
};

}  // namespace Engine::UI
