/*
 * Checks the start-up download from the languages query to the copy kept on the device. The
 * fixture gives the shipped grid and the service different texts for the same key, so the text a
 * test reads back shows which grid is in use. The tests then vary the number of failures, the form
 * of the answers or the config, and look at the requests, the log, the device copy and the
 * translations. What is set up has to come before StartAndDownload, which returns once the task
 * has ended.
 */
#include "localisation/api/TranslationDownload.h"

#include <gtest/gtest.h>

#include "localisation/LocalisationWorld.h"

namespace LocalisationTests {
namespace {

class TranslationDownloadTest : public LocalisationWorld {
protected:
    TranslationDownloadTest() {
        // "Shipped hello" means that the shipped grid is still in use, while "Hello" means that
        // the download has replaced it.
        WriteShippedGrid(Grid({{"English", "en"}}, {{"en", {{"Hello", "Shipped hello"}}}}));
        // French is listed by the service but not offered by the config, so it has to be missing
        // from the results.
        api.SetLanguages({{"English", "en"}, {"Français", "fr"}, {"Deutsch", "de"}});
        api.SetTerms("en", {{"Hello", "Hello"}, {"Bye", "Bye"}});
        // The service lists every term of the project in each language, untranslated ones empty.
        api.SetTerms("de", {{"Hello", "Grüß dich"}, {"Bye", ""}});
        api.SetTerms("fr", {{"Hello", "Salut"}, {"Bye", ""}});
    }

