// How the event library addresses its collect endpoint: the filled URL patterns (with values
// escaped where they go into the URL), the signature of a document, and the batch document.

#include "analytics/events/CollectAddress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analytics/events/EventUpload.h"
#include "analytics/events/HttpRequest.h"

namespace Tintora::AnalyticsTests {
namespace {

using namespace TintoraDL;

// An empty optional stands for a value the caller doesn't have, which is different from an empty
// text. The views point at string constants, so they stay valid for the whole test.
struct FormatCase {
    std::string_view pattern;
    std::optional<std::string_view> host;
    std::optional<std::string_view> envKey;
    std::optional<std::string_view> hash;
    std::string expected;
};

TEST(CollectAddressTest, APatternGetsEachValueInPlaceAndAnAbsentValueRemovesItsPlaceholder) {
    // An absent value takes only its placeholder away and leaves the slashes around it, hence the
    // double slash in the third case. A pattern without placeholders ignores the values given, and
    // a repeated placeholder is filled each time. The key is escaped, so its "&" becomes "%26" and
    // can't start a new query parameter, while the host keeps its slashes.
    const std::vector<FormatCase> cases = {
        {CollectUrlPatterns::COLLECT_URL_PATTERN, "https://collect.example/c", "live1", std::nullopt,
         "https://collect.example/c?app_name=live1&bulk"},
        {CollectUrlPatterns::COLLECT_HASH_URL_PATTERN, "https://collect.example", "live1", "ABC123",
         "https://collect.example/live1/bulk/hash/ABC123"},
        {CollectUrlPatterns::COLLECT_HASH_URL_PATTERN, "https://h", std::nullopt, std::nullopt, "https://h//bulk/hash/"},
        {CollectUrlPatterns::USERID_URL_PATTERN, std::nullopt, "k", "x", "/uuid"},
        {"{host}{host}-{env_key}{env_key}", "a", "b", std::nullopt, "aa-bb"},
        // A key is one value of the URL, whatever it holds.
        {CollectUrlPatterns::COLLECT_URL_PATTERN, "https://h", "dev&admin=1 x/y?", std::nullopt,
         "https://h?app_name=dev%26admin%3D1%20x%2Fy%3F&bulk"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatURI(c.pattern, c.host, c.envKey, c.hash), c.expected) << c.pattern;
    }
}

TEST(CollectAddressTest, TheHashIsTheUpperCaseMd5OfTheDataFollowedByTheSecret) {
    // These are well-known MD5 digests in upper case. With an empty secret the result is the plain
    // digest of "abc". In the second check the text and the secret join into one sentence, which
    // fixes their order and shows that nothing is put between them.
    EXPECT_EQ(GenerateHash("abc", ""), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(GenerateHash("The quick brown fox jumps over the lazy ", "dog"), "9E107D9D372BB6826BD81D3542A419D6");
}

TEST(CollectAddressTest, BatchesAndForgetMeRequestsUseThePlainPatternUnlessASecretIsSet) {
    const std::string document = R"({"eventList":[{"a":1}]})";
    // Without a secret, the document has no influence on the address, so both kinds of request
    // share one URL.
    const CollectEndpoint plain{"https://collect.example/c", "key-live", std::nullopt};
    EXPECT_EQ(BatchUrl(plain, document), "https://collect.example/c?app_name=key-live&bulk");
    EXPECT_EQ(ForgetMeUrl(plain, document), "https://collect.example/c?app_name=key-live&bulk")
        << "the plain pattern has no /bulk to remove";

    const CollectEndpoint hashed{"https://collect.example", "key-live", std::string("s3cret")};
    // The signature covers the exact document text, so the text that is sent must be the one that
    // was hashed, down to its spaces.
    const std::string hash = GenerateHash(document, "s3cret");
    EXPECT_EQ(BatchUrl(hashed, document), "https://collect.example/key-live/bulk/hash/" + hash);
    // The forget-me address is the batch address without its "/bulk" part, signed with the same
    // hash.
    EXPECT_EQ(ForgetMeUrl(hashed, document), "https://collect.example/key-live/hash/" + hash);
    // Only the digest may appear in the address. The secret itself stays out of it.
    EXPECT_EQ(BatchUrl(hashed, document).find("s3cret"), std::string::npos);
}

TEST(CollectAddressTest, TheBatchDocumentHoldsTheStoredTextsAsTheyAreInFileOrder) {
    // The stored texts are joined with commas and not parsed again. The space after a comma in the
    // second text survives, and the "]}" inside its string doesn't end the list.
    EXPECT_EQ(BatchDocument({R"({"eventName":"a","n":1})", R"({"eventName":"b", "s":"x,]}"})"}),
              R"({"eventList":[{"eventName":"a","n":1},{"eventName":"b", "s":"x,]}"}]})");
    EXPECT_EQ(BatchDocument({"{}"}), R"({"eventList":[{}]})");
    // No events still give a complete document with an empty list.
    EXPECT_EQ(BatchDocument({}), R"({"eventList":[]})");
}

TEST(CollectAddressTest, AJsonPostCarriesItsTypeOnceAndReadsAsOneLogText) {
    HttpRequest request = JsonPost("https://h?app_name=k&bulk", R"({"eventList":[]})", 55);
    // JsonPost has already set this header, so a second assignment under the same name must leave
    // one entry and not two.
    request.headers["Content-Type"] = "application/json";
    EXPECT_EQ(request.headers.size(), 1u) << "setting a header again replaces it";
    EXPECT_EQ(request.HTTPMethod, HTTPMethodType::POST);
    EXPECT_EQ(request.TimeoutSeconds, 55);
    // The text holds the URL, the method and the body, each ending in a line break, and leaves out
    // the headers and the timeout.
    EXPECT_EQ(request.ToString(), "HttpRequest: https://h?app_name=k&bulk\nPOST\n{\"eventList\":[]}\n");
    EXPECT_EQ(HttpRequest{}.HTTPMethod, HTTPMethodType::GET);
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
