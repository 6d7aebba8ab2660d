// Choosing the copy of one catalogue file among the default, the local copy and the remote copy
// (served by a loopback server that can be slow, miss the file, fail or cut the body short).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CatalogTestSupport.h"
#include "content/catalog/SdnContentCatalogLoader.h"

namespace {

using namespace Tintora::ContentTests;
using Engine::LogLevel;
using Tintora::ContentApp::CatalogChunkMap;
using Tintora::ContentApp::CatalogFile;
using Tintora::ContentApp::DefaultCatalogText;
using Tintora::ContentApp::SdnContentCatalogLoader;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Part names the local copy on disk and Remote the file on the server; the two names are
// independent of each other.
constexpr const char* Part = "catalog_part.json";
constexpr const char* Remote = "catalog_remote.json";

// A catalogue text of one picture that names its version, so the chosen copy shows.
std::string Versioned(int version) { return CatalogText(version, {Picture("from_v" + std::to_string(version))}); }

// A null text pointer stands for a default that could not be had. The name "catalog_default"
// serves to identify the default in the log messages checked below.
DefaultCatalogText Default(std::optional<std::string> text) {
    return {"catalog_default", text ? std::make_shared<const std::string>(*text) : nullptr};
}

class CatalogueLoader : public CatalogTest {
protected:
    CatalogueLoader() {
        StartServer();
        AddFilesLoader();
    }
    // Each call makes a new loader, so what carries over from one call to the next is the local
    // copy on disk and what the server holds. The loader stays in scope until the task has been
    // run to its end.
    std::optional<CatalogFile> Load(std::optional<std::string> defaultText, int fileVersion,
                                    std::string remoteName = Remote) {
        SdnContentCatalogLoader loader(filesLoader, StorageUrl());
        auto task = loader.LoadContent(Part, std::move(remoteName), Default(std::move(defaultText)), fileVersion);
        EXPECT_TRUE(RunUntilDone(task));
        return task.Result();
    }
    // Versioned texts hold a single picture, so the first ID tells which version was chosen. No
    // file and a file with an empty list both read as "(nothing)".
    static std::string ChosenId(const std::optional<CatalogFile>& file) {
        return file && !file->Content.empty() ? file->Content[0].ID : "(nothing)";
    }
};

// The version choice: each row gives the copies there are and what the load must end with.
TEST_F(CatalogueLoader, ChoosesByVersionAmongLocalDefaultAndRemote) {
    struct Case {
        const char* what;
        std::optional<int> local;
        int defaultVersion;
        // The wanted version: a download is tried when the copy chosen between local and default
        // is below it.
        int fileVersion;
        std::optional<int> remote;  // nothing: the server has no such file
        const char* remoteName;
        const char* chosen;
        bool downloadTried;
        // What the local copy holds afterwards: a version's text, or the re-written record.
        const char* localAfter;
    };
    // The choice has two steps. First the local copy stands if it is newer than the default,
    // otherwise the default replaces it. Then, if the result is below the wanted version, the
    // remote copy is fetched and taken if it is newer than that result. In the third row local 2
    // ties with default 2, so the default is written; 2 is below 3, so the download runs, and its
    // 5 beats 2. In the fourth row remote 5 only equals local 5 and is ignored.
    const Case cases[] = {
        {"first run: the default is enough", std::nullopt, 3, 3, 9, Remote, "from_v3", false, "default"},
        {"a local copy at the wanted version wins", 4, 3, 4, 9, Remote, "from_v4", false, "local"},
        {"a default as new as the local copy replaces it, then a newer download wins", 2, 2, 3, 5, Remote,
         "from_v5", true, "remote"},
        {"a local copy newer than the default is kept when the download is not newer", 5, 2, 6, 5, Remote,
         "from_v5", true, "local"},
        {"a download newer than the chosen copy is taken even below the wanted version", 5, 2, 9, 7, Remote,
         "from_v7", true, "remote"},
        {"an older download is ignored", std::nullopt, 4, 6, 3, Remote, "from_v4", true, "default"},
        {"a missing remote file keeps the chosen copy", std::nullopt, 4, 6, std::nullopt, Remote, "from_v4", true,
         "default"},
        {"an empty remote name never downloads", std::nullopt, 1, 8, 9, "", "from_v1", false, "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one local file name, so what the previous row left behind has to go
        // first.
        Engine::Files::DeleteFile(LocalCopy(Part));
        if (c.local) WriteLocalCopy(Part, Versioned(*c.local));
        // The row's index is added to the name, so the request count below belongs to this row
        // alone.
        const std::string remoteName = std::string(c.remoteName) + std::to_string(&c - cases);
        if (c.remote) Serve(remoteName, {Answer::Body, Versioned(*c.remote)});
        // The first character of an empty string is its terminating zero, so the last row passes
        // an empty name. Its version 9 is still on the server, under the name "7", and the request
        // count shows that it wasn't fetched.
        const std::string nameToLoad = *c.remoteName ? remoteName : "";

        const auto file = Load(Versioned(c.defaultVersion), c.fileVersion, nameToLoad);
        EXPECT_EQ(ChosenId(file), c.chosen);
        EXPECT_EQ(Requests(remoteName) > 0, c.downloadTried);
        const std::string localAfter = ReadLocalCopy(Part);
        if (std::string_view(c.localAfter) == "default") {
            // The default reaches the disk as its own text, byte for byte.
            EXPECT_EQ(localAfter, Versioned(c.defaultVersion));
        } else if (std::string_view(c.localAfter) == "local") {
            EXPECT_EQ(localAfter, Versioned(*c.local));
        } else {
            // The record as the loader read it, not the downloaded bytes.
            EXPECT_EQ(localAfter, Engine::Records::WriteJsonText(*file));
        }
    }
}

TEST_F(CatalogueLoader, AFailedOrBrokenDownloadKeepsTheChosenCopyAndWritesNothing) {
    struct Case {
        const char* what;
        Served served;
    };
    // Local 5 beats default 2 and lies below the wanted 6, so the download is tried in each row.
    // Two of the broken bodies carry version 8, which would win by number, so it is the failed
    // reading that rejects them.
    const Case cases[] = {
        {"server error", {Answer::ServerError, ""}},
        {"body cut short", {Answer::Truncated, Versioned(8)}},
        {"not a catalogue", {Answer::Body, "<html>maintenance</html>"}},
        {"a catalogue without its list", {Answer::Body, "{\"Version\": 8}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteLocalCopy(Part, Versioned(5));
        const std::string name = "broken_" + std::to_string(&c - cases);
        Serve(name, c.served);
        EXPECT_EQ(ChosenId(Load(Versioned(2), 6, name)), "from_v5");
        EXPECT_EQ(ReadLocalCopy(Part), Versioned(5));
        // Without a request the unchanged copy would prove nothing. The check asks for at least
        // one and leaves room for repeated attempts.
        EXPECT_GE(Requests(name), 1);
    }
}

TEST_F(CatalogueLoader, ASlowAnswerIsWaitedFor) {
    Serve(Remote, {Answer::Slow, Versioned(7)});
    EXPECT_EQ(ChosenId(Load(Versioned(2), 7)), "from_v7");
    EXPECT_TRUE(log.Contains("SDNCatalog: File loaded from SND - catalog_remote.json v: 7"));
}

TEST_F(CatalogueLoader, LogsEachStepOfTheChoice) {
    WriteLocalCopy(Part, Versioned(5));
    Serve(Remote, {Answer::Body, Versioned(6)});
    Load(Versioned(2), 6);
    const std::string path = LocalCopy(Part).string();
    // The matcher asks that these messages are present; their order and other messages don't
    // matter. Local 5 is newer than default 2 but below the wanted 6, so the choice passes through
    // both steps.
    EXPECT_THAT(log.Messages(LogLevel::Info),
                ::testing::IsSupersetOf(std::vector<std::string>{
                    "SDNCatalog: Default file older then loaded vDef: 2 | vLc: 5",
                    "SDNCatalog: File loaded from Local - " + path + " v: 5",
                    "SDNCatalog: Load file from SND - catalog_remote.json",
                    "SDNCatalog: File loaded from SND - catalog_remote.json v: 6"}));
    log.Clear();
    Engine::Files::DeleteFile(LocalCopy(Part));
    Load(Versioned(2), 2);
    EXPECT_TRUE(log.Contains("SDNCatalog: Update file from Default catalog_default v: 2"));
}

TEST_F(CatalogueLoader, AnUnreadableLocalCopyIsMovedAsideAndTheDefaultTakesItsPlace) {
    // The text breaks off inside its list, so its version 9 counts for nothing and the load goes
    // on as if there were no local copy. The broken bytes are kept in a file set aside, and
    // default 3 meets the wanted 3 without a request.
    WriteLocalCopy(Part, "{\"Version\": 9, \"Content\": [");
    EXPECT_EQ(ChosenId(Load(Versioned(3), 3)), "from_v3");
    EXPECT_EQ(ReadLocalCopy(Part), Versioned(3));
    const auto copies = TestSupport::CorruptCopiesOf(LocalCopy(Part));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Engine::Files::ReadText(copies[0]).value, "{\"Version\": 9, \"Content\": [");
    EXPECT_EQ(Requests(Remote), 0);
}

TEST_F(CatalogueLoader, WithoutAReadableDefaultTheLocalCopyOrTheDownloadServes) {
    WriteLocalCopy(Part, Versioned(1));
    // Version 1 is below the wanted 2, but with no remote name an old copy is better than none.
    EXPECT_EQ(ChosenId(Load(std::nullopt, 2, "")), "from_v1");
    EXPECT_TRUE(log.Contains("SDNCatalog: no default text for " + LocalCopy(Part).string()));

    Engine::Files::DeleteFile(LocalCopy(Part));
    Serve(Remote, {Answer::Body, Versioned(4)});
    log.Clear();
    // With neither a local copy nor a readable default, the download runs whatever version is
    // wanted, and 4 is taken.
    EXPECT_EQ(ChosenId(Load("not json at all", 1)), "from_v4");
    EXPECT_TRUE(log.Contains("SDNCatalog: default catalog_default unreadable: not JSON"));
    // The second load wants version 4 and finds it on disk, so it reads back the record that the
    // download left there. Writing that record out again must give the same text.
    EXPECT_EQ(ReadLocalCopy(Part), Engine::Records::WriteJsonText(*Load(std::nullopt, 4)));
}

TEST_F(CatalogueLoader, NoReadableCopyAtAllGivesNothing) {
    EXPECT_EQ(Load(std::nullopt, 1, ""), std::nullopt);
    EXPECT_EQ(ReadLocalCopy(Part), "(no file)");
}

TEST_F(CatalogueLoader, NamesThatAreNotPlainFileNamesAreRefused) {
    SdnContentCatalogLoader loader(filesLoader, StorageUrl());
    // A refused local name ends the load with one error and no result, even though default 1 would
    // have met the wanted version.
    for (const char* name : {"../save.json", "sub/part.json", "", "/etc/passwd", ".."}) {
        SCOPED_TRACE(name);
        log.Clear();
        auto task = loader.LoadContent(name, "", Default(Versioned(1)), 1);
        ASSERT_TRUE(RunUntilDone(task));
        EXPECT_EQ(task.Result(), std::nullopt);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
    // The first name steps out of the folder of local copies, and this is where its file would
    // have landed.
    EXPECT_FALSE(Engine::Files::Exists(DataFolder() / "save.json"));

    log.Clear();
    // A bad remote name is milder than a bad local one: it rules out the download, which version 1
    // against a wanted 5 would call for, and the default still serves.
    auto remote = loader.LoadContent(Part, "../../secret", Default(Versioned(1)), 5);
    ASSERT_TRUE(RunUntilDone(remote));
    EXPECT_EQ(ChosenId(remote.Result()), "from_v1");
    EXPECT_TRUE(log.ContainsSubstring("SDNCatalog: the remote name '../../secret' is not a file name"));
}

TEST_F(CatalogueLoader, ARemoteNameIsEscapedInTheUrl) {
    // In a URL an unescaped # starts the fragment, which isn't sent to the server, so the request
    // would stop at "my catalog". The count below is kept under the full name.
    Serve("my catalog#2.json", {Answer::Body, Versioned(3)});
    SdnContentCatalogLoader loader(filesLoader, StorageUrl());
    auto task = loader.LoadContent(Part, "my catalog#2.json", Default(Versioned(1)), 3);
    ASSERT_TRUE(RunUntilDone(task));
    EXPECT_EQ(ChosenId(task.Result()), "from_v3");
    EXPECT_EQ(Requests("my catalog#2.json"), 1);
}

TEST_F(CatalogueLoader, AChunkFileGivesItsChunksByIdFirstOneWinningAndEmptyOnesLeftOut) {
    // Of the two "#a" chunks the first wins and gives "x", and "#empty" is dropped, which leaves
    // two. "#b" names another chunk in its list, so its full content is looked up through the map:
    // "#a" becomes "x", then comes "z".
    const std::string text =
        ChunksText(1, {Chunk("#a", {"x"}), Chunk("#empty", {}), Chunk("#a", {"y"}), Chunk("#b", {"#a", "z"})});
    SdnContentCatalogLoader loader(filesLoader, StorageUrl());
    auto task = loader.LoadChunksData("chunks.json", "", {"chunks_default", std::make_shared<const std::string>(text)}, 1);
    ASSERT_TRUE(RunUntilDone(task));
    CatalogChunkMap chunks = task.Result();
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_THAT(chunks.at("#a").ContentIDs(), ElementsAre("x"));
    EXPECT_THAT(chunks.at("#b").GetFullContentList(chunks), ElementsAre("x", "z"));
}

}  // namespace
