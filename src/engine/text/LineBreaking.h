#pragma once
// Splitting shaped text into lines: hard breaks at '\n', and with wrapping, greedy breaks at the
// last opportunity that keeps the line within the width. Characters are in logical order, each
// with the advance that shaping gave its cluster (the first character of a cluster carries the
// cluster's advance, the others none), so a break never falls inside a cluster. Opportunities are after spaces and
// between CJK characters (not before closing or after opening punctuation). A word wider than
// the width is broken between characters; a single character wider than the width keeps a
// line to itself. Spaces where a line wraps are dropped.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/text/FontLibrary.h"

namespace Engine {

enum class CharacterKind : uint8_t { Visible, Space, Newline, Ignored };

// One character of shaped text, in logical order: the face its run was shaped with and the
// advance of its cluster's glyphs (kerning and joining included).
struct ShapedCharacter {
    char32_t codepoint = 0;
    FontFaceId face = 0;
    CharacterKind kind = CharacterKind::Visible;
    int advance = 0;
    uint32_t styledIndex = 0;  // index in the styled characters
    bool inCluster = false;    // belongs to the cluster of the character before it: no break before it
};

// Characters [begin, end) of the shaped text; `end` excludes trailing spaces and the newline.
struct LineSpan {
    int begin = 0;
    int end = 0;
    int width = 0;  // advance width in pixels
};

CharacterKind KindOf(char32_t codepoint);
bool IsCjk(char32_t codepoint);
// A break between two adjacent visible characters (spaces are handled by the breaker).
bool CanBreakBetween(char32_t before, char32_t after);

// Advance width of characters [begin, end) laid out as one line.
int MeasureSpan(std::span<const ShapedCharacter> text, int begin, int end);

// Replaces the content of `lines`. Empty text has no lines; a trailing '\n' ends with an empty one.
void BreakLines(std::span<const ShapedCharacter> text, bool wrap, float maxWidth, std::vector<LineSpan>& lines);

}  // namespace Engine