    // Compares the whole message, so only failures of the languages query count. Failures of a
    // terms query carry another address.
    int DownloadErrors() {
        int count = 0;
        for (const std::string& error : log.Messages(Engine::LogLevel::Error)) {
            count += error == "Error downloading from url " + server.Url("/v2/languages/list") ? 1 : 0;
        }
        return count;
    }
};

TEST_F(TranslationDownloadTest, TheOfferedLanguagesAreDownloadedKeptOnTheDeviceAndUsed) {
    PoEditorLocalizeService& service = StartAndDownload();

    // The service lists French between the two; the filter drops it and keeps the order of the
    // rest.
    EXPECT_EQ(service.GetAllLanguages(), (std::vector<Language>{{"English", "en"}, {"Deutsch", "de"}}));
    EXPECT_EQ(service.GetTranslationByLanguage("Hello", "de"), "Grüß dich");
    // The German text is empty, so the default language answers. Without that step the result
    // would be the marked key "!Bye".
    EXPECT_EQ(service.GetTranslationByLanguage("Bye", "de"), "Bye");
    // One query for each offered language. French has terms scripted, so a query for it would have
    // been answered and would make this 3.
    EXPECT_EQ(api.Requests("/v2/terms/list"), 2);
    EXPECT_TRUE(log.Contains("PoEditorLocalizeService: LoadTranslationInPoEditor completed"));

    ASSERT_TRUE(DeviceCopyWritten());
    const std::string copy = DeviceCopy();
    EXPECT_EQ(copy.find_first_of("\x80\xFF"), std::string::npos) << "non-ASCII characters are escaped";
    CachedTranslations read;
    ASSERT_TRUE(CachedTranslations::FromJson(copy, read));
    EXPECT_EQ(read.GetTranslation("de", "Hello"), "Grüß dich");
}

TEST_F(TranslationDownloadTest, TheFormsCarryTokenProjectAndLanguageInOrderAndTheTokenIsNeverLoggedOrStored) {
    api.FailNext("/v2/terms/list#de", 1);
    StartAndDownload();
    ASSERT_TRUE(DeviceCopyWritten());

    const std::string token = std::string("api_token=") + ApiToken;
    std::vector<std::string> bodies;
    for (const ReceivedForm& form : api.Received()) bodies.push_back(form.body);
    // One languages query, one terms query for "en" and two for "de", whose first try fails.
    ASSERT_EQ(bodies.size(), 4u);
    EXPECT_EQ(bodies[0], token + "&id=4711");
    // The terms queries are counted and not compared by position, as their order is not part of
    // what is checked.
    EXPECT_EQ(std::count(bodies.begin(), bodies.end(), token + "&id=4711&language=de"), 2);
    EXPECT_EQ(std::count(bodies.begin(), bodies.end(), token + "&id=4711&language=en"), 1);
    for (const std::string& message : log.Messages()) EXPECT_EQ(message.find(ApiToken), std::string::npos) << message;
    EXPECT_EQ(DeviceCopy().find(ApiToken), std::string::npos);
}

// Nine failures are followed by an answer on the last try allowed, and each failure logs one
// error.
TEST_F(TranslationDownloadTest, TheTenthAttemptMayStillBringTheAnswer) {
    api.FailNext("/v2/languages/list", 9);
    PoEditorLocalizeService& service = StartAndDownload();
    EXPECT_EQ(DownloadErrors(), 9);
    EXPECT_EQ(service.GetTranslation("Hello"), "Hello");
}

TEST_F(TranslationDownloadTest, TenFailuresLeaveTheGridInUseAndWriteNothing) {
    api.FailNext("/v2/languages/list", 10);
    PoEditorLocalizeService& service = StartService();
    // Loading ends with the grid at hand while the retries go on, so an unreachable service does
    // not hold up the start.
    ASSERT_TRUE(frames.RunUntil([&] { return service.IsLoaded(); }));
    EXPECT_FALSE(service.StartupTask().IsCompleted()) << "loaded without waiting for the network";
    ASSERT_TRUE(frames.RunUntilDone(service.StartupTask()));

    EXPECT_EQ(DownloadErrors(), 10);
    EXPECT_EQ(api.Requests("/v2/languages/list"), 10);
    EXPECT_EQ(api.Requests("/v2/terms/list"), 0);
    EXPECT_EQ(service.GetTranslation("Hello"), "Shipped hello");
    // Steps one more second, so that a copy written late would still be noticed.
    frames.RunFor(1.0);
    EXPECT_FALSE(Engine::Files::Exists(DeviceCopyPath()));
}

TEST_F(TranslationDownloadTest, AnAnswerWithoutItsResultCountsAsNone) {
    api.SetBody("/v2/languages/list", R"({"response": {"status": "fail", "code": "4011", "message": "Invalid API Token"}})");
    PoEditorLocalizeService& service = StartAndDownload();
    // The request itself succeeded with status 200, so it is not repeated, unlike one that answers
    // 500.
    EXPECT_EQ(api.Requests("/v2/languages/list"), 1);
    EXPECT_EQ(service.GetTranslation("Hello"), "Shipped hello");
}

TEST_F(TranslationDownloadTest, ALanguageWhoseTermsFailKeepsAnEmptyRowAndFallsBackToTheDefault) {
    api.FailNext("/v2/terms/list#de", 10);
    PoEditorLocalizeService& service = StartAndDownload();
    // "Hello" and not "Shipped hello": the downloaded grid is in use, and its English row fills in
    // for the empty German one.
    EXPECT_EQ(service.GetTranslationByLanguage("Hello", "de"), "Hello");
    EXPECT_EQ(service.GetAllLanguages().size(), 2u);
}

TEST_F(TranslationDownloadTest, WhenEveryTermsQueryFailsTheWrittenGridIsIgnored) {
    api.FailNext("/v2/terms/list#en", 10);
    api.SetBody("/v2/terms/list#de", "not json");
    PoEditorLocalizeService& service = StartAndDownload();
    // With neither row filled the grid has no terms and is not valid. It is written all the same,
    // but the shipped grid goes on answering.
    ASSERT_TRUE(DeviceCopyWritten());
    EXPECT_EQ(service.GetTranslation("Hello"), "Shipped hello");
}

TEST_F(TranslationDownloadTest, WithNoOfferedLanguageAnEmptyGridIsWrittenAndThePreviousOneStays) {
    // Replaces the fixture's config before the service starts, since the service reads it while
    // loading.
    WriteConfig(R"({"AvailableLanguages": [], "ProjectID": 4711})");
    PoEditorLocalizeService& service = StartAndDownload();
    ASSERT_TRUE(DeviceCopyWritten());
    EXPECT_EQ(DeviceCopy(), R"({"Languages":[],"Contents":null,"Terms":null})");
    EXPECT_EQ(api.Requests("/v2/terms/list"), 0);
    EXPECT_EQ(service.GetTranslation("Hello"), "Shipped hello");
    // The shipped grid contains English, yet it is not listed, because the config offers no
    // language.
    EXPECT_TRUE(service.GetAllLanguages().empty());
}

TEST_F(TranslationDownloadTest, ATermsAnswerTheGridCannotTakeFailsTheWholeDownload) {
    // Whichever language arrives second names a key the first one lacks.
    api.SetTerms("de", {{"Other", "Anders"}});
    PoEditorLocalizeService& service = StartAndDownload();
    // The first answer fixes the keys. With English first "Other" is unknown, with German first
    // "Hello" is, so the download faults in either order and no copy is written.
    EXPECT_EQ(service.StartupTask().Status(), Engine::TaskStatus::Faulted);
    EXPECT_TRUE(log.ContainsSubstring("can't be taken"));
    EXPECT_EQ(service.GetTranslation("Hello"), "Shipped hello");
    frames.RunFor(1.0);
    EXPECT_FALSE(Engine::Files::Exists(DeviceCopyPath()));
}

TEST_F(TranslationDownloadTest, TheProjectsListIsPrintedAndAnswered) {
    api.SetProjects({{"Colouring", 4711}, {"Other game", 12}});
    // The projects query is retried as well: two failures, then the answer on the third try.
    api.FailNext("/v2/projects/list", 2);
    PoEditorLocalizeService& service = StartAndDownload();

    Engine::Task<std::optional<std::string>> projects = service.GetProjectsIds(true);
    ASSERT_TRUE(frames.RunUntilDone(projects));

    ASSERT_TRUE(projects.Result().has_value());
    EXPECT_NE(projects.Result()->find("Other game"), std::string::npos);
    EXPECT_TRUE(log.Contains("Colouring 4711"));
    EXPECT_TRUE(log.Contains("Other game 12"));
    EXPECT_TRUE(log.Contains("Error downloading from url " + server.Url("/v2/projects/list")));
    const std::vector<ReceivedForm> received = api.Received();
    ASSERT_FALSE(received.empty());
    // This query carries neither project nor language. It is the last form received because the
    // start-up had ended before it was sent.
    EXPECT_EQ(received.back().body, std::string("api_token=") + ApiToken);
}

}  // namespace
}  // namespace LocalisationTests
