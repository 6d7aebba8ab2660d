#pragma once
// A game text looked up where a label is filled by code: the key's text in the current language
// with the values put in by position ("{0}", "{1}", ...); the key itself while there is no
// localisation service.

#include <string>
#include <string_view>
#include <vector>

namespace Tintora::UI {

std::string Translated(std::string_view key, const std::vector<std::string>& values = {});

}  // namespace Tintora::UI
