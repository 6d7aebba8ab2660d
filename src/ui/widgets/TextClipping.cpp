/*
 * Cuts a label's text to a row limit, using the label itself to measure. After a frame's wait the
 * full text is saved, its rows are counted and it is split into rows by adding word after word. If
 * there are too many, the first rows are joined, shortened by a word if the ellipsis does not fit,
 * and tidied. The measuring helpers overwrite the label, so their order matters.
 */
#include "ui/widgets/TextClipping.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectMath.h"

namespace Tintora::UI {
namespace {

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string WithoutFinal(std::string_view word, char last) {
    if (!word.empty() && word.back() == last) word.remove_suffix(1);
    return std::string(word);
}

}  // namespace

void TextClipping::ClippingText() { StartRoutine(CutText()); }

Engine::Routine TextClipping::CutText() {
    // The flag and the label are read after the wait, so changes made in the meantime count.
    co_await Engine::WaitForNextFrame{};
    if (!_isCut) co_return;
    if (Engine::UI::Text* label = _text.Get()) Clip(*label);
}

void TextClipping::Clip(Engine::UI::Text& label) {
    // Copied first, because GetCountRows replaces the label's text with its probe.
    const std::string fullText = label.GetText();
    const int rowCount = GetCountRows();
    // GetRowsInText appends to whatever the label holds, so the probe has to go first.
    label.SetText("");
    const std::vector<std::string> rows = GetRowsInText(fullText);
    label.SetText("");
    if (_maxCountRows >= rowCount) {
        label.SetText(fullText);
        return;
    }
    std::string kept;
    // A negative limit becomes 0 here; converted directly to size_t it would turn into a huge
    // count.
    const size_t keptRows = std::min(rows.size(), static_cast<size_t>(std::max(_maxCountRows, 0)));
    for (size_t i = 0; i < keptRows; ++i) kept += rows[i];
    // Set before counting, since GetCountRows measures what the label shows; the dots alone can
    // push the last row over.
    label.SetText(kept + Ellipsis);
    if (GetCountRows() > _maxCountRows) kept = DeleteLastWord(kept);
    label.SetText(CheckingForLastCharSpace(kept) + Ellipsis);
    _isCompleteCut = true;
}

int TextClipping::GetCountRows() {
    Engine::UI::Text* label = _text.Get();
    if (!label) return 0;
    // Read before the probe replaces the text. Heights of 96 and 40 give 2.4, hence 2 rows.
    const float height = label->PreferredHeight();
    label->SetText(RowProbe);
    const float rowHeight = label->PreferredHeight();
    if (rowHeight <= 0.0f) return 0;
    return static_cast<int>(std::nearbyint(height / rowHeight));
}

std::vector<std::string> TextClipping::GetRowsInText(std::string_view fullText) {
    std::vector<std::string> rows;
    Engine::UI::Text* label = _text.Get();
    if (!label) return rows;
    const float width = Engine::UI::RectSize(label->GameObject()).x;
    std::string row;
    for (const std::string& word : SplitWords(fullText)) {
        label->SetText(label->GetText() + word + " ");
        if (label->PreferredWidth() > width) {
            rows.push_back(row);
            label->SetText(word + " ");
        }
        // Holds the row as it was before the next word, which is what gets stored when that word
        // proves too wide.
        row = label->GetText();
    }
    rows.push_back(row);
    return rows;
}

std::vector<std::string> TextClipping::SplitWords(std::string_view text) {
    std::vector<std::string> words(1);
    for (char c : text) {
        if (IsWhiteSpace(c)) {
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    return words;
}

std::string TextClipping::DeleteLastWord(std::string_view text) {
    const std::vector<std::string> words = SplitWords(text);
    std::string joined;
    // Expects trailing white space: "one two three " splits into four parts, the last one empty,
    // so leaving out two drops "three".
    for (size_t i = 0; i + 2 < words.size(); ++i) {
        if (i > 0) joined += ' ';
        joined += words[i];
    }
    return joined;
}

std::string TextClipping::CheckingForLastCharSpace(std::string_view text) {
    const std::vector<std::string> words = SplitWords(text);
    if (words.size() < 2 || !words.back().empty()) return std::string(text);
    std::string tidied;
    for (size_t i = 0; i + 2 < words.size(); ++i) tidied += words[i] + " ";
    // The comma goes first, so "there.," loses both marks and becomes "there", while "there,."
    // loses only the dot.
    return tidied + CheckingForLastCharDot(CheckingForLastCharComma(words[words.size() - 2]));
}

std::string TextClipping::CheckingForLastCharComma(std::string_view word) { return WithoutFinal(word, ','); }

std::string TextClipping::CheckingForLastCharDot(std::string_view word) { return WithoutFinal(word, '.'); }

}  // namespace Tintora::UI
