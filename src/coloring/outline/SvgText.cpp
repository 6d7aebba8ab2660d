/*
 * Turns the text of SVG attribute values into numbers, colours, paints and affine transforms.
 * Reading a number takes two steps: NumberLength finds how many characters belong to it, then
 * NumberValue converts just those and applies the coordinate limit. NumberScanner walks a text by
 * moving a position forward, Numbers gathers what it yields into a list, and ParseTransform hands
 * each bracketed list to TransformOf. ParsePaint deals with keywords and url() references itself
 * and leaves plain colours to ParseColor. Text that cannot be read gives an empty optional, which
 * callers must keep apart from a zero or an empty list.
 */
#include "coloring/outline/SvgText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

namespace Tintora::Coloring::SvgText {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Changes ASCII letters only and does not depend on the locale; other bytes pass through as they
// are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// The length of the number at the front of text by the SVG grammar; 0 when none stands there.
size_t NumberLength(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t digitsStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    bool digits = i > digitsStart;
    if (i < text.size() && text[i] == '.') {
        const size_t fractionStart = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        // Digits on either side of the point are enough: ".5" and "5." are numbers, a lone "." is
        // not. A second point ends the number, so "1.5.5" gives "1.5" and leaves ".5" for the next
        // read.
        digits = digits || i > fractionStart;
    }
    if (!digits) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const size_t exponentStart = j;
        while (j < text.size() && IsDigit(text[j])) ++j;
        // The exponent counts only when digits follow it. In "2em" the e belongs to the unit, so
        // the length stays 1.
        if (j > exponentStart) i = j;
    }
    return i;
}

// The value of a number token; none when it is out of range.
std::optional<double> NumberValue(std::string_view token) {
    // std::from_chars takes a leading minus but not a plus, which the SVG grammar allows.
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
    // The limit holds for whatever is read as a number here, so angles and colour channels are
    // bound by it as well as coordinates.
    if (!std::isfinite(value) || std::abs(value) > MaxCoordinate) return std::nullopt;
    return value;
}

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// The size is written out and must grow with the list. Names match in any letter case; values are
// laid out as 0xRRGGBB.
constexpr std::array<NamedColor, 30> NamedColors{{
    {"black", 0x000000},   {"white", 0xFFFFFF},  {"red", 0xFF0000},     {"green", 0x008000},
    {"blue", 0x0000FF},    {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},    {"aqua", 0x00FFFF},
    {"magenta", 0xFF00FF}, {"fuchsia", 0xFF00FF}, {"gray", 0x808080},   {"grey", 0x808080},
    {"silver", 0xC0C0C0},  {"maroon", 0x800000}, {"olive", 0x808000},   {"lime", 0x00FF00},
    {"teal", 0x008080},    {"navy", 0x000080},   {"purple", 0x800080},  {"orange", 0xFFA500},
    {"brown", 0xA52A2A},   {"pink", 0xFFC0CB},   {"gold", 0xFFD700},    {"darkgray", 0xA9A9A9},
    {"darkgrey", 0xA9A9A9}, {"lightgray", 0xD3D3D3}, {"lightgrey", 0xD3D3D3}, {"dimgray", 0x696969},
    {"dimgrey", 0x696969}, {"indigo", 0x4B0082},
}};

