// The device texts of the library's events, made from facts a test gives.

#include "analytics/events/ClientInfo.h"

#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "engine/time/TimeSpan.h"

namespace Tintora::AnalyticsTests {
namespace {

using TintoraDL::ClientInfo;
using TintoraDL::DeviceFacts;
using TintoraDL::DeviceKind;

// Fills in what the tests below share. The fixed system text is where the Amazon test gets its
// version "13" from.
DeviceFacts Handheld(std::string model, int width, int height, float dpi) {
    DeviceFacts facts;
    facts.platform = "Android";
    facts.kind = DeviceKind::Handheld;
    facts.model = std::move(model);
    facts.screenWidth = width;
    facts.screenHeight = height;
    facts.dpi = dpi;
    facts.operatingSystem = "Android OS 13 / API-33";
    return facts;
}

TEST(ClientInfo, AHandheldIsATabletWhenItsDiagonalIsOverSixInches) {
    struct Case {
        int width, height;
        float dpi;
        const char* type;
    };
    // The diagonal is the root of width squared plus height squared, divided by the dpi. For 1080
    // by 2340 that is about 2577 pixels, or 6.4 inches at 400 dpi. A dpi of 0 allows no such
    // division and has to end as a phone.
    const Case cases[] = {
        {1500, 2800, 400, "TABLET"},       // about 7.9 inches
        {1080, 2340, 400, "TABLET"},       // about 6.4
        {720, 1280, 320, "MOBILE_PHONE"},  // about 4.6
        {720, 1280, 0, "MOBILE_PHONE"},    // no dpi known
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(ClientInfo::DeviceTypeOf(Handheld("Pixel", c.width, c.height, c.dpi)), c.type);
    }
    // The model name outranks the measurement. This iPad measures only about 4.6 inches, and the
    // iPhone below would measure almost 32 at 100 dpi.
    EXPECT_EQ(ClientInfo::DeviceTypeOf(Handheld("iPad7,1", 720, 1280, 320)), "TABLET");
    EXPECT_EQ(ClientInfo::DeviceTypeOf(Handheld("iPhone12,1", 1500, 2800, 100)), "MOBILE_PHONE");
    DeviceFacts desktop;
    desktop.platform = "Linux";
    desktop.kind = DeviceKind::Desktop;
    EXPECT_EQ(ClientInfo::DeviceTypeOf(desktop), "PC");
    // The kind is still Desktop, so the platform text alone has to turn the result into a TV.
    desktop.platform = "tvOS";
    EXPECT_EQ(ClientInfo::DeviceTypeOf(desktop), "TV");
}

TEST(ClientInfo, AnAmazonTabletIsNamedAndRunsFireOs) {
    // The source is set through a static call and serves the calls without arguments below. Tests
    // that use those calls set their own source first.
    ClientInfo::SetDeviceSource([] { return Handheld("Amazon KFMUWI", 600, 1024, 170); });
    EXPECT_EQ(ClientInfo::DeviceName(), "Fire 7 (2019)");
    EXPECT_EQ(ClientInfo::DeviceModel(), "Amazon KFMUWI");
    // The system is FIREOS although its description says Android, so the Amazon model decides.
    // Platform still answers ANDROID.
    EXPECT_EQ(ClientInfo::OperatingSystem(), "FIREOS");
    EXPECT_EQ(ClientInfo::OperatingSystemVersion(), "13");
    EXPECT_EQ(ClientInfo::Platform(), "ANDROID");
    EXPECT_FALSE(ClientInfo::CountryCode());
    // With no country known, the locale uses "ZZ" in its place, and the language falls back to
    // "en" because the facts name none.
    EXPECT_EQ(ClientInfo::Locale(), "en_ZZ");
}

TEST(ClientInfo, TheOperatingSystemIsFoundInItsDescriptionInAFixedOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"Windows 11  (10.0.22000) 64bit", "WINDOWS"}, {"Mac OS X 14.1", "OSX"}, {"iPadOS 17.0", "IOS"},
        {"Linux 6.1.0-18-amd64", "LINUX"},             {"Android OS 9", "ANDROID"}, {"BlackBerry 10", "BLACKBERRY"},
        {"Plan 9", "UNKNOWN"},
    };
    for (const auto& [description, system] : cases) {
        DeviceFacts facts;
        facts.operatingSystem = description;
        EXPECT_EQ(ClientInfo::OperatingSystemOf(facts), system) << description;
    }
    DeviceFacts facts;
    facts.operatingSystem = "Linux 6.1.0-18-amd64";
    // The version ends at the hyphen, so the build suffix "-18-amd64" is left out. A description
    // without digits gives an empty text.
    EXPECT_EQ(ClientInfo::OperatingSystemVersionOf(facts), "6.1.0");
    facts.operatingSystem = "no version";
    EXPECT_EQ(ClientInfo::OperatingSystemVersionOf(facts), "");
}

TEST(ClientInfo, LongModelTextsAreCutAndLanguagesGiveTheirCodes) {
    DeviceFacts facts = Handheld(std::string(100, 'm'), 720, 1280, 320);
    facts.systemLanguage = "German";
    // The lambda holds its own copy of the facts, so the changes to facts in the loop below don't
    // reach the source.
    ClientInfo::SetDeviceSource([facts] { return facts; });
    EXPECT_EQ(ClientInfo::DeviceModel().size(), ClientInfo::MaxTextLength);
    // A model without a known device name gives its model text as the name, and that text is cut
    // to the same length.
    EXPECT_EQ(ClientInfo::DeviceName().size(), ClientInfo::MaxTextLength);
    EXPECT_EQ(ClientInfo::LanguageCode(), "de");
    // A language outside the known names, or none at all, gives "en". ChineseSimplified counts
    // among them.
    for (const char* other : {"ChineseSimplified", "Klingon", ""}) {
        facts.systemLanguage = other;
        EXPECT_EQ(ClientInfo::LanguageCodeOf(facts), "en") << other;
    }
}

TEST(ClientInfo, TheTimeZoneTextKeepsWholeHoursAndIsMadeOncePerRun) {
    // Minutes are cut toward zero and not rounded down: minus 3:30 gives "-03", not "-04". Minus
    // 0:30 has no whole hour left and takes the plus sign of zero.
    const std::pair<int64_t, const char*> cases[] = {
        {5 * Engine::TicksPerHour + 30 * Engine::TicksPerMinute, "+05"},
        {-(3 * Engine::TicksPerHour + 30 * Engine::TicksPerMinute), "-03"},
        {2 * Engine::TicksPerHour, "+02"},
        {0, "+00"},
        {-30 * Engine::TicksPerMinute, "+00"},
        {-12 * Engine::TicksPerHour, "-12"},
    };
    for (const auto& [ticks, text] : cases) EXPECT_EQ(ClientInfo::TimezoneOffsetText(ticks), text);

    Engine::SteppedClock clock;
    const Engine::ScopedCurrentClock scoped(clock);
    // The offset has to be set before the first TimezoneOffset call, because that call fixes the
    // text. The change to minus two hours further down therefore has no effect.
    clock.SetUtcOffsetTicks(5 * Engine::TicksPerHour + 30 * Engine::TicksPerMinute);
    ClientInfo::SetDeviceSource([] { return Handheld("Pixel", 720, 1280, 320); });
    EXPECT_EQ(ClientInfo::TimezoneOffset(), "+05");
    clock.SetUtcOffsetTicks(-2 * Engine::TicksPerHour);
    EXPECT_EQ(ClientInfo::TimezoneOffset(), "+05") << "kept for the run";
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
