// Catalogue records: the computed properties of a picture and the checked reading of catalogue
// and chunk texts that come from outside.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "CatalogTestSupport.h"
#include "content/catalog/CatalogFiles.h"
#include "content/catalog/ContentInfo.h"
#include "engine/Log.h"

namespace {

using Engine::LogLevel;
using Tintora::ContentApp::CatalogChunksFile;
using Tintora::ContentApp::CatalogFile;
using Tintora::ContentApp::CatalogLimits;
using Tintora::ContentApp::ContentInfo;
using Tintora::ContentApp::ReadCatalogChunksFile;
using Tintora::ContentApp::ReadCatalogFile;
using Tintora::ContentTests::CatalogText;
using Tintora::ContentTests::Chunk;
using Tintora::ContentTests::ChunksText;
using Tintora::ContentTests::Picture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// Sets just the fields that decide the lock; the others keep the record's defaults.
ContentInfo Entry(bool blockedAd, bool blockedPurchase, int costType) {
    ContentInfo entry;
    entry.ID = "p";
    entry.BlockedAd = blockedAd;
    entry.BlockedPurchase = blockedPurchase;
    entry.CurrencyCostTypeIndex = costType;
    return entry;
}

TEST(ContentInfoNames, TheLockIsAdsBeforeCoinsAndAPurchaseFlagAloneIsFree) {
    EXPECT_EQ(Entry(false, false, 0).ContentLock(), "Free");
    // Both an ad flag and a coin cost are set here, and the ad wins.
    EXPECT_EQ(Entry(true, false, 1).ContentLock(), "Ads");
    EXPECT_EQ(Entry(false, false, 2).ContentLock(), "Coins");
    EXPECT_EQ(Entry(false, true, 0).ContentLock(), "Free");
    // The purchase flag must not count as a currency lock either, or the picture would read as
    // free and still be blocked.
    EXPECT_FALSE(Entry(false, true, 0).BlockedCurrency());
}

TEST(ContentInfoNames, IndexesReadAsMemberNamesAndUnknownOnesAsTheirNumber) {
    ContentInfo entry;
    entry.ContentTypeIndex = 2;
    entry.ContentRaretyIndex = 2;
    entry.CurrencyCostTypeIndex = 1;
    EXPECT_EQ(entry.ContentType(), "ALBUM_PATTERN");
    EXPECT_EQ(entry.ContentRarety(), "GOLD");
    EXPECT_EQ(entry.CurrencyCostType(), "COIN_PATTERN");
    // 7 and 9 have no member name, so the number itself comes back as text instead of an empty
    // string or a failure.
    entry.ContentTypeIndex = 7;
    entry.CurrencyCostTypeIndex = 9;
    EXPECT_EQ(entry.ContentType(), "7");
    EXPECT_EQ(entry.CurrencyCostType(), "9");
}

TEST(ContentInfoNames, AnOpenDayBeforeTheGivenDayMovesIntoTheNextYear) {
    struct Case {
        int closedForDay;
        int expected;
    };
    // With install day 50, the expected values follow the day within a 365-day year. 400 leaves
    // 35, which is before 50, so it becomes 400 + 365 = 765; 49 becomes 414, while 50 is not
    // before the install day and stays. Exact multiples of 365 (0, 365, 730) stay too, and -1
    // becomes 364.
    const Case cases[] = {{400, 765}, {365, 365}, {0, 0}, {-1, 364}, {49, 414}, {50, 50}, {730, 730},
                          // the top of the range stays where it is instead of overflowing
                          {INT32_MAX, INT32_MAX}};
    for (const Case& c : cases) {
        ContentInfo entry;
        entry.ClosedForDay = c.closedForDay;
        EXPECT_EQ(entry.ClosedForDayNormalizedByInstall(50), c.expected) << c.closedForDay;
    }
}

TEST(CatalogFileReading, APictureWhoseIdCouldLeaveItsFolderIsLeftOutAndTheRestKept) {
    Engine::LogCapture log;
    // The backslashes are escaped twice, once for C++ and once for JSON: the fifth ID is read as
    // back\slash, and the eighth holds a real NUL character after JSON decoding.
    const std::string text = CatalogText(
        4, {Picture("good_1"), Picture("../Cache"), Picture(".."), Picture("a/b"), Picture("back\\\\slash"),
            Picture("/abs"), Picture(""), Picture("nul\\u0000name"), Picture("good_2")});
    std::string error;
    const std::optional<CatalogFile> file = ReadCatalogFile(text, "catalog.json", error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->Version, 4);
    ASSERT_THAT(file->Content, SizeIs(2));
    EXPECT_EQ(file->Content[0].ID, "good_1");
    EXPECT_EQ(file->Content[1].ID, "good_2");
    // Nine pictures go in and two are kept, so there is one error for each of the seven left out.
    EXPECT_EQ(log.Count(LogLevel::Error), 7u);
    // The index is the position in the file's array, not among the kept entries, so the message
    // leads to the faulty entry in the text.
    EXPECT_TRUE(log.Contains("SDNCatalog: catalog.json: Content[1] left out: the picture ID '../Cache' can't name a folder"));
    // The NUL appears in the message as the visible characters \x00.
    EXPECT_TRUE(log.Contains("SDNCatalog: catalog.json: Content[7] left out: the picture ID 'nul\\x00name' can't name a folder"));
}

TEST(CatalogFileReading, AnEntryOfTheWrongShapeIsLeftOutAlone) {
    Engine::LogCapture log;
    // Entry 0 has text where a number belongs and entry 1 is no object at all. Each costs one
    // error and only itself; entry 2 must still arrive with its optional fields read.
    const std::string text =
        CatalogText(1, {Picture("a", R"(,"Complexity":"hard")"), "17", Picture("b", R"(,"ClosedForDay":40,"Tags":["x"])")});
    std::string error;
    const auto file = ReadCatalogFile(text, "catalog.json", error);
    ASSERT_TRUE(file) << error;
    ASSERT_THAT(file->Content, SizeIs(1));
    EXPECT_EQ(file->Content[0].ID, "b");
    EXPECT_EQ(file->Content[0].ClosedForDay, 40);
    EXPECT_THAT(file->Content[0].Tags, ElementsAre("x"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(CatalogFileReading, ATextThatIsNoCatalogueFileIsRefusedWithItsReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // A version given as text or as a fraction counts as no integer, while 99999999999 is an
    // integer that doesn't fit 32 bits and so gets a reason of its own. An empty text is reported
    // as not JSON.
    const Case cases[] = {
        {"{\"Version\": 1, \"Content\": [", "not JSON"},
        {"[1, 2]", "not a JSON object"},
        {"{\"Content\": []}", "no integer \"Version\""},
        {"{\"Version\": \"3\", \"Content\": []}", "no integer \"Version\""},
        {"{\"Version\": 1.5, \"Content\": []}", "no integer \"Version\""},
        {"{\"Version\": 99999999999, \"Content\": []}", "\"Version\" out of range"},
        {"{\"Version\": 1}", "no array \"Content\""},
        {"{\"Version\": 1, \"Content\": {}}", "no array \"Content\""},
        {"", "not JSON"},
    };
    for (const Case& c : cases) {
        std::string error;
        // A fault of the whole file comes back as an empty result with its reason in error, unlike
        // the fault of a single entry, which is logged while the reading goes on.
        EXPECT_FALSE(ReadCatalogFile(c.text, "catalog.json", error)) << c.text;
        EXPECT_EQ(error, c.reason) << c.text;
    }
}

TEST(CatalogFileReading, AChunkFileBeyondItsLimitsIsRefusedBeforeItsEntriesAreRead) {
    // One chunk more than allowed. They may all share an ID, because the count alone has to refuse
    // the file.
    std::vector<std::string> chunks(CatalogLimits::MaxChunks + 1, Chunk("#a", {"x"}));
    std::string error;
    EXPECT_FALSE(ReadCatalogChunksFile(ChunksText(1, chunks), "chunks.json", error));
    EXPECT_THAT(error, HasSubstr("more than " + std::to_string(CatalogLimits::MaxChunks)));

    // The capture starts here, so the refusal above can't add to the messages compared below.
    Engine::LogCapture log;
    // One ID too many inside a single chunk costs only that chunk; its neighbour "#small" is still
    // read.
    const std::vector<std::string> ids(CatalogLimits::MaxChunkEntries + 1, "x");
    const auto file = ReadCatalogChunksFile(ChunksText(1, {Chunk("#huge", ids), Chunk("#small", {"y"})}), "chunks.json", error);
    ASSERT_TRUE(file) << error;
    ASSERT_THAT(file->Chunks, SizeIs(1));
    EXPECT_EQ(file->Chunks[0].ID, "#small");
    // Comparing the whole list of messages also proves that nothing else was logged as an error.
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("SDNCatalog: chunks.json: Chunks[0] left out: it lists " +
                            std::to_string(CatalogLimits::MaxChunkEntries + 1) + " IDs, more than " +
                            std::to_string(CatalogLimits::MaxChunkEntries)));
}

TEST(CatalogFileReading, ACatalogueFileBeyondItsEntryLimitIsRefused) {
    std::string text = "{\"Version\":1,\"Content\":[";
    // The loop runs up to and including the limit, which makes one entry too many. The entries are
    // empty objects, so the refusal has to come from their number and not from their contents.
    for (size_t i = 0; i <= CatalogLimits::MaxContentEntries; ++i) text += i ? ",{}" : "{}";
    text += "]}";
    std::string error;
    EXPECT_FALSE(ReadCatalogFile(text, "catalog.json", error));
    EXPECT_EQ(error, "\"Content\" holds " + std::to_string(CatalogLimits::MaxContentEntries + 1) +
                         " entries, more than " + std::to_string(CatalogLimits::MaxContentEntries));
}

TEST(CatalogFileReading, RecordsAreWrittenInFieldOrder) {
    CatalogFile file;
    file.Version = 2;
    ContentInfo entry;
    entry.ID = "a";
    file.Content.push_back(entry);
    // The text is compared exactly, so a reordered field, a changed default such as ClosedForDay
    // -1, or 0.0 written as 0 fails here. Only the ID and the version are set; the rest shows the
    // defaults.
    EXPECT_EQ(Engine::Records::WriteJsonText(file),
              R"({"Version":2,"Content":[{"ID":"a","BlockedAd":false,"BlockedPurchase":false,"ClosedForDay":-1,)"
              R"("CurrencyCostTypeIndex":0,"ContentTypeIndex":0,"ContentRaretyIndex":0,"IsHiddenPattern":false,)"
              R"("Complexity":0.0,"Tags":[]}]})");
}

}  // namespace
