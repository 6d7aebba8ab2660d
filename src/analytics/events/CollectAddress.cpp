/*
 * Builds the URLs for event batches and forget-me requests by filling placeholders in a pattern.
 * Both public URL functions go through UrlOf, which picks the hashed or the plain pattern by
 * whether the endpoint has a secret and signs the document only in the first case.
 */
#include "analytics/events/CollectAddress.h"

#include <cctype>

#include "engine/Hash.h"
#include "engine/web/WebRequest.h"

namespace Tintora::TintoraDL {
namespace {

constexpr std::string_view HostPlaceholder = "{host}";
constexpr std::string_view EnvKeyPlaceholder = "{env_key}";
constexpr std::string_view HashPlaceholder = "{hash}";
constexpr std::string_view BulkSegment = "/bulk";

// The search resumes behind the inserted text, so a value that itself contains the placeholder is
// not expanded again and the loop ends. from must not be empty, as an empty text is found at every
// position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string WithoutBulk(std::string_view pattern) {
    std::string result(pattern);
    ReplaceAll(result, BulkSegment, "");
    return result;
}

std::string UrlOf(std::string_view hashedPattern, std::string_view plainPattern, const CollectEndpoint& endpoint,
                  std::string_view document) {
    // A host H, key K and hash A1 give "H/K/bulk/hash/A1". The hash covers the exact bytes of
    // document, so it must be the final text.
    if (endpoint.hashSecret) {
        return FormatURI(hashedPattern, endpoint.collectURL, endpoint.environmentKey,
                         GenerateHash(document, *endpoint.hashSecret));
    }
    return FormatURI(plainPattern, endpoint.collectURL, endpoint.environmentKey, std::nullopt);
}

}  // namespace

std::string FormatURI(std::string_view pattern, std::optional<std::string_view> host,
                      std::optional<std::string_view> envKey, std::optional<std::string_view> hash) {
    std::string url(pattern);
    ReplaceAll(url, HostPlaceholder, host.value_or(""));
    ReplaceAll(url, EnvKeyPlaceholder, envKey ? Engine::EscapeUrlComponent(*envKey) : std::string());
    ReplaceAll(url, HashPlaceholder, hash ? Engine::EscapeUrlComponent(*hash) : std::string());
    return url;
}

std::string GenerateHash(std::string_view data, std::string_view secret) {
    std::string signedText(data);
    signedText += secret;
    std::string digest = Engine::Hash::Md5Hex(signedText);
    // Makes the digits upper case whichever case Md5Hex returns.
    for (char& digit : digest) digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
    return digest;
}

std::string BatchUrl(const CollectEndpoint& endpoint, std::string_view document) {
    return UrlOf(CollectUrlPatterns::COLLECT_HASH_URL_PATTERN, CollectUrlPatterns::COLLECT_URL_PATTERN, endpoint,
                 document);
}

std::string ForgetMeUrl(const CollectEndpoint& endpoint, std::string_view document) {
    // The hashed pattern becomes "{host}/{env_key}/hash/{hash}". The plain one holds "&bulk", not
    // "/bulk", and so stays unchanged.
    return UrlOf(WithoutBulk(CollectUrlPatterns::COLLECT_HASH_URL_PATTERN),
                 WithoutBulk(CollectUrlPatterns::COLLECT_URL_PATTERN), endpoint, document);
}

}  // namespace Tintora::TintoraDL
