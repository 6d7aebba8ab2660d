/*
 * Checks that analytics events land in a file as one JSON object per line, and that a long run of
 * events splits over two files of bounded size without losing a line at the split. Both tests
 * write through the event file into a temporary folder, then read the result back with one helper
 * that parses each line, so text that isn't valid JSON makes the test fail by throwing.
 */
#include "platform/analytics/AnalyticsEventFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/time/Clock.h"
#include "support/TestPaths.h"

namespace PlatformTests {
namespace {

using Tintora::Core::Platform::AnalyticsEventFile;

// A file that can't be read gives an empty list, so callers check the size or emptiness before
// they index into it.
std::vector<nlohmann::json> Lines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    const auto text = Engine::Files::ReadText(path);
    if (!text) return lines;
    std::istringstream in(text.value);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(AnalyticsEventFileTest, EachEventIsOneJsonLineWithItsParametersAndUtcTime) {
    TestSupport::TempDir temp;
    Engine::SteppedClock clock;
    // Ticks are 100 ns counted from the year 1: divided by 10,000,000 this is 63,871,238,967
    // seconds.
    clock.SetUtcNowTicks(638712389670000000);  // 2024-12-31 10:49:27 UTC
    Engine::ScopedCurrentClock scope(clock);
    AnalyticsEventFile file(temp.Path() / "Analytics" / "Test.jsonl", AnalyticsEventFile::MaxBytes);
    file.Write("tn_btn_click", {{"pr_content_id", "play"}, {"pr_amount", "0"}});
    // The quote has to be escaped on writing, or parsing the second line would throw.
    file.Write("quote\"d", {});
    const auto lines = Lines(file.Path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "tn_btn_click");
    EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"pr_amount", "0"}, {"pr_content_id", "play"}}));
    EXPECT_EQ(lines[0]["time"], "2024-12-31T10:49:27.000Z");
    EXPECT_EQ(lines[1]["event"], "quote\"d");
    EXPECT_EQ(file.BytesWritten(), Engine::Files::ReadText(file.Path()).value.size());
}

TEST(AnalyticsEventFileTest, ALongSessionKeepsTheNewestFileAndTheOneBeforeItWithinTheirBound) {
    TestSupport::TempDir temp;
    constexpr uintmax_t Bound = 2000;
    AnalyticsEventFile file(temp.Path() / "Test.jsonl", Bound);
    // A line carries a name, a parameter and a time, so 200 of them far exceed twice the bound and
    // force more than one rollover.
    for (int i = 0; i < 200; ++i) file.Write("event_" + std::to_string(i), {{"i", std::to_string(i)}});
    const auto newest = Lines(file.Path());
    const auto before = Lines(temp.Path() / "Test.jsonl.1");
    ASSERT_FALSE(newest.empty());
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(newest.back()["event"], "event_199");
    // If the older file ends with event 170, the newer one must start with 171.
    EXPECT_EQ(std::stoi(before.back()["params"]["i"].get<std::string>()) + 1,
              std::stoi(newest.front()["params"]["i"].get<std::string>()))
        << "no line is lost between the two files";
    for (const char* name : {"Test.jsonl", "Test.jsonl.1"}) {
        // The extra 100 bytes let a file pass the bound by about one line.
        EXPECT_LE(std::filesystem::file_size(temp.Path() / name), Bound + 100) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "Test.jsonl.2"));
}

}  // namespace
}  // namespace PlatformTests
