#pragma once
// A 128-bit identifier. NewGuid makes a random version-4 GUID from OpenSSL's cryptographic
// generator. Text forms: ToString() / "D" "8-4-4-4-12" lower-case hex
// ("3f2504e0-4f89-41d3-9a0c-0305e82c3301"), "N" 32 hex digits. TryParse reads the D and N forms
// and the braced "{...}" / parenthesised "(...)" D forms, in either case, with surrounding
// white space. The bytes are kept in text order.

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class Guid final {
public:
    using Bytes = std::array<uint8_t, 16>;

    constexpr Guid() = default;  // the empty GUID, all zero
    explicit constexpr Guid(const Bytes& bytes) : _bytes(bytes) {}

    static Guid NewGuid();
    static constexpr Guid Empty() { return Guid(); }
    // `out` is unchanged on failure.
    static bool TryParse(std::string_view text, Guid& out);

    const Bytes& ToBytes() const { return _bytes; }
    bool IsEmpty() const { return _bytes == Bytes{}; }

    std::string ToString() const;
    // "D" (or empty) and "N"; another format logs "Guid: invalid format '<format>'" and gives "D".
    std::string ToString(std::string_view format) const;

    constexpr auto operator<=>(const Guid&) const = default;

private:
    Bytes _bytes{};
};

}  // namespace Engine
