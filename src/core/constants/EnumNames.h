#pragma once
// Enumerations whose member names are data as well as code (config ids, analytics parameters,
// asset addresses). One member list makes both the enum and its name table:
//
//   #define TINTORA_SCREEN_MEMBERS(X) X(Project, 100) X(Lobby, 101) X(Coloring, 102)
//   TINTORA_ENUM(SCREEN, TINTORA_SCREEN_MEMBERS)
//
// at namespace scope. The values are 32-bit signed; gaps between them are kept as written.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#define TINTORA_ENUM_DECLARE_MEMBER(name, value) name = value,
#define TINTORA_ENUM_NAME_ENTRY(name, value) ::Tintora::EnumMember{#name, value},

#define TINTORA_ENUM(Name, MEMBERS)                                                                       \
    enum class Name : int32_t { MEMBERS(TINTORA_ENUM_DECLARE_MEMBER) };                                   \
    constexpr auto TintoraEnumNames(Name) {                                                               \
        return ::Tintora::MakeEnumNames(#Name, std::to_array<::Tintora::EnumMember>({MEMBERS(TINTORA_ENUM_NAME_ENTRY)})); \
    }

namespace Tintora {

struct EnumMember {
    std::string_view name;
    int32_t value;
};

template <size_t Count>
struct EnumNameTable {
    std::string_view typeName;
    std::array<EnumMember, Count> members;
};

template <size_t Count>
constexpr EnumNameTable<Count> MakeEnumNames(std::string_view typeName, const std::array<EnumMember, Count>& members) {
    return {typeName, members};
}

template <class E>
concept NamedEnum = requires(E value) { TintoraEnumNames(value); };

template <NamedEnum E>
inline constexpr auto EnumNamesOf = TintoraEnumNames(E{});

// The enum's name without namespace ("PLACE").
template <NamedEnum E>
constexpr std::string_view EnumTypeName() {
    return EnumNamesOf<E>.typeName;
}

// The member's name exactly as declared; the number for a value that has no member.
std::string EnumValueText(std::span<const EnumMember> members, int32_t value);
template <NamedEnum E>
std::string EnumToString(E value) {
    return EnumValueText(EnumNamesOf<E>.members, static_cast<int32_t>(value));
}

// Text to value, without a log: white space around the text is ignored; a member name in any
// letter case gives its value; an integer (with optional sign) gives itself, also when no
// member has it; member names separated by commas give the bitwise OR of their values.
// Anything else gives nothing.
std::optional<int32_t> ParseEnumValue(std::span<const EnumMember> members, std::string_view text);
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    const std::optional<int32_t> value = ParseEnumValue(EnumNamesOf<E>.members, text);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace Tintora
