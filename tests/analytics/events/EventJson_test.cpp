// The library's JSON text of event values.

#include "analytics/events/EventJson.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace Tintora::AnalyticsTests {
namespace {

using TintoraDL::EventValue;

// A failed write is only reported here and the text is returned all the same: gtest's ASSERT
// macros need a function that returns void.
std::string Json(const EventValue& value) {
    std::string text;
    EXPECT_TRUE(TintoraDL::EventJson::Write(value, text));
    return text;
}

TEST(EventJson, WritesValuesInTheirOrderWithNoBlanks) {
    EventValue value = EventValue::object();
    value["z"] = 1;
    // Added after "z" on purpose: sorted keys would put it first and fail the comparison.
    value["a"] = -2.5;
    value["list"] = EventValue::array({true, false, nullptr, "t"});
    value["nested"] = EventValue::object();
    value["nested"]["n"] = 0.1;
    // This is 2^53 + 1, which a double can't hold: a detour through one would print
    // 9007199254740992. The whole double below loses its fraction instead, 100.0 becoming 100.
    value["big"] = int64_t{9'007'199'254'740'993};
    value["whole"] = 100.0;
    EXPECT_EQ(Json(value), R"({"z":1,"a":-2.5,"list":[true,false,null,"t"],"nested":{"n":0.1},"big":9007199254740993,"whole":100})");
}

TEST(EventJson, EscapesStringsByTheirCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain ~ text", R"("plain ~ text")"},
        {"q\"b\\", R"("q\"b\\")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\x01\x1f\x7f", 3), R"("\u0001\u001f\u007f")"},
        {"\xC3\xA9", R"("\u00e9")"},                       // é
        {"\xE2\x82\xAC", R"("\u20ac")"},                   // €
        {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},          // an emoji: two UTF-16 units
        {"a\xFF" "b", R"("a\ufffdb")"},                     // not UTF-8
        {"\xE2\x82", R"("\ufffd\ufffd")"},                  // cut short
        {"\xC0\x80", R"("\ufffd\ufffd")"},                  // over-long form
        {std::string("\0", 1), R"("\u0000")"},
    };
    for (const auto& [text, json] : cases) {
        SCOPED_TRACE(json);
        EXPECT_EQ(Json(text), json);
    }
    EventValue keyed = EventValue::object();
    keyed["k\"\xC3\xA9"] = "v";
    EXPECT_EQ(Json(keyed), R"({"k\"\u00e9":"v"})") << "keys too";
}

TEST(EventJson, ANumberJsonCannotHoldFailsTheWrite) {
    // JSON has no literal for either number. The bad value sits inside an object, so the failure
    // has to come up from a member to the outermost call.
    for (const double number : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EventValue value = EventValue::object();
        value["x"] = number;
        std::string text;
        const Engine::OperationResult written = TintoraDL::EventJson::Write(value, text);
        EXPECT_FALSE(written);
        EXPECT_EQ(written.error, "a number that is not finite");
    }
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
