/*
 * Keeps a line of text as decoded characters and edits it at a caret. New text comes in whole
 * through Replace or at the caret through OnTextInput, and both ask Accepts about each character
 * they add. _chars is what gets edited and _text is its UTF-8 copy, so a change to _chars has to
 * be followed by Changed. Focus gates typing and edit keys, and losing it raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/LoopServices.h"
#include "engine/text/Utf8.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

namespace {

constexpr bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
constexpr bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
constexpr bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }
// The dot and the @ are left out because Accepts gives them rules of their own.
constexpr std::u32string_view EmailPunctuation = U"!#$%&'*+-/=?^_`{|}~";

std::u32string DecodeCharacters(std::string_view utf8) {
    std::u32string characters;
    // The loop has no step of its own: DecodeUtf8At moves position past what it read.
    for (size_t position = 0; position < utf8.size();) characters.push_back(DecodeUtf8At(utf8, position));
    return characters;
}

std::string EncodeCharacters(std::u32string_view characters) {
    std::string utf8;
    for (char32_t c : characters) AppendUtf8(c, utf8);
    return utf8;
}

}  // namespace

// Judges one insertion against the characters already there, so pos must not exceed their count.
// Unfinished input such as a lone minus passes, since the rest may still be typed.
bool InputField::Accepts(char32_t c, size_t pos) const {
    if (IsControl(c)) return false;
    const auto has = [this](char32_t wanted) { return _chars.find(wanted) != std::u32string::npos; };
    switch (_contentType) {
        case ContentType::Standard:
        case ContentType::Password: return true;
        case ContentType::IntegerNumber:
            // A digit may not go in front of the minus: typing 5 at the start of -12 would give
            // 5-12.
            if (IsAsciiDigit(c)) return !(pos == 0 && !_chars.empty() && _chars.front() == U'-');
            return c == U'-' && pos == 0 && !has(U'-');
        case ContentType::DecimalNumber:
            if (IsAsciiDigit(c)) return !(pos == 0 && !_chars.empty() && _chars.front() == U'-');
            if (c == U'.') return !has(U'.') && !(pos == 0 && !_chars.empty() && _chars.front() == U'-');
            return c == U'-' && pos == 0 && !has(U'-');
        case ContentType::Alphanumeric: return IsAsciiLetter(c) || IsAsciiDigit(c);
        case ContentType::EmailAddress:
            if (IsAsciiLetter(c) || IsAsciiDigit(c)) return true;
            if (c == U'@') return !has(U'@');
            if (c == U'.') {
                // Both neighbours are checked because the caret may be in the middle: in a.b, a
                // dot is refused at position 1 and at position 2.
                const bool afterDot = pos > 0 && _chars[pos - 1] == U'.';
                const bool beforeDot = pos < _chars.size() && _chars[pos] == U'.';
                return pos > 0 && !afterDot && !beforeDot;
            }
            return EmailPunctuation.find(c) != std::u32string_view::npos;
    }
    return false;
}

std::string InputField::DisplayText() const {
    if (_contentType != ContentType::Password) return _text;
    // One mask per character, not per byte, so caret positions also fit the masked text.
    return EncodeCharacters(std::u32string(_chars.size(), _maskCharacter));
}

void InputField::Replace(std::string_view utf8, bool notify) {
    const std::u32string previous = _chars;
    const std::u32string incoming = DecodeCharacters(utf8);
    _chars.clear();
    // Rebuilding from empty lets Accepts see just the prefix kept so far: 1-2 as an integer
    // becomes 12. Refused characters do not count towards the limit.
    for (char32_t c : incoming) {
        if (_characterLimit > 0 && static_cast<int>(_chars.size()) >= _characterLimit) break;
        if (Accepts(c, _chars.size())) _chars.push_back(c);
    }
    _caret = std::min(_caret, Length());
    if (_chars != previous) Changed(notify);
}

void InputField::Changed(bool notify) {
    // Updated even without notification, and before the event, so a listener reading Text() sees
    // the new value.
    _text = EncodeCharacters(_chars);
    if (notify) _onValueChanged.Invoke(_text);
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    const std::string current = _text;
    Replace(current, true);
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(0, limit);
    const std::string current = _text;
    Replace(current, true);
}

void InputField::SetCaretPosition(int position) { _caret = std::clamp(position, 0, Length()); }

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    // The caret jumps to the end only when focus is gained; activating a focused field leaves it
    // in place.
    if (!_focused) _caret = Length();
    _focused = true;
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise
    // onEndEdit twice.
    _focused = false;
    _onEndEdit.Invoke(_text);
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!_focused || !IsInteractable()) return;
    bool changed = false;
    for (char32_t c : DecodeCharacters(utf8)) {
        if (_characterLimit > 0 && Length() >= _characterLimit) break;
        // The caret advances with each accepted character, so the next is judged at its real
        // place. A refused one is skipped and the rest still go in, with one change event for the
        // whole input.
        if (!Accepts(c, static_cast<size_t>(_caret))) continue;
        _chars.insert(_chars.begin() + _caret, c);
        ++_caret;
        changed = true;
    }
    if (changed) Changed(true);
}

void InputField::OnEditKey(EditKey key) {
    if (!_focused || !IsInteractable()) return;
    switch (key) {
        case EditKey::Backspace:
            if (_caret == 0) return;
            _chars.erase(static_cast<size_t>(--_caret), 1);
            Changed(true);
            return;
        case EditKey::Delete:
            if (_caret >= Length()) return;
            _chars.erase(static_cast<size_t>(_caret), 1);
            Changed(true);
            return;
        case EditKey::Left: SetCaretPosition(_caret - 1); return;
        case EditKey::Right: SetCaretPosition(_caret + 1); return;
        case EditKey::Home: _caret = 0; return;
        case EditKey::End: _caret = Length(); return;
        case EditKey::Return: {
            EventSystem& events = OwnerLoop().Ui().Events();
            // Ending the edit first means a deselection that follows finds the field unfocused and
            // does nothing. The selection is compared afterwards, so if an onEndEdit listener
            // selected another object, that selection stays.
            DeactivateInputField();
            if (events.CurrentSelected() == &GameObject()) events.SetSelected(nullptr);
            return;
        }
    }
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSelect() { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace Engine::UI
