#pragma once
// Parsing JSON text (and CBOR bytes) that comes from outside the program, with a bound on how
// deeply it nests. Everything that walks a parsed value (dumping it, copying it, comparing it,
// reading a record from it, CBOR decoding itself) recurses once per level, so a file of a hundred
// thousand nested brackets would run out of stack there; such a document is refused here like a
// syntax error, before any of that runs.
//
// The parse is nlohmann's own, through its SAX interface: the same values and, for a syntax
// error, the same message as nlohmann::json::parse.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine::BoundedJson {

// Levels of arrays and objects one document may hold; a top-level object is one level.
inline constexpr size_t MaxDepth = 256;

inline std::string TooDeepMessage() { return "it is nested deeper than " + std::to_string(MaxDepth) + " levels"; }

namespace Detail {

// Builds the value as nlohmann's parser does and stops at the first level beyond MaxDepth.
template <typename J>
class DepthBoundedSax final {
public:
    explicit DepthBoundedSax(J& root) : _builder(root, false) {}

    bool null() { return _builder.null(); }
    bool boolean(bool value) { return _builder.boolean(value); }
    bool number_integer(typename J::number_integer_t value) { return _builder.number_integer(value); }
    bool number_unsigned(typename J::number_unsigned_t value) { return _builder.number_unsigned(value); }
    bool number_float(typename J::number_float_t value, const typename J::string_t& text) {
        return _builder.number_float(value, text);
    }
    bool string(typename J::string_t& value) { return _builder.string(value); }
    bool binary(typename J::binary_t& value) { return _builder.binary(value); }
    bool key(typename J::string_t& value) { return _builder.key(value); }
    bool start_object(size_t size) { return Enter() && _builder.start_object(size); }
    bool end_object() { return Leave() && _builder.end_object(); }
    bool start_array(size_t size) { return Enter() && _builder.start_array(size); }
    bool end_array() { return Leave() && _builder.end_array(); }
    template <typename Exception>
    bool parse_error(size_t, const std::string&, const Exception& exception) {
        _error = exception.what();
        return false;
    }

    const std::string& Error() const { return _error; }

private:
    bool Enter() {
        if (_depth == MaxDepth) {
            _error = TooDeepMessage();
            return false;
        }
        ++_depth;
        return true;
    }
    bool Leave() {
        --_depth;
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<J> _builder;
    size_t _depth = 0;
    std::string _error;
};

// Runs the parse; on failure `json` is left null and `error` says why.
template <typename J, typename Parse>
bool Run(J& json, std::string& error, Parse parse) {
    J parsed;
    DepthBoundedSax<J> sax(parsed);
    bool ok = false;
    try {
        ok = parse(sax);
    } catch (const nlohmann::json::exception& exception) {
        sax.parse_error(0, {}, exception);
    }
    if (!ok) {
        error = sax.Error().empty() ? std::string("it can't be read") : sax.Error();
        json = J();
        return false;
    }
    json = std::move(parsed);
    return true;
}

}  // namespace Detail

// The whole text must be one JSON value (white space around it is allowed).
template <typename J>
bool ParseText(std::string_view text, J& json, std::string& error) {
    return Detail::Run(json, error, [&](auto& sax) { return J::sax_parse(text.begin(), text.end(), &sax); });
}

// One CBOR value from the start of the bytes; anything after it is ignored.
template <typename J>
bool ParseCbor(std::span<const uint8_t> bytes, J& json, std::string& error) {
    return Detail::Run(json, error, [&](auto& sax) {
        return J::sax_parse(bytes.begin(), bytes.end(), &sax, nlohmann::json::input_format_t::cbor, false);
    });
}

}  // namespace Engine::BoundedJson
