// The key:value pairs of a feature promo's settings text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/promo/feature/PromoSettingsText.h"

namespace Tintora::Ads {
namespace {

TEST(PromoSettingsText, ReadsPairsAsWrittenAndSetsAsidePiecesWithoutAValue) {
    struct Case {
        const char* text;
        std::vector<PromoSetting> pairs;
        std::vector<std::string> skipped;
    };
    // A key loses its spaces and capitals while its value is kept to the letter: " Co unt : + 3"
    // gives "count" and " + 3". A second colon ends the value, so "time:10:20" keeps 10. A lone
    // word is a key with an empty value, but among other pieces it is set aside, and a trailing
    // comma adds nothing.
    const Case cases[] = {
        {"", {}, {}},
        {"Count", {{"count", ""}}, {}},
        {" Co unt : + 3", {{"count", " + 3"}}, {}},
        {"time:10:20", {{"time", "10"}}, {}},
        {"icon:Hint, Title:Big Day,time:5", {{"icon", "Hint"}, {"title", "Big Day"}, {"time", "5"}}, {}},
        {"icon:Hint, broken, time:5,", {{"icon", "Hint"}, {"time", "5"}}, {" broken"}},
        {"title:,count:+1", {{"title", ""}, {"count", "+1"}}, {}},
        {":value", {{"", "value"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const PromoSettings read = ReadPromoSettings(c.text);
        EXPECT_EQ(read.pairs, c.pairs);
        EXPECT_EQ(read.skipped, c.skipped);
    }
}

}  // namespace
}  // namespace Tintora::Ads
