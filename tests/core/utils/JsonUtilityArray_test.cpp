/*
 * Turns lists into JSON text and back, checking that the array sits under an "Items" member of an
 * object. Reading separates two outcomes: an object without that member gives an empty list, while
 * unreadable text gives no value and logs one error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/JsonUtilityArray.h"
#include "engine/Log.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Tintora::Core::JsonUtilityArray;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Equality is needed because whole vectors of rewards are compared after the round trip.
struct Reward {
    std::string id;
    int amount = 0;
    TINTORA_RECORD(Reward, id, amount)
    bool operator==(const Reward&) const = default;
};

TEST(JsonUtilityArray, WritesTheListAsTheItemsMemberAndReadsItBack) {
    const std::vector<Reward> rewards{{"coins", 50}, {"hint", 1}};
    const std::string compact = JsonUtilityArray::ToJsonArray(rewards);
    EXPECT_EQ(compact, R"({"Items":[{"id":"coins","amount":50},{"id":"hint","amount":1}]})");
    EXPECT_EQ(JsonUtilityArray::FromJsonArray<Reward>(compact), rewards);

    const std::string pretty = JsonUtilityArray::ToJsonArray(rewards, true);
    EXPECT_THAT(pretty, HasSubstr("\n    \"Items\": ["));
    EXPECT_EQ(JsonUtilityArray::FromJsonArray<Reward>(pretty), rewards);

    // An empty list still writes its member, so the text stays a complete object.
    EXPECT_EQ(JsonUtilityArray::ToJsonArray(std::vector<int>{}), R"({"Items":[]})");
}

TEST(JsonUtilityArray, AnObjectWithoutItemsIsEmptyAndAnythingElseFails) {
    LogCapture log;
    // value() throws on an empty optional, so this line also proves that the read succeeded.
    EXPECT_THAT(JsonUtilityArray::FromJsonArray<int>(R"({"Other":[1]})").value(), IsEmpty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    for (const char* text : {"[1, 2]", R"({"Items": "x"})", R"({"Items": [1, "two"]})", "not json", ""}) {
        SCOPED_TRACE(text);
        // Without clearing, errors would add up over the texts and the count of one would fail on
        // the second.
        log.Clear();
        EXPECT_EQ(JsonUtilityArray::FromJsonArray<int>(text), std::nullopt);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre(HasSubstr("JsonUtilityArray: cannot read the array")));
    }
}

}  // namespace
