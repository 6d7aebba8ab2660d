#pragma once
// Animator-internal: names in log lines are quoted, so an empty or spaced name still reads.

#include <string>
#include <string_view>

namespace Engine::AnimatorText {

// Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on "\"" + std::string(name).
inline std::string Quoted(std::string_view name) {
    std::string text;
    text.reserve(name.size() + 2);
    text += '"';
    text += name;
    text += '"';
    return text;
}

}  // namespace Engine::AnimatorText
