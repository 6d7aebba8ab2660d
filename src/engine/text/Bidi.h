#pragma once
// Bidirectional text order (the Unicode bidirectional algorithm, through FriBiDi): embedding
// levels of a paragraph's characters in logical order, and the visual order of runs of a line.
// An even level reads left to right, an odd one right to left.

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

using BidiLevel = uint8_t;

constexpr bool IsRightToLeft(BidiLevel level) { return (level & 1) != 0; }

// Resolves one paragraph (no line breaks inside). Scratch buffers are kept between calls, so
// that laying out known text again does not allocate.
class BidiResolver final {
public:
    // Fills `levels` (one per character) and returns the paragraph's base level, taken from its
    // first strong character (left to right when it has none). Text without right-to-left
    // characters or directional controls is all level 0 without running the algorithm.
    BidiLevel Resolve(std::span<const char32_t> paragraph, std::span<BidiLevel> levels);

private:
    bool NeedsAlgorithm(std::span<const char32_t> paragraph);

    std::vector<uint32_t> _types;
    std::vector<uint32_t> _brackets;
    std::vector<int8_t> _levels;
};

// Replaces `order` with the visual order, left to right, of runs given in logical order with
// their levels: from the highest level down to the lowest odd level, each maximal sequence of
// runs at that level or above is reversed.
void VisualOrder(std::span<const BidiLevel> runLevels, std::vector<int>& order);

}  // namespace Engine
