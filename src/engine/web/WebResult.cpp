/*
 * Gives readable forms of a web result: the name of its kind, its body as text and its headers by
 * name. The lookups leave the result unchanged.
 */
#include "engine/web/WebResult.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values, which a plain char may hold for
               // bytes above 127, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const char* WebResultKindName(WebResultKind kind) {
    switch (kind) {
        case WebResultKind::Success: return "Success";
        case WebResultKind::ConnectionError: return "ConnectionError";
        case WebResultKind::ProtocolError: return "ProtocolError";
        case WebResultKind::DataProcessingError: return "DataProcessingError";
    }
    return "Success";
}

std::string WebResult::Text() const {
    std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
    if (text.starts_with(Utf8ByteOrderMark)) text.remove_prefix(Utf8ByteOrderMark.size());
    return std::string(text);
}

std::string_view WebResult::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The view points into this result's headers, so it is valid only while they live
        // unchanged.
        if (EqualsIgnoringCase(key, name)) return value;
    }
    return {};
}

}  // namespace Engine
