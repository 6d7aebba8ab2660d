#pragma once
// Reading the small texts of SVG attributes: numbers (with the SVG grammar, where "1-2.5.5" is
// three numbers), lengths with a unit, lists, colours and transforms. Every reader refuses a
// number that is not finite or lies beyond MaxCoordinate, so one hostile value can't blow up the
// flattening that follows.

#include <optional>
#include <string_view>
#include <vector>

#include "coloring/outline/PathFlattener.h"
#include "engine/Color.h"

namespace Tintora::Coloring::SvgText {

inline constexpr double MaxCoordinate = 1.0e7;

// Reads numbers from the front of a text, skipping white space and commas between them.
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : _text(text) {}

    // The next number; none at the end or before something that is not a number (then the
    // scanner stays where it was). Failed() tells a number out of range from the end.
    std::optional<double> Next();
    // A path flag: a single '0' or '1', which may stand right before the next number.
    std::optional<bool> NextFlag();
    void SkipSeparators();
    bool AtEnd() const { return _position >= _text.size(); }
    char Peek() const { return AtEnd() ? '\0' : _text[_position]; }
    void Advance() { ++_position; }
    bool Failed() const { return _failed; }

private:
    std::string_view _text;
    size_t _position = 0;
    bool _failed = false;
};

// The text without white space at both ends.
std::string_view Trim(std::string_view text);
// A number with an optional unit ("12", "12px", "1e2"); units other than px are read as user
// units. None for text that does not start with a number or a number out of range.
std::optional<double> Length(std::string_view text);
// All numbers of a list ("0 0 10 10", "1,2 3,4"); none when anything else stands in it.
std::optional<std::vector<double>> Numbers(std::string_view text);

// A paint: none (the paint is "none"), a colour, or the id of a paint server ("url(#id)") with
// an optional fallback colour after it.
struct Paint {
    enum class Kind { None, Color, Server, CurrentColor } kind = Kind::None;
    Engine::Color color;
    std::string_view serverId;
    bool hasFallback = false;
};
// Colours: "#rgb", "#rrggbb", "rgb(r, g, b)" with numbers or percentages, and the common
// colour names. None for a text that is no paint (the caller then keeps the inherited one).
std::optional<Paint> ParsePaint(std::string_view text);
std::optional<Engine::Color> ParseColor(std::string_view text);

// The transform list of a "transform" attribute; none when it does not read.
std::optional<Affine> ParseTransform(std::string_view text);

}  // namespace Tintora::Coloring::SvgText
