/*
 * Checks that JSON and CBOR input is parsed only down to a fixed depth, and that deeper input
 * fails with an ordinary error instead of exhausting the stack. Text goes through ParseText for
 * both the sorted and the ordered document type, binary through ParseCbor, and records through
 * OverlayFromText, which reports the same reason with its own prefix.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/records/BoundedJson.h"
#include "engine/records/Record.h"
#include "support/NestedJson.h"

using namespace Engine;
using TestSupport::NestedJsonArrays;
using TestSupport::NestedJsonObjects;

namespace {

constexpr size_t Deep = 100'000;

struct Point {
    int x = 0;
    // Takes any JSON, which lets deep nesting reach a record through a known field.
    nlohmann::json extra;
    TINTORA_RECORD(Point, x, extra)
};

}  // namespace

TEST(BoundedJson, DocumentsNestedTooDeeplyAreRefusedLikeSyntaxErrors) {
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    };
    // The bound itself is allowed: 256 levels pass and 257 are refused. The last case has 100,000
    // brackets but is one level deep.
    const Case cases[] = {
        {"arrays at the bound", NestedJsonArrays(BoundedJson::MaxDepth), true},
        {"objects at the bound", NestedJsonObjects(BoundedJson::MaxDepth), true},
        {"arrays one level beyond", NestedJsonArrays(BoundedJson::MaxDepth + 1), false},
        {"100,000 arrays", NestedJsonArrays(Deep), false},
        {"100,000 objects", NestedJsonObjects(Deep), false},
        {"deep under a member", "{\"ok\": 1, \"k\": " + NestedJsonObjects(Deep) + "}", false},
        {"brackets inside a string count for nothing", "[\"" + std::string(Deep, '[') + "\"]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with a value, so that the check for null below shows a refused parse clearing it.
        nlohmann::json json = "before";
        std::string error;
        EXPECT_EQ(BoundedJson::ParseText(c.text, json, error), c.accepted);
        nlohmann::ordered_json ordered;
        std::string orderedError;
        EXPECT_EQ(BoundedJson::ParseText(c.text, ordered, orderedError), c.accepted);
        if (c.accepted) {
            // Only accepted texts reach the plain parser, which has no bound of its own.
            EXPECT_EQ(json, nlohmann::json::parse(c.text));
            continue;
        }
        EXPECT_EQ(error, "it is nested deeper than 256 levels");
        EXPECT_EQ(orderedError, error);
        EXPECT_TRUE(json.is_null());
    }
}

TEST(BoundedJson, SyntaxErrorsReadAsTheParsersOwn) {
    // The expected message is taken from the library at run time, so its wording isn't fixed here.
    for (const std::string text : {"{\"a\": ", "[1, 2", "", "1 2", "{\"a\" 1}"}) {
        SCOPED_TRACE(text);
        std::string expected;
        try {
            const nlohmann::json parsed = nlohmann::json::parse(text);
            // Guards the list itself: a text that turns out to be valid would test nothing.
            ADD_FAILURE() << "parsed as " << parsed.dump();
        } catch (const nlohmann::json::exception& exception) {
            expected = exception.what();
        }
        nlohmann::json json;
        std::string error;
        EXPECT_FALSE(BoundedJson::ParseText(text, json, error));
        EXPECT_EQ(error, expected);
    }
}

TEST(BoundedJson, CborIsBoundedToo) {
    const nlohmann::json shallow = {{"coins", 5}, {"list", {1, 2}}};
    const std::vector<uint8_t> bytes = nlohmann::json::to_cbor(shallow);
    nlohmann::json read;
    std::string error;
    ASSERT_TRUE(BoundedJson::ParseCbor(bytes, read, error));
    EXPECT_EQ(read, shallow);

    std::vector<uint8_t> deep(Deep, 0x81);  // an array of one element, 100,000 times
    deep.push_back(0x01);
    // The closing 0x01 is the innermost element, so the bytes are complete and depth is the one
    // reason to refuse them.
    EXPECT_FALSE(BoundedJson::ParseCbor(deep, read, error));
    EXPECT_EQ(error, "it is nested deeper than 256 levels");
}

TEST(BoundedJson, RecordsReadFromTextAreBounded) {
    Point point;
    const RecordResult deep = Records::OverlayFromText(point, "{\"x\": 2, \"extra\": " + NestedJsonArrays(Deep) + "}");
    EXPECT_FALSE(deep);
    EXPECT_EQ(deep.error, "Record: can't parse Point: it is nested deeper than 256 levels");
    // x stands before the deep member, yet it keeps 0: no field is set until the whole text has
    // parsed.
    EXPECT_EQ(point.x, 0);
    EXPECT_TRUE(Records::OverlayFromText(point, "{\"x\": 2, \"extra\": " + NestedJsonArrays(10) + "}"));
    EXPECT_EQ(point.x, 2);
}
