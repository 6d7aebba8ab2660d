/*
 * Finds the label on first use and forwards reads and writes to it. Each accessor runs Init first,
 * so the facade also works before its own Awake. Reads fall back silently to a default when there
 * is no label, whereas writes go through TextForWriting, which warns.
 */
#include "ui/text/UniversalText.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace Tintora::UI {

// Runs once, even when no label is found, so a text component added later is not searched for. The
// font is remembered here, before callers can swap it through GetTextUI.
void UniversalText::Init() {
    if (_inited) return;
    if (!_textUI) _textUI = GetComponent<Engine::UI::Text>();
    if (Engine::UI::Text* label = _textUI.Get()) _defaultFont = label->Font();
    _inited = true;
}

Engine::UI::Text* UniversalText::TextForWriting() {
    Init();
    Engine::UI::Text* label = _textUI.Get();
    if (!label) {
        Engine::Log::Warning("UniversalText : no any text component found on object: " + GameObject().Name(), this);
    }
    return label;
}

std::string UniversalText::text() {
    Init();
    Engine::UI::Text* label = _textUI.Get();
    return label ? label->GetText() : std::string();
}

void UniversalText::SetText(std::string_view value) {
    if (Engine::UI::Text* label = TextForWriting()) label->SetText(value);
}

Engine::Color UniversalText::color() {
    Init();
    Engine::UI::Text* label = _textUI.Get();
    return label ? label->GetColor() : MissingColor;
}

void UniversalText::SetColor(Engine::Color value) {
    if (Engine::UI::Text* label = TextForWriting()) label->SetColor(value);
}

void UniversalText::ResetFontsToDefault() {
    Init();
    if (Engine::UI::Text* label = _textUI.Get()) label->SetFont(_defaultFont);
}

Engine::UI::Text* UniversalText::GetTextUI() {
    Init();
    return _textUI.Get();
}

}  // namespace Tintora::UI
