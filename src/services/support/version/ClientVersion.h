#pragma once
// A dotted version of one to four whole numbers ("1", "1.4", "1.4.0", "1.4.0.12"), compared part
// by part from the left; a part that one version lacks counts lower than 0, so 1.2 is lower than
// 1.2.0. Anything else (empty, letters, signs, spaces, empty parts, more than four parts, a part
// past the int range) is no version.

#include <array>
#include <compare>
#include <optional>
#include <string_view>

namespace Tintora::Support {

class ClientVersion final {
public:
    static constexpr int MaxParts = 4;

    static std::optional<ClientVersion> TryParse(std::string_view text);

    int PartCount() const { return _count; }
    std::strong_ordering operator<=>(const ClientVersion& other) const;
    bool operator==(const ClientVersion& other) const { return (*this <=> other) == 0; }

private:
    ClientVersion() = default;
    // The part at index, or -1 past the parts this version has.
    int PartOrMissing(int index) const { return index < _count ? _parts[index] : -1; }

    std::array<int, MaxParts> _parts{};
    int _count = 0;
};

}  // namespace Tintora::Support
