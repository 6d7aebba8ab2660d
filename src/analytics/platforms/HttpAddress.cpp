/*
 * Judges an address by its scheme prefix and length alone; the text after the scheme isn't parsed.
 */
#include "analytics/platforms/HttpAddress.h"

#include <algorithm>
#include <cctype>

namespace Tintora::Analytics {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The length test must come first, because std::equal reads as many characters from text as
    // prefix has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values, which a plain char may hold.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool IsHttpAddress(std::string_view address) {
    for (const std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (StartsWithIgnoringCase(address, scheme)) return address.size() > scheme.size();
    }
    return false;
}

}  // namespace Tintora::Analytics
