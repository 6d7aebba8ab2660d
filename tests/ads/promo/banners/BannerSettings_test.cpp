/*
 * Checks how banner settings are read from text: the list of keys and values, the pair of link and
 * picture, and the test that decides whether a link may be opened. Links in the key list are
 * written without their colon, because values are cut at one, and RestoreLink puts it back before
 * IsWebLink judges the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/promo/banners/BannerSettings.h"

using Tintora::Ads::BannerSetting;
using Tintora::Ads::BannerSettings;

namespace {

TEST(BannerSettings, ItemsSplitAtCommasAndKeysAtTheirFirstColon) {
    struct Case {
        std::string data;
        std::vector<BannerSetting> items;
    };
    // Keys lose their spaces and become lower case, so " BNR Page " gives "bnrpage", while values
    // keep their case. Empty items are dropped, a key without a colon gets an empty value, and
    // text after a second colon is lost.
    const std::vector<Case> cases = {
        {"banner:promo/banner.png, bnr_url:https//example.com/x",
         {{"banner", "promo/banner.png"}, {"bnr_url", "https//example.com/x"}}},
        // A link written with its colon is cut there: only the scheme is left.
        {"bnr_url:https://example.com", {{"bnr_url", "https"}}},
        {" BNR Page :Daily,\n\r,,bnr_promo:Quests\r\n", {{"bnrpage", "Daily"}, {"bnr_promo", "Quests"}}},
        {"bnr_popup", {{"bnr_popup", ""}}},
        {"bnr_img:a:b:c", {{"bnr_img", "a"}}},
        {"", {}},
        {",,\n", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(BannerSettings::Parse(c.data), c.items) << c.data;
}

TEST(BannerSettings, TheLinkBannerNeedsALinkAndAPicture) {
    EXPECT_FALSE(BannerSettings::ParseLink("https://example.com").has_value());
    EXPECT_FALSE(BannerSettings::ParseLink("").has_value());
    // This form splits at commas alone, so the link keeps its colon; the third part is ignored.
    const auto settings = BannerSettings::ParseLink("https://example.com/a,banners/a.png,extra");
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->link, "https://example.com/a");
    EXPECT_EQ(settings->picture, "banners/a.png");
}

// Links come from remote-overridable settings: only web links may leave the game.
TEST(BannerSettings, OnlyWebLinksAreOpened) {
    struct Case {
        std::string written;
        std::string restored;
        bool opened;
    };
    // The colon is put back just for http and https; other text comes through unchanged. Opening
    // then needs one of those schemes, in either case, a host after the slashes and no space or
    // line break.
    for (const Case& c : {Case{"https//example.com/offer", "https://example.com/offer", true},
                          Case{"http//example.com", "http://example.com", true},
                          Case{"HTTPS://Example.com/a?b=c", "HTTPS://Example.com/a?b=c", true},
                          Case{"javascript:alert(1)", "javascript:alert(1)", false},
                          Case{"file:///etc/passwd", "file:///etc/passwd", false},
                          Case{"https:///etc/passwd", "https:///etc/passwd", false},
                          Case{"market://details?id=x", "market://details?id=x", false},
                          Case{"intent//x", "intent//x", false},
                          Case{"https//", "https://", false},
                          Case{"https//a.com/x y", "https://a.com/x y", false},
                          Case{"https//a.com/\n", "https://a.com/\n", false},
                          Case{"-oProxyCommand=x", "-oProxyCommand=x", false}}) {
        const std::string restored = BannerSettings::RestoreLink(c.written);
        EXPECT_EQ(restored, c.restored) << c.written;
        EXPECT_EQ(BannerSettings::IsWebLink(restored), c.opened) << c.written;
    }
}

}  // namespace
