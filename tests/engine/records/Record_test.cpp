/*
 * Checks how structs declared with TINTORA_RECORD are turned into JSON and read back. AllTypes has
 * a field of each kind tried here, and Filled() gives each a value other than its default, so a
 * field that is lost or reset shows up when whole records are compared. Reading is an overlay:
 * fields present in the JSON replace those of an existing record and the rest stay. A read that
 * fails leaves the record as it was and says which field was wrong.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/records/Record.h"
#include "engine/records/RecordToJson.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Enums are written as their number, so Blue is 7 in the JSON; a name such as "Blue" is refused.
enum class Colour : uint8_t { Red = 1, Green = 2, Blue = 7 };

struct Inner {
    // These defaults matter below: a list element that leaves out a starts from 1, not from the
    // element it replaces.
    int a = 1;
    std::string b = "x";
    TINTORA_RECORD(Inner, a, b)
    bool operator==(const Inner&) const = default;
};

struct AllTypes {
    bool flag = false;
    int8_t small = 0;
    uint16_t port = 0;
    int count = 0;
    int64_t negative = 0;
    uint64_t big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string name;
    Colour colour = Colour::Red;
    Inner inner;
    std::vector<int> numbers;
    std::vector<Inner> inners;
    std::optional<int> maybe;
    std::optional<std::vector<std::string>> maybeList;
    std::map<std::string, int> prices;
    nlohmann::json extra;
    // The names listed here are what is written and read, so a new member needs an entry here as
    // well as in Filled().
    TINTORA_RECORD(AllTypes, flag, small, port, count, negative, big, ratio, precise, name, colour, inner, numbers,
                   inners, maybe, maybeList, prices, extra)
    bool operator==(const AllTypes&) const = default;
};

AllTypes Filled() {
    AllTypes r;
    r.flag = true;
    r.small = -128;
    // The ends of the 64-bit ranges, which a detour through a double could not keep exactly.
    r.port = 65535;
    r.count = 42;
    r.negative = std::numeric_limits<int64_t>::min();
    r.big = std::numeric_limits<uint64_t>::max();
    r.ratio = 0.1f;
    r.precise = 1.0 / 3.0;
    r.name = "caf\xC3\xA9 \"quoted\"";
    r.colour = Colour::Blue;
    r.inner = {5, "five"};
    r.numbers = {3, 1, 2};
    r.inners = {{1, "one"}, {2, "two"}};
    // Zero, not empty: an optional that holds 0 must still be written.
    r.maybe = 0;
    r.maybeList = std::vector<std::string>{"p", "q"};
    // Given out of order on purpose; the map sorts its keys, so coins is written before gold. The
    // numbers list above keeps 3, 1, 2.
    r.prices = {{"gold", 10}, {"coins", 3}};
    r.extra = {{"any", {1, "two", nullptr}}};
    return r;
}

}  // namespace

TEST(Record, WritesEveryFieldInDeclarationOrder) {
    EXPECT_EQ(Records::WriteJsonText(Filled()),
              R"({"flag":true,"small":-128,"port":65535,"count":42,"negative":-9223372036854775808,)"
              R"("big":18446744073709551615,"ratio":0.1,"precise":0.3333333333333333,)"
              "\"name\":\"caf\xC3\xA9 \\\"quoted\\\"\",\"colour\":7,\"inner\":{\"a\":5,\"b\":\"five\"},"
              R"("numbers":[3,1,2],"inners":[{"a":1,"b":"one"},{"a":2,"b":"two"}],"maybe":0,)"
              R"("maybeList":["p","q"],"prices":{"coins":3,"gold":10},"extra":{"any":[1,"two",null]}})");
    // Empty optionals are left out; the names match the field table.
    const std::string defaults = Records::WriteJsonText(AllTypes{});
    // The search also covers "maybeList", which begins with the same letters.
    EXPECT_EQ(defaults.find("maybe"), std::string::npos);
    EXPECT_THAT(Records::FieldNames<Inner>(), ElementsAre("a", "b"));
    EXPECT_EQ(Records::RecordName<AllTypes>(), "AllTypes");
    // The second argument is the indent; without it the text stays on one line.
    EXPECT_EQ(Records::WriteJsonText(Inner{}, 2), "{\n  \"a\": 1,\n  \"b\": \"x\"\n}");
}

TEST(Record, WrittenTextReadsBackToAnEqualRecord) {
    // Values that are hard to print exactly: 3.4028235e38 is the largest float, and 16777217,
    // being 2^24 + 1, has no float of its own and is already rounded to 16777216 here.
    for (float ratio : {0.1f, 1e-7f, 3.4028235e38f, -2.5f, 16777217.0f}) {
        AllTypes original = Filled();
        original.ratio = ratio;
        // Starts from the defaults, so equality with the original means that each field came
        // through the text.
        AllTypes read;
        ASSERT_TRUE(Records::OverlayFromText(read, Records::WriteJsonText(original)).ok);
        EXPECT_EQ(read, original) << ratio;
        // An ordered document reads the same way as a parsed one.
        AllTypes fromOrdered;
        ASSERT_TRUE(Records::OverlayFromJson(fromOrdered, Records::ToJson(original)).ok);
        EXPECT_EQ(fromOrdered, original);
    }
}

TEST(Record, OverlaySetsPresentFieldsAndKeepsTheRest) {
    struct Case {
        const char* json;
        std::function<void(AllTypes&)> expectedChange;
    };
    // Names match by exact case, and unknown ones are ignored. Lists and maps are replaced as a
    // whole, so prices ends with gems alone, while a nested record is overlaid in turn: inner
    // keeps its a of 5. A null empties an optional, and 3.0 is accepted for an int because it is
    // whole.
    const Case cases[] = {
        {R"({})", [](AllTypes&) {}},
        {R"({"count":7,"unknown":{"deep":[1]},"Count":9})", [](AllTypes& r) { r.count = 7; }},
        {R"({"numbers":[9]})", [](AllTypes& r) { r.numbers = {9}; }},
        {R"({"numbers":[]})", [](AllTypes& r) { r.numbers.clear(); }},
        {R"({"inners":[{"b":"only"}]})", [](AllTypes& r) { r.inners = {{1, "only"}}; }},
        {R"({"inner":{"b":"partial"}})", [](AllTypes& r) { r.inner.b = "partial"; }},
        {R"({"prices":{"gems":1}})", [](AllTypes& r) { r.prices = {{"gems", 1}}; }},
        {R"({"colour":2})", [](AllTypes& r) { r.colour = Colour::Green; }},
        {R"({"maybe":null,"maybeList":null})", [](AllTypes& r) { r.maybe.reset(); r.maybeList.reset(); }},
        {R"({"maybe":8})", [](AllTypes& r) { r.maybe = 8; }},
        {R"({"count":3.0,"ratio":2,"precise":-1e-300})", [](AllTypes& r) { r.count = 3; r.ratio = 2.0f; r.precise = -1e-300; }},
        {R"({"extra":"anything"})", [](AllTypes& r) { r.extra = "anything"; }},
    };
    for (const Case& c : cases) {
        AllTypes record = Filled();
        // The expected record starts from the same values and gets just the one change, so an
        // overlay that touched another field would fail.
        AllTypes expected = Filled();
        c.expectedChange(expected);
        RecordResult result = Records::OverlayFromText(record, c.json);
        EXPECT_TRUE(result.ok) << c.json << ": " << result.error;
        EXPECT_EQ(record, expected) << c.json;
    }
}

TEST(Record, FailedReadNamesTheProblemAndLeavesTheRecordUnchanged) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The flag in the fourth case is valid and comes before the bad count, yet it must not be
    // applied: a read is all or nothing. 1.5 is refused for not being whole and 1e300 for its
    // range, with different messages. 1e39 fits a double but not a float. Inside lists, maps and
    // nested records the message gives the full path, such as inners[1].a.
    const Case cases[] = {
        {R"({"count": 1,)", "Record: can't parse AllTypes: [json.exception.parse_error.101] parse error"},
        {"", "parse error"},
        {R"([1,2])", "Record: AllTypes expects an object"},
        {R"({"flag":false,"count":"7"})", "Record: field 'count' expects a number"},
        {R"({"count":1.5})", "Record: field 'count' expects an integer"},
        {R"({"count":1e300})", "Record: field 'count' expects an integer from -2147483648 to 2147483647"},
        {R"({"small":300})", "Record: field 'small' expects an integer from -128 to 127"},
        {R"({"port":-1})", "Record: field 'port' expects an integer from 0 to 65535"},
        {R"({"big":-1})", "Record: field 'big' expects an integer from 0 to 18446744073709551615"},
        {R"({"ratio":1e39})", "Record: field 'ratio' expects a number within the range of its type"},
        {R"({"flag":1})", "Record: field 'flag' expects a boolean"},
        {R"({"name":null})", "Record: field 'name' expects a string"},
        {R"({"colour":"Blue"})", "Record: field 'colour' expects a number"},
        {R"({"numbers":{"0":1}})", "Record: field 'numbers' expects an array"},
        {R"({"inner":{"a":true}})", "Record: field 'inner.a' expects a number"},
        {R"({"inners":[{"a":1},{"a":"x"}]})", "Record: field 'inners[1].a' expects a number"},
        {R"({"prices":{"gold":"x"}})", "Record: field 'prices.gold' expects a number"},
        {R"({"maybeList":["a",2]})", "Record: field 'maybeList[1]' expects a string"},
    };
    for (const Case& c : cases) {
        AllTypes record = Filled();
        RecordResult result = Records::OverlayFromText(record, c.json);
        EXPECT_FALSE(result.ok) << c.json;
        // A part of the message is enough, as the parser's own text goes on with details of the
        // position.
        EXPECT_THAT(result.error, HasSubstr(c.error)) << c.json;
        EXPECT_EQ(record, Filled()) << c.json;
    }
}

TEST(Record, SetFieldFromTextParsesTheFieldsType) {
    struct Case {
        const char* field;
        const char* text;
        bool ok;
        // Null for the refused texts, where the record must stay as it was.
        std::function<void(AllTypes&)> expectedChange;
    };
    // Spaces around a number are dropped, but a string field takes its text as it is, spaces
    // included and without JSON quotes. Lists, maps and nested records are given as JSON. The text
    // for inner sets a to 9 and leaves b at "five", as an overlay does.
    const Case cases[] = {
        {"count", "-17", true, [](AllTypes& r) { r.count = -17; }},
        {"count", " 5 ", true, [](AllTypes& r) { r.count = 5; }},
        {"count", "4x", false, nullptr},
        {"count", "", false, nullptr},
        {"count", "1.5", false, nullptr},
        {"small", "200", false, nullptr},
        {"port", "-1", false, nullptr},
        {"flag", "False", true, [](AllTypes& r) { r.flag = false; }},
        {"flag", "yes", false, nullptr},
        {"ratio", "0.25", true, [](AllTypes& r) { r.ratio = 0.25f; }},
        {"precise", "1e400", false, nullptr},
        {"name", " spaced text ", true, [](AllTypes& r) { r.name = " spaced text "; }},
        {"colour", "2", true, [](AllTypes& r) { r.colour = Colour::Green; }},
        {"numbers", "[4,5]", true, [](AllTypes& r) { r.numbers = {4, 5}; }},
        {"numbers", "[4,", false, nullptr},
        {"numbers", "[\"a\"]", false, nullptr},
        {"inner", R"({"a":9})", true, [](AllTypes& r) { r.inner.a = 9; }},
        {"prices", R"({"x":1})", true, [](AllTypes& r) { r.prices = {{"x", 1}}; }},
        {"maybe", "12", true, [](AllTypes& r) { r.maybe = 12; }},
        {"maybe", "null", true, [](AllTypes& r) { r.maybe.reset(); }},
        {"maybeList", R"(["z"])", true, [](AllTypes& r) { r.maybeList = std::vector<std::string>{"z"}; }},
        {"extra", "[true]", true, [](AllTypes& r) { r.extra = nlohmann::json::array({true}); }},
        {"Count", "1", false, nullptr},
    };
    for (const Case& c : cases) {
        // A capture for each case, so the count below belongs to this one call.
        LogCapture log;
        AllTypes record = Filled();
        AllTypes expected = Filled();
        if (c.expectedChange) c.expectedChange(expected);
        EXPECT_EQ(Records::SetFieldFromText(record, c.field, c.text), c.ok) << c.field << " " << c.text;
        EXPECT_EQ(record, expected) << c.field << " " << c.text;
        // A refusal logs one error, and a success logs none.
        EXPECT_EQ(log.Count(LogLevel::Error), c.ok ? 0u : 1u) << c.field << " " << c.text;
    }
}

TEST(Record, SetFieldFromTextLogsTheFieldAndTheReason) {
    LogCapture log;
    AllTypes record;
    Records::SetFieldFromText(record, "small", "200");
    Records::SetFieldFromText(record, "missing", "1");
    // The fault lies inside a list element, so the message names inners[0].a but quotes the whole
    // text that was passed.
    Records::SetFieldFromText(record, "inners", R"([{"a":"x"}])");
    EXPECT_TRUE(log.Contains("Record: can't set AllTypes.small from '200': expects an integer from -128 to 127"));
    EXPECT_TRUE(log.Contains("Record: AllTypes has no field 'missing'"));
    EXPECT_TRUE(log.Contains(R"(Record: can't set AllTypes.inners[0].a from '[{"a":"x"}]': expects a number)"));
}
