#pragma once
// InputField: a single line of editable text. Selecting it (a press, or EventSystem::
// SetSelected) focuses it; typed text and edit keys come through the event system to the
// selected field (or straight through OnTextInput / OnEditKey). Return, or losing the
// selection, ends the edit (onEndEdit).
//
// The content type limits what can be typed: integers (digits, a leading minus), decimals (one
// decimal point as well), alphanumerics (ASCII letters and digits), e-mail addresses (letters,
// digits, one @, the address punctuation, no two dots in a row), passwords (anything, shown
// masked). The character limit (0: none) counts characters, not bytes. The caret is an index
// in characters.

#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress, Password };
    static constexpr char32_t DefaultMaskCharacter = U'*';

    const std::string& Text() const { return _text; }
    // Characters the content type refuses are dropped, and the text is cut to the limit;
    // onValueChanged when it changes.
    void SetText(std::string_view utf8) { Replace(utf8, true); }
    void SetTextWithoutNotify(std::string_view utf8) { Replace(utf8, false); }
    // What the text component shows: the text, or the mask for a password.
    std::string DisplayText() const;

    ContentType GetContentType() const { return _contentType; }
    // Re-validates the current text.
    void SetContentType(ContentType type);
    int CharacterLimit() const { return _characterLimit; }
    // 0 for no limit; cuts the current text.
    void SetCharacterLimit(int limit);
    char32_t MaskCharacter() const { return _maskCharacter; }
    void SetMaskCharacter(char32_t mask) { _maskCharacter = mask; }

    int CaretPosition() const { return _caret; }
    // Clamped to [0, length].
    void SetCaretPosition(int position);
    int Length() const { return static_cast<int>(_chars.size()); }

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    // Ends the edit: onEndEdit with the text.
    void DeactivateInputField();

    UiEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
    UiEvent<const std::string&>& OnEndEdit() { return _onEndEdit; }

    // Inserts at the caret what the content type and the limit allow.
    void OnTextInput(std::string_view utf8) override;
    void OnEditKey(EditKey key) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnDisable() override;

private:
    // Whether c may go in at position pos of the current characters.
    bool Accepts(char32_t c, size_t pos) const;
    void Replace(std::string_view utf8, bool notify);
    void Changed(bool notify);

    UiEvent<const std::string&> _onValueChanged;
    UiEvent<const std::string&> _onEndEdit;
    std::u32string _chars;
    std::string _text;
    ContentType _contentType = ContentType::Standard;
    int _characterLimit = 0;
    int _caret = 0;
    char32_t _maskCharacter = DefaultMaskCharacter;
    bool _focused = false;
};

}  // namespace Engine::UI
