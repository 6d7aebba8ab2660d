/*
 * Checks how texts become enumeration members and how members become texts, and pins selected
 * numbers, names and member counts. One table runs all the converters by wrapping their different
 * results in the same optional integer, and captures the log around each conversion to compare the
 * warnings too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/constants/Constants.h"
#include "core/constants/ConstantsConvert.h"
#include "core/constants/StoreConstants.h"
#include "engine/Log.h"

using Engine::LogCapture;
using Engine::LogLevel;
using namespace Tintora;

namespace {

TEST(ConstantsConvert, TextsToMembersWithTheirFallbacksAndWarnings) {
    struct Case {
        const char* text;
        std::function<std::optional<int32_t>(std::string_view)> convert;
        // Empty when the converter reports failure as no value. The place, reason, popup and store
        // converters give a member in any case, and 0 stands for their failure.
        std::optional<int32_t> value;
        const char* warning;  // null: none
    };
    auto place = [](std::string_view text) { return std::optional<int32_t>(static_cast<int32_t>(ConstantsConvert::StringToPlace(text))); };
    auto reason = [](std::string_view text) { return std::optional<int32_t>(static_cast<int32_t>(ConstantsConvert::StringToReason(text))); };
    auto popup = [](std::string_view text) { return std::optional<int32_t>(static_cast<int32_t>(ConstantsConvert::StringToPopup(text))); };
    auto store = [](std::string_view text) { return std::optional<int32_t>(static_cast<int32_t>(ConstantsConvert::StringToStore(text))); };
    // Turns an optional member into an optional number and keeps "no value" apart from 0.
    auto optional = [](auto value) { return value ? std::optional<int32_t>(static_cast<int32_t>(*value)) : std::nullopt; };
    auto currency = [&](std::string_view text) { return optional(ConstantsConvert::StringToCurrency(text)); };
    auto screen = [&](std::string_view text) { return optional(ConstantsConvert::StringToScreen(text)); };
    auto coins = [&](std::string_view text) { return optional(ConstantsConvert::StringToEnum<COINS>(text)); };

    // Names match without regard to case or surrounding blanks, and a signed number is taken as
    // the value itself. 99999999999 does not fit in 32 bits, so it ends as an unknown name. Comma
    // lists combine by bitwise or: 5 | 6 gives 7. An empty element, as in "Ads,,Buy", fails the
    // whole text.
    const Case cases[] = {
        {"lobby", place, 104, nullptr},
        {"  Lobby\t", place, 104, nullptr},
        {"999", place, 999, nullptr},
        {"+4", place, 4, nullptr},
        {"-5", place, -5, nullptr},
        {"99999999999", place, 0, "ConstantsConvert PLACE doesn't contain any values with name: 99999999999"},
        {"Lobby!", place, 0, "ConstantsConvert PLACE doesn't contain any values with name: Lobby!"},
        {"PopupAdsNotReady", popup, 0, "ConstantsConvert POPUP doesn't contain any values with name: PopupAdsNotReady"},
        {"popupatTconsenthelp_2", popup, 144, nullptr},
        {"Nope", reason, 0, "ConstantsConvert REASON doesn't contain any values with name: Nope"},
        {"Ads,,Buy", reason, 0, "ConstantsConvert REASON doesn't contain any values with name: Ads,,Buy"},
        {"Ads, buy", reason, 2 | 6, nullptr},
        {"3", store, 3, nullptr},
        {"", currency, std::nullopt, "ConstantsConvert CURRENCY doesn't contain any values with name: "},
        {"FreeWatch", currency, 116, nullptr},
        {"Coloring", screen, 102, nullptr},
        {"Game", screen, std::nullopt, "ConstantsConvert SCREEN doesn't contain any values with name: Game"},
        {"BuyBoosters1,BuyBoosters2", coins, 5 | 6, nullptr},
        {"-", coins, std::nullopt, "ConstantsConvert COINS doesn't contain any values with name: -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case keeps an earlier warning out of this count.
        LogCapture log;
        EXPECT_EQ(c.convert(c.text), c.value);
        if (c.warning) {
            // Exactly one warning is allowed, so a converter that warned twice would fail as well.
            EXPECT_THAT(log.Messages(LogLevel::Warning), ::testing::ElementsAre(c.warning));
        } else {
            EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
        }
    }
}

TEST(ConstantsConvert, MembersKeepTheirStoredValuesAndNames) {
    // The counts change with any member added or removed, so such a change has to be repeated
    // here.
    EXPECT_EQ(EnumNamesOf<PLACE>.members.size(), 42u);
    // The members of the design, the desktop consent layer's, the theme shop's, the desktop
    // Facebook login's and the debug tools' panel and log console.
    EXPECT_EQ(EnumNamesOf<POPUP>.members.size(), 56u);
    // Written as plain numbers so that reordering or inserting members cannot shift a value
    // unnoticed.
    EXPECT_EQ(static_cast<int32_t>(POPUP::PopupConsent), 155);
    EXPECT_EQ(static_cast<int32_t>(CURRENCY::LevelOpen), 119);
    EXPECT_EQ(static_cast<int32_t>(PLACE::CoinsByAds), 132);
    EXPECT_EQ(static_cast<int32_t>(POPUP::PopupContinueColoring), 141);
    EXPECT_EQ(static_cast<int32_t>(COINS::OpenPremiumPatterns), 4);
    EXPECT_EQ(static_cast<int32_t>(ProgressEvents::ProgressChanged), 1);
    EXPECT_EQ(EnumToString(POPUP::PopupATTConsentHelp_1), "PopupATTConsentHelp_1");
    EXPECT_EQ(EnumToString(SCREEN::Lobby), "Lobby");
    // No member has the value 1, so the text is the number itself.
    EXPECT_EQ(EnumToString(static_cast<POPUP>(1)), "1");
    EXPECT_EQ(StoreConstants::GetCurrentStore(), STORE::GooglePlay);
    EXPECT_EQ(StoreConstants::GetCurrentStoreAppLink("com.tintora.game"),
              "https://play.google.com/store/apps/details?id=com.tintora.game");
}

}  // namespace
