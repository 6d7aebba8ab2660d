// The manifest: its list operations, and reading and writing its text, including the refusal of
// texts that come from outside and could do harm.

#include <gtest/gtest.h>

#include <string>

#include "content/ContentManifest.h"
#include "engine/Log.h"

namespace {

using Tintora::ContentApp::ContentManifest;
using Tintora::ContentApp::FileProperties;
using Format = FileProperties::FileFormat;
using Priority = FileProperties::DownloadPriority;

// Starting point for the list and text tests: version 1, with three Critical entries, one
// Background entry and none Manual. Order and values both matter, since tests pick entries by
// index ([1] is details.jpg, [3] is meta) and compare the exact JSON, so a change here must be
// carried into those expectations.
ContentManifest PackagerManifest() {
    ContentManifest manifest(1);
    manifest.AddFileToList({"segments.png", Format::Texture, Priority::Critical, false});
    manifest.AddFileToList({"details.jpg", Format::Texture, Priority::Background, false});
    manifest.AddFileToList({"outline.svg", Format::Binary, Priority::Critical, false});
    manifest.AddFileToList({"meta", Format::Binary, Priority::Critical, false});
    return manifest;
}

// Keeps the order of the entries, so comparing the result checks sequence as well as membership;
// the other fields go unchecked.
std::vector<std::string> Names(const std::vector<FileProperties>& files) {
    std::vector<std::string> names;
    for (const FileProperties& file : files) names.push_back(file.FileName);
    return names;
}

TEST(ContentManifest, ListsByPriorityInANewListEachTime) {
    const ContentManifest manifest = PackagerManifest();
    EXPECT_EQ(manifest.FilesCount(), 4);
    std::vector<FileProperties> critical = manifest.GetAllFilesOfPriority(Priority::Critical);
    EXPECT_EQ(Names(critical), (std::vector<std::string>{"segments.png", "outline.svg", "meta"}));
    EXPECT_EQ(Names(manifest.GetAllFilesOfPriority(Priority::Background)), (std::vector<std::string>{"details.jpg"}));
    EXPECT_TRUE(manifest.GetAllFilesOfPriority(Priority::Manual).empty());

    // Changing the returned vector must not reach the manifest: this one shrinks to a single
    // entry, while a fresh query still finds 3 and the count stays 4.
    critical.clear();
    critical.push_back({"other", Format::Binary, Priority::Critical, false});
    EXPECT_EQ(manifest.GetAllFilesOfPriority(Priority::Critical).size(), 3u);
    EXPECT_EQ(manifest.FilesCount(), 4);
}

TEST(ContentManifest, RemovesOnlyTheListsOwnEntry) {
    ContentManifest manifest = PackagerManifest();
    // A copy, not a reference: its fields equal those of entry 3 but it is a different object.
    // Removal by equal values would bring the count down to 3.
    const FileProperties lookAlike = manifest.FilesList()[3];
    manifest.RemoveFileFromList(lookAlike);
    EXPECT_EQ(manifest.FilesCount(), 4);

    // The argument refers into the very list the call changes, so RemoveFileFromList cannot rely
    // on it once the entry is gone.
    manifest.RemoveFileFromList(manifest.FilesList()[1]);
    EXPECT_EQ(Names(manifest.FilesList()), (std::vector<std::string>{"segments.png", "outline.svg", "meta"}));
}

TEST(ContentManifest, WritesCompactTextInFieldOrderAndReadsItBack) {
    const ContentManifest manifest = PackagerManifest();
    const std::string text = manifest.ToText();
    // The exact match fixes key order, the lack of spaces and the enum numbers: Texture is 1 and
    // Binary 0, Critical is 0 and Background 1. Renumbering an enum would change the meaning of
    // texts already written.
    EXPECT_EQ(text,
              R"({"_version":1,"_filesList":[{"FileName":"segments.png","Format":1,"Priority":0,"ProgressFile":false},)"
              R"({"FileName":"details.jpg","Format":1,"Priority":1,"ProgressFile":false},)"
              R"({"FileName":"outline.svg","Format":0,"Priority":0,"ProgressFile":false},)"
              R"({"FileName":"meta","Format":0,"Priority":0,"ProgressFile":false}]})");
    // The fallback version 0 differs from the 1 in the text, so the second ToText matches only if
    // the version was really read.
    const auto read = ContentManifest::FromText(text, 0);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.manifest->ToText(), text);
}

