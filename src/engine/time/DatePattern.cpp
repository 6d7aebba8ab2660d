/*
 * Hands out a pattern's tokens from left to right, one per call, keeping the position and any open
 * quote in between. Token texts are views into the pattern, whose characters must outlive them. An
 * error is final, and callers must check Failed() once Next() returns false.
 */
#include "engine/time/DatePattern.h"

namespace Engine {

PatternReader::PatternReader(std::string_view pattern, std::string_view fieldLetters)
    : _pattern(pattern), _fieldLetters(fieldLetters) {}

bool PatternReader::Fail() {
    _failed = true;
    return false;
}

// Looks ahead without consuming. Only a plain letter right at the position counts, not one behind
// a quote or '%'.
bool PatternReader::NextIsField(char letter) const {
    return _quote == '\0' && _position < _pattern.size() && _pattern[_position] == letter && IsField(letter);
}

bool PatternReader::Next(PatternToken& token) {
    if (_failed) return false;
    while (_position < _pattern.size()) {
        const char c = _pattern[_position];
        // Tested before the quotes, so an escaped quote character inside a literal does not close
        // it.
        if (c == '\\') {
            if (_position + 1 >= _pattern.size()) return Fail();
            token = PatternToken{PatternToken::Type::Literal, '\0', 0, _pattern.substr(_position + 1, 1)};
            _position += 2;
            return true;
        }
        if (_quote != '\0') {
            if (c == _quote) {
                _quote = '\0';
                ++_position;
                continue;
            }
            const size_t start = _position;
            // Stopping at a backslash splits a literal with an escape into several tokens; _quote
            // stays set across those calls.
            while (_position < _pattern.size() && _pattern[_position] != _quote && _pattern[_position] != '\\') {
                ++_position;
            }
            token = PatternToken{PatternToken::Type::Literal, '\0', 0, _pattern.substr(start, _position - start)};
            return true;
        }
        if (c == '\'' || c == '"') {
            _quote = c;
            ++_position;
            continue;
        }
        if (c == '%') {
            // A '%' needs a character after it, and not another '%'.
            if (_position + 1 >= _pattern.size() || _pattern[_position + 1] == '%') return Fail();
            const char next = _pattern[_position + 1];
            token = IsField(next) ? PatternToken{PatternToken::Type::Field, next, 1, {}}
                                  : PatternToken{PatternToken::Type::Bare, next, 0, _pattern.substr(_position + 1, 1)};
            _position += 2;
            return true;
        }
        if (IsField(c)) {
            const size_t start = _position;
            while (_position < _pattern.size() && _pattern[_position] == c) ++_position;
            token = PatternToken{PatternToken::Type::Field, c, static_cast<int>(_position - start), {}};
            return true;
        }
        token = PatternToken{PatternToken::Type::Bare, c, 0, _pattern.substr(_position, 1)};
        ++_position;
        return true;
    }
    // The pattern ended inside an open quote.
    if (_quote != '\0') return Fail();
    return false;
}

}  // namespace Engine
