#pragma once
// Splits a custom date or time pattern into tokens, the way .NET reads them: runs of one field
// letter ("dd", "MMMM"), quoted literals ('...' or "..." with '\' escapes inside), '\x' escapes,
// "%x" (one field letter on its own), and single bare characters (separators and other text).

#include <cstddef>
#include <string_view>

namespace Engine {

struct PatternToken {
    enum class Type : unsigned char { Field, Literal, Bare };
    Type type = Type::Literal;
    char letter = '\0';      // Field: the letter; Bare: the character
    int count = 0;           // Field: how many times the letter repeats
    std::string_view text;   // Literal and Bare: the text
};

class PatternReader final {
public:
    PatternReader(std::string_view pattern, std::string_view fieldLetters);

    // The next token; false at the end or when the pattern is malformed (then Failed()).
    bool Next(PatternToken& token);
    bool Failed() const { return _failed; }
    // True when the next token is a field with this letter (used to make ".FFF" optional).
    bool NextIsField(char letter) const;

private:
    bool IsField(char c) const { return _fieldLetters.find(c) != std::string_view::npos; }
    bool Fail();

    std::string_view _pattern;
    std::string_view _fieldLetters;
    size_t _position = 0;
    char _quote = '\0';
    bool _failed = false;
};

}  // namespace Engine