TEST(ContentManifest, AbsentKeysKeepTheReadersVersionTheEmptyListAndEntryDefaults) {
    // With no version in the text, the second argument, 7, is used. The unknown key "extra" is
    // ignored rather than refused.
    const auto noVersion = ContentManifest::FromText(R"({"_filesList":[{"FileName":"meta"}],"extra":3})", 7);
    ASSERT_TRUE(noVersion) << noVersion.error;
    EXPECT_EQ(noVersion.manifest->Version(), 7);
    ASSERT_EQ(noVersion.manifest->FilesCount(), 1);
    const FileProperties& entry = noVersion.manifest->FilesList()[0];
    EXPECT_EQ(entry.Format, Format::Binary);
    EXPECT_EQ(entry.Priority, Priority::Critical);
    EXPECT_FALSE(entry.ProgressFile);

    // Here the text's version 2 wins over the fallback 7, and a missing list counts as empty, not
    // as an error.
    const auto noList = ContentManifest::FromText(R"({"_version":2})", 7);
    ASSERT_TRUE(noList) << noList.error;
    EXPECT_EQ(noList.manifest->Version(), 2);
    EXPECT_EQ(noList.manifest->FilesCount(), 0);
}

// A manifest comes from the CDN or the device: its names become paths and its list a number of
// downloads, so what could lead out of the picture folder or grow without end is refused.
TEST(ContentManifest, RefusesTextsThatCouldDoHarm) {
    std::string manyFiles = R"({"_filesList":[)";
    // The <= gives one entry too many: with a limit of 64, i runs from 0 to 64 and makes 65
    // distinct names.
    for (size_t i = 0; i <= ContentManifest::MaxFilesCount; ++i) {
        if (i > 0) manyFiles += ",";
        manyFiles += R"({"FileName":"f)" + std::to_string(i) + R"("})";
    }
    manyFiles += "]}";
    // The padding alone fills the limit, so the JSON around it takes the text over. It is
    // otherwise well formed, leaving length as the reason for refusal.
    const std::string longText = R"({"_version":1,"pad":")" + std::string(ContentManifest::MaxTextBytes, 'x') + R"("})";
    struct Case {
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"not json at all", "is not JSON"},
        {"[1,2]", "not a JSON object"},
        {R"({"_filesList":[{"FileName":"../Cache"}]})", "'../Cache' is not a plain file name"},
        {R"({"_filesList":[{"FileName":".."}]})", "'..' is not a plain file name"},
        {R"({"_filesList":[{"FileName":"sub/meta"}]})", "'sub/meta' is not a plain file name"},
        {R"({"_filesList":[{"FileName":"/etc"}]})", "'/etc' is not a plain file name"},
        {R"({"_filesList":[{"FileName":"a\\b"}]})", "is not a plain file name"},
        {std::string(R"({"_filesList":[{"FileName":"me\u0000ta"}]})"), "'me\\x00ta' is not a plain file name"},
        {R"({"_filesList":[{"FileName":""}]})", "'' is not a plain file name"},
        {R"({"_filesList":[{"Format":1}]})", "an entry has no file name"},
        {R"({"_filesList":[{"FileName":"meta","Format":"one"}]})", "Format"},
        {manyFiles, "more than the 64 a manifest may list"},
        {longText, "more than the 65536 a manifest may have"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        const auto read = ContentManifest::FromText(c.text, 1);
        EXPECT_FALSE(read);
        // The reason is sought as a part of the message, so a case refused for some other cause
        // still fails.
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    }
}

TEST(ContentManifest, AFileNameIsListedOnce) {
    Engine::LogCapture logs;
    ContentManifest manifest(1);
    manifest.AddFileToList({"meta", Format::Binary, Priority::Critical, false});
    // Only the name matches; the other fields differ, so finding Binary afterwards shows that the
    // first entry was kept and not overwritten. The duplicate is logged and the list stays at one
    // entry.
    manifest.AddFileToList({"meta", Format::Texture, Priority::Manual, true});
    ASSERT_EQ(manifest.FilesList().size(), 1u);
    EXPECT_EQ(manifest.FilesList()[0].Format, Format::Binary);
    EXPECT_TRUE(logs.Contains("ContentManifest : File with ID meta already exist in manifest."));
}

}  // namespace
