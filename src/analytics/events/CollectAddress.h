#pragma once
// Where the event library posts: the URL patterns of the collect endpoint, how a pattern is
// filled, and the signature of a document when the endpoint is given a hash secret.

#include <optional>
#include <string>
#include <string_view>

namespace Tintora::TintoraDL {

struct CollectUrlPatterns {
    static constexpr std::string_view COLLECT_URL_PATTERN = "{host}?app_name={env_key}&bulk";
    static constexpr std::string_view COLLECT_HASH_URL_PATTERN = "{host}/{env_key}/bulk/hash/{hash}";
    static constexpr std::string_view USERID_URL_PATTERN = "{host}/uuid";
};

// The collect endpoint as the library was started with it.
struct CollectEndpoint {
    // Already forced to https by the facade; used as it is.
    std::string collectURL;
    std::string environmentKey;
    // Set only when the start configuration holds a non-empty secret.
    std::optional<std::string> hashSecret;
};

// Replaces every "{host}", then every "{env_key}", then every "{hash}"; an absent value removes
// its placeholder. The environment key and the hash are percent-escaped, so that a key holding
// '&', '/' or '?' stays one value of the URL; the host is a URL already and is kept as given.
std::string FormatURI(std::string_view pattern, std::optional<std::string_view> host,
                      std::optional<std::string_view> envKey, std::optional<std::string_view> hash);

// MD5 of data followed directly by secret, as 32 upper-case hexadecimal digits.
std::string GenerateHash(std::string_view data, std::string_view secret);

// The URL of one event batch: hashed when the endpoint has a secret, plain otherwise.
std::string BatchUrl(const CollectEndpoint& endpoint, std::string_view document);
// The URL of the forget-me request: as a batch's, without the hashed pattern's "/bulk".
std::string ForgetMeUrl(const CollectEndpoint& endpoint, std::string_view document);

}  // namespace Tintora::TintoraDL
