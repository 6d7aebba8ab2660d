#pragma once
// UniversalText: one facade over the text component an object carries, so game code reads and
// writes a label's text and colour without knowing its kind, and fonts can be swapped per
// language and put back. The engine's UI text is the one kind of label here.

#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Tintora::UI {

class UniversalText : public Engine::Component {
public:
    // A label with no text component reads as empty text and magenta.
    static constexpr Engine::Color MissingColor{1.0f, 0.0f, 1.0f, 1.0f};

    // Set before the first use to point at a text on another object.
    void SetTextUI(Engine::UI::Text* text) { _textUI = text; }

    std::string text();
    // Warns "UniversalText : no any text component found on object: <name>" without a text.
    void SetText(std::string_view value);
    Engine::Color color();
    void SetColor(Engine::Color value);
    // Puts back the font the text had when this facade first looked at it.
    void ResetFontsToDefault();
    Engine::UI::Text* GetTextUI();

    void Awake() override { Init(); }

private:
    void Init();
    // The text to write to; null, with the warning, when the object has none.
    Engine::UI::Text* TextForWriting();

    Engine::Ref<Engine::UI::Text> _textUI;
    std::string _defaultFont;
    bool _inited = false;
};

}  // namespace Tintora::UI
