#pragma once
// Shortens the text of one UI label so that it fits a number of rows: it cuts at word
// boundaries, tidies the end of the last word kept and ends the text with "...". The label
// itself is the measuring surface: texts are put into it and its preferred width and height
// read, so its width, font and line height decide what fits.
//
// ClippingText starts the clipping one frame later (so the caller's new text and the label's
// size are in place); within that frame the label passes through measuring texts before its
// final text is set. A text that fits is left as it is (line breaks included); a clipped text
// loses its line breaks, which count as word separators.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

namespace Tintora::UI {

class TextClipping : public Engine::Component {
public:
    static constexpr const char* Ellipsis = "...";
    static constexpr const char* RowProbe = "!";

    Engine::Ref<Engine::UI::Text> _text;
    int _maxCountRows = 2;
    bool _isCut = true;

    void ClippingText();
    bool IsCompleteCut() const { return _isCompleteCut; }

    // Rows of the label's current text: its preferred height over that of "!", rounded to the
    // nearest whole number (halves to even); 0 when "!" has no height. Leaves "!" in the label.
    int GetCountRows();
    // The rows the label would wrap fullText into, each ending with a space.
    std::vector<std::string> GetRowsInText(std::string_view fullText);

    // The text split at every white-space character (two in a row give an empty word).
    static std::vector<std::string> SplitWords(std::string_view text);
    // All words but the last, joined by single spaces ("one two three " gives "one two").
    static std::string DeleteLastWord(std::string_view text);
    // A text ending with white space loses it, and its last word loses a final "," and then a
    // final "."; any other text is returned as it is.
    static std::string CheckingForLastCharSpace(std::string_view text);
    static std::string CheckingForLastCharComma(std::string_view word);
    static std::string CheckingForLastCharDot(std::string_view word);

private:
    Engine::Routine CutText();
    void Clip(Engine::UI::Text& label);

    bool _isCompleteCut = false;
};

}  // namespace Tintora::UI
