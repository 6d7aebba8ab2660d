#pragma once
// A game text looked up where a label is filled by code: the key's text in the current language
// with the values put in by position ("{0}", "{1}", ...); the key itself while there is no
// localisation service.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tintora::UI {

std::string Translated(std::string_view key, const std::vector<std::string>& values = {});
// The key's text in the current language; none without a localisation service or when the
// service has no text for the key (it marks those with a leading "!").
std::optional<std::string> TranslationOf(std::string_view key);
// The key's text, or the key itself when there is none.
std::string TranslatedOrKey(std::string_view key);

}  // namespace Tintora::UI
