/*
 * Turns shaped characters into line spans in one forward pass. The breaker adds up advances and
 * remembers the latest place where a break is allowed; when a visible character overflows, it ends
 * the line there and measures again from the start of the next one. Character kinds decide what
 * may overflow, what is trimmed and what ends a line, while the CJK tables supply break
 * opportunities where there are no spaces.
 */
#include "engine/text/LineBreaking.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

// Both ends are inclusive.
struct Range {
    char32_t first;
    char32_t last;
};

constexpr std::array CjkRanges{
    Range{0x1100, 0x11FF},   // Hangul Jamo
    Range{0x2E80, 0x303F},   // CJK radicals, symbols and punctuation
    Range{0x3040, 0x30FF},   // Hiragana, Katakana
    Range{0x3100, 0x31FF},   // Bopomofo, Hangul compatibility, Katakana extensions
    Range{0x3200, 0x4DBF},   // enclosed CJK, compatibility, extension A
    Range{0x4E00, 0x9FFF},   // CJK unified ideographs
    Range{0xA960, 0xA97F},   // Hangul Jamo extended A
    Range{0xAC00, 0xD7FF},   // Hangul syllables
    Range{0xF900, 0xFAFF},   // CJK compatibility ideographs
    Range{0xFE30, 0xFE4F},   // CJK compatibility forms
    Range{0xFF00, 0xFFEF},   // half-width and full-width forms
    Range{0x20000, 0x3FFFF}, // supplementary ideographic planes
};

// Characters that must not start a line (closing punctuation, small kana, prolonged sound mark).
constexpr std::u32string_view NoBreakBefore =
    U"!%),.:;?]}\u00A2\u00B0\u2019\u201D\u2030\u2032\u2033\u2103\u3001\u3002\u3005\u3009\u300B\u300D\u300F"
    U"\u3011\u3015\u3017\u3019\u301B\u301E\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E"
    U"\u309B\u309C\u309D\u309E\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6"
    U"\u30FB\u30FC\u30FD\u30FE\uFF01\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF61\uFF63";
// Characters that must not end a line (opening punctuation).
constexpr std::u32string_view NoBreakAfter =
    U"$([{\u00A3\u00A5\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D\uFF04"
    U"\uFF08\uFF3B\uFF5B\uFF62\uFFE1\uFFE5";

// Lies inside a CJK range as well, but KindOf classes it as a space, so it is trimmed at line ends
// like a blank.
constexpr char32_t IdeographicSpace = 0x3000;

}  // namespace

CharacterKind KindOf(char32_t codepoint) {
    if (codepoint == '\n') return CharacterKind::Newline;
    // Must come before the control character test, which would otherwise swallow the tab. A
    // no-break space (U+00A0) is not listed, so it stays visible and offers no break.
    if (codepoint == ' ' || codepoint == '\t' || codepoint == IdeographicSpace) return CharacterKind::Space;
    if (codepoint < 0x20 || codepoint == 0x7F) return CharacterKind::Ignored;
    return CharacterKind::Visible;
}

bool IsCjk(char32_t codepoint) {
    return std::any_of(CjkRanges.begin(), CjkRanges.end(),
                       [codepoint](Range range) { return codepoint >= range.first && codepoint <= range.last; });
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // Two non-CJK characters never part here, which keeps Latin words whole; one CJK neighbour is
    // enough to allow a break. The tables then veto it, for example before U+3002 or after U+300C.
    if (!IsCjk(before) && !IsCjk(after)) return false;
    return NoBreakBefore.find(after) == std::u32string_view::npos &&
           NoBreakAfter.find(before) == std::u32string_view::npos;
}

int MeasureSpan(std::span<const ShapedCharacter> text, int begin, int end) {
    int width = 0;
    for (int index = begin; index < end; ++index) width += text[index].advance;
    return width;
}

namespace {

class LineBreaker {
public:
    LineBreaker(std::span<const ShapedCharacter> text, bool wrap, float maxWidth, std::vector<LineSpan>& lines)
        : _text(text), _wrap(wrap), _maxWidth(maxWidth), _lines(lines) {}

    // Example with advances of 10 and a width of 35: in "aa bb" the first b would reach 40, so the
    // line ends at the opportunity after the space. Emit trims it to [0, 2) with width 20, and the
    // next line starts at index 3.
    void Run() {
        _lines.clear();
        const int count = static_cast<int>(_text.size());
        if (count == 0) return;
        int lineStart = 0;
        int index = 0;
        int breakAt = -1;  // where the next line starts if this one breaks at its last opportunity
        int pen = 0;
        while (index < count) {
            const ShapedCharacter& character = _text[index];
            if (character.kind == CharacterKind::Newline) {
                Emit(lineStart, index);
                lineStart = index + 1;
                // After a final newline this equals the count, so the loop ends and the last Emit
                // adds the empty line.
                index = lineStart;
                breakAt = -1;
                pen = 0;
                continue;
            }
            const int end = pen + character.advance;
            // Spaces may hang over the edge, since only visible characters trigger a wrap.
            // Requiring an earlier visible character guarantees progress: without it, a character
            // wider than the line would be retried forever.
            if (_wrap && character.kind == CharacterKind::Visible && static_cast<float>(end) > _maxWidth &&
                HasVisibleBefore(lineStart, index)) {
                // With no opportunity on this line, the word is cut right before the character
                // that overflowed.
                const int next = breakAt > lineStart ? breakAt : index;
                Emit(lineStart, next);
                lineStart = SkipSpaces(next);
                // May step back to characters already measured; they are added up again from a pen
                // of zero.
                index = lineStart;
                breakAt = -1;
                pen = 0;
                continue;
            }
            pen = end;
            if (character.kind == CharacterKind::Space) {
                breakAt = index + 1;
            } else if (character.kind == CharacterKind::Visible && index + 1 < count &&
                       _text[index + 1].kind == CharacterKind::Visible && !_text[index + 1].inCluster &&
                       CanBreakBetween(character.codepoint, _text[index + 1].codepoint)) {
                breakAt = index + 1;
            }
            ++index;
        }
        Emit(lineStart, count);
    }

private:
    bool HasVisibleBefore(int begin, int end) const {
        for (int index = begin; index < end; ++index)
            if (_text[index].kind == CharacterKind::Visible) return true;
        return false;
    }

    int SkipSpaces(int index) const {
        const int count = static_cast<int>(_text.size());
        while (index < count && _text[index].kind == CharacterKind::Space) ++index;
        return index;
    }

    void Emit(int begin, int end) {
        while (end > begin && _text[end - 1].kind == CharacterKind::Space) --end;
        // Measured after trimming, so trailing spaces do not count in the width that is stored.
        _lines.push_back({begin, end, MeasureSpan(_text, begin, end)});
    }

    std::span<const ShapedCharacter> _text;
    bool _wrap;
    float _maxWidth;
    std::vector<LineSpan>& _lines;
};

}  // namespace

void BreakLines(std::span<const ShapedCharacter> text, bool wrap, float maxWidth, std::vector<LineSpan>& lines) {
    LineBreaker(text, wrap, maxWidth, lines).Run();
}

}  // namespace Engine