// Scales each byte to the range 0 to 1 and makes the colour opaque: 0xFFA500 becomes 1.0, about
// 0.647, 0.0.
Engine::Color FromRgb(uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<Engine::Color> ParseHex(std::string_view digits) {
    std::array<int, 6> values{};
    // Checked before the loop, since values has room for six digits only. Forms with an alpha
    // digit (four or eight digits) are refused here.
    if (digits.size() != 3 && digits.size() != 6) return std::nullopt;
    for (size_t i = 0; i < digits.size(); ++i) {
        values[i] = HexValue(digits[i]);
        if (values[i] < 0) return std::nullopt;
    }
    if (digits.size() == 3) {
        // Multiplying by 17 doubles a hex digit, as the short form means: "f80" gives 255, 136, 0,
        // the same as "ff8800".
        return FromRgb(static_cast<uint32_t>((values[0] * 17) << 16 | (values[1] * 17) << 8 | values[2] * 17));
    }
    return FromRgb(static_cast<uint32_t>((values[0] * 16 + values[1]) << 16 | (values[2] * 16 + values[3]) << 8 |
                                         (values[4] * 16 + values[5])));
}

std::optional<Engine::Color> ParseRgbFunction(std::string_view inside) {
    std::array<float, 3> channels{};
    size_t index = 0;
    while (index < channels.size()) {
        inside = Trim(inside);
        const size_t length = NumberLength(inside);
        if (length == 0) return std::nullopt;
        const std::optional<double> value = NumberValue(inside.substr(0, length));
        if (!value) return std::nullopt;
        inside.remove_prefix(length);
        // Each channel chooses its own scale: a plain number is out of 255, one with a percent
        // sign out of 100. Thus 51 and 20% both give 0.2, and values beyond the ends are clamped,
        // not refused.
        double channel = *value / 255.0;
        if (!inside.empty() && inside.front() == '%') {
            channel = *value / 100.0;
            inside.remove_prefix(1);
        }
        channels[index++] = static_cast<float>(std::clamp(channel, 0.0, 1.0));
        inside = Trim(inside);
        if (!inside.empty() && inside.front() == ',') inside.remove_prefix(1);
    }
    // Anything left after three channels, such as a fourth value, refuses the colour.
    if (!Trim(inside).empty()) return std::nullopt;
    return Engine::Color{channels[0], channels[1], channels[2], 1.0f};
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Builds one transform from its name and numbers, in the order of SVG's matrix(a b c d e f). Names
// are case-sensitive, and a wrong count of numbers is refused just like an unknown name. A single
// scale factor serves both axes; a single translate value leaves y alone.
std::optional<Affine> TransformOf(std::string_view name, const std::vector<double>& v) {
    const size_t n = v.size();
    if (name == "matrix" && n == 6) return Affine{v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "translate" && (n == 1 || n == 2)) return Affine{1, 0, 0, 1, v[0], n == 2 ? v[1] : 0.0};
    if (name == "scale" && (n == 1 || n == 2)) return Affine{v[0], 0, 0, n == 2 ? v[1] : v[0], 0, 0};
    if (name == "rotate" && (n == 1 || n == 3)) {
        const double angle = Radians(v[0]);
        const Affine rotation{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
        if (n == 1) return rotation;
        const Affine to{1, 0, 0, 1, v[1], v[2]};
        const Affine back{1, 0, 0, 1, -v[1], -v[2]};
        // Turns about the point (v[1], v[2]): a point is first moved by back, then rotated, then
        // moved by to. With rotate(90 10 0) the point (10, 0) goes to the origin and returns to
        // (10, 0).
        return to.Then(rotation).Then(back);
    }
    if (name == "skewX" && n == 1) return Affine{1, 0, std::tan(Radians(v[0])), 1, 0, 0};
    if (name == "skewY" && n == 1) return Affine{1, std::tan(Radians(v[0])), 0, 1, 0, 0};
    return std::nullopt;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Passes white space and at most one comma, so in "1,,2" the second comma stays in place and stops
// the number read that follows.
void NumberScanner::SkipSeparators() {
    bool comma = false;
    while (!AtEnd()) {
        const char c = _text[_position];
        if (IsSpace(c)) {
            ++_position;
        } else if (c == ',' && !comma) {
            comma = true;
            ++_position;
        } else {
            break;
        }
    }
}

std::optional<double> NumberScanner::Next() {
    const size_t start = _position;
    SkipSeparators();
    const size_t length = NumberLength(_text.substr(_position));
    if (length == 0) {
        // Going back to before the separators leaves the text as it was, so something other than a
        // number can be tried there.
        _position = start;
        return std::nullopt;
    }
    const std::optional<double> value = NumberValue(_text.substr(_position, length));
    if (!value) {
        // Both failures return nothing; this flag is what tells a number out of range from the
        // plain end of a run of numbers.
        _failed = true;
        _position = start;
        return std::nullopt;
    }
    _position += length;
    return value;
}

// Takes exactly one character, because flags may be written without separators: "01" is false then
// true here, while Next would read it as the number 1.
std::optional<bool> NumberScanner::NextFlag() {
    const size_t start = _position;
    SkipSeparators();
    if (!AtEnd() && (_text[_position] == '0' || _text[_position] == '1')) return _text[_position++] == '1';
    _position = start;
    return std::nullopt;
}

// Reads the leading number and ignores what follows, so "12px" gives 12.
std::optional<double> Length(std::string_view text) {
    text = Trim(text);
    const size_t length = NumberLength(text);
    if (length == 0) return std::nullopt;
    return NumberValue(text.substr(0, length));
}

// Needs the whole text to be numbers and separators. An empty text gives an empty list, not a
// refusal.
std::optional<std::vector<double>> Numbers(std::string_view text) {
    NumberScanner scanner(text);
    std::vector<double> values;
    while (std::optional<double> value = scanner.Next()) values.push_back(*value);
    scanner.SkipSeparators();
    if (scanner.Failed() || !scanner.AtEnd()) return std::nullopt;
    return values;
}

std::optional<Engine::Color> ParseColor(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') return ParseHex(text.substr(1));
    if (StartsWithIgnoreCase(text, "rgb(") && text.back() == ')') {
        // Cuts off the four characters of "rgb(" and the closing bracket; the test above ensures
        // at least five characters, so the length cannot wrap below zero.
        return ParseRgbFunction(text.substr(4, text.size() - 5));
    }
    for (const NamedColor& named : NamedColors) {
        if (EqualsIgnoreCase(text, named.name)) return FromRgb(named.rgb);
    }
    return std::nullopt;
}

std::optional<Paint> ParsePaint(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "none") || EqualsIgnoreCase(text, "transparent")) return Paint{};
    if (EqualsIgnoreCase(text, "currentColor")) return Paint{Paint::Kind::CurrentColor, {}, {}, false};
    if (StartsWithIgnoreCase(text, "url(")) {
        const size_t close = text.find(')');
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view target = Trim(text.substr(4, close - 4));
        // The size test keeps a single quote character from counting as both the opening and the
        // closing one.
        if (target.size() >= 2 && (target.front() == '"' || target.front() == '\'') && target.back() == target.front()) {
            target = target.substr(1, target.size() - 2);
        }
        if (target.empty() || target.front() != '#') return std::nullopt;
        Paint paint{Paint::Kind::Server, {}, target.substr(1), false};
        const std::string_view fallback = Trim(text.substr(close + 1));
        if (!fallback.empty()) {
            // A fallback that is not a colour does not refuse the paint; it only leaves
            // hasFallback false.
            if (const std::optional<Engine::Color> color = ParseColor(fallback)) {
                paint.color = *color;
                paint.hasFallback = true;
            }
        }
        return paint;
    }
    if (const std::optional<Engine::Color> color = ParseColor(text)) return Paint{Paint::Kind::Color, *color, {}, false};
    return std::nullopt;
}

// Multiplies the listed transforms into one; a single unreadable step refuses the whole list. For
// "translate(10) scale(2)" the point (1, 0) is scaled to (2, 0) first and then moved to (12, 0).
std::optional<Affine> ParseTransform(std::string_view text) {
    Affine result;
    text = Trim(text);
    while (!text.empty()) {
        const size_t open = text.find('(');
        const size_t close = text.find(')');
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
        const std::string_view name = Trim(text.substr(0, open));
        const std::optional<std::vector<double>> values = Numbers(text.substr(open + 1, close - open - 1));
        if (!values) return std::nullopt;
        const std::optional<Affine> step = TransformOf(name, *values);
        if (!step) return std::nullopt;
        // The list applies right to left: the first transform is the outermost.
        result = result.Then(*step);
        // Each pass removes at least one pair of brackets, so the loop ends. One comma between
        // transforms is optional.
        text = Trim(text.substr(close + 1));
        if (!text.empty() && text.front() == ',') text = Trim(text.substr(1));
    }
    return result;
}

}  // namespace Tintora::Coloring::SvgText
