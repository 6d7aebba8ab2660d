// The desktop's share sheet and share service: what lands in the outbox, under which names, and
// the outcome the service reports.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/render/Texture2D.h"
#include "platform/ShareService.h"
#include "platform/ShareSheet.h"
#include "platform/share/Outbox.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace {

namespace Platform = Tintora::Core::Platform;

class OutboxTest : public ::testing::Test {
protected:
    OutboxTest() { Engine::PersistentFolder::Set(temp.Path() / "data"); }

    std::filesystem::path Outbox() const { return temp.Path() / "data" / "Outbox"; }
    std::string Text(const std::string& name) const { return Engine::Files::ReadText(Outbox() / name).value; }

    TestSupport::TempDir temp;
    TestSupport::SteppedLoop frames;
    Engine::LogCapture log;
};

// A second share of the same name keeps the first: each share is a file of its own.
TEST_F(OutboxTest, SharesOfOneNameKeepEveryCopyUnderANumberedName) {
    const std::filesystem::path file = temp.Path() / "screenshot.jpg";
    Platform::DesktopShareSheet sheet;
    for (const char* content : {"first", "second", "third"}) {
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(file, content));
        EXPECT_TRUE(sheet.ShareFile(file, "photo"));
    }
    EXPECT_EQ(Text("screenshot.jpg"), "first");
    EXPECT_EQ(Text("screenshot-2.jpg"), "second");
    EXPECT_EQ(Text("screenshot-3.jpg"), "third");
    EXPECT_TRUE(log.Contains("DesktopShareSheet: shared photo " + (Outbox() / "screenshot-3.jpg").string()));
    EXPECT_TRUE(sheet.ShareText("https://example.org"));
    EXPECT_EQ(Text("text.txt"), "https://example.org");
}

TEST_F(OutboxTest, WhatCanNotBeSharedIsRefusedWithALine) {
    Platform::DesktopShareSheet sheet;
    EXPECT_FALSE(sheet.ShareFile(temp.Path() / "missing.mp4", "video"));
    EXPECT_TRUE(log.ContainsSubstring("Outbox: can't share " + (temp.Path() / "missing.mp4").string()));
    const std::vector<uint8_t> bytes{1, 2, 3};
    for (const char* name : {"", "../escape.txt", "sub/folder.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Platform::Outbox::Write(name, bytes));
    }
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "data" / "escape.txt"));
    EXPECT_FALSE(std::filesystem::exists(Outbox() / "sub"));
}

// The service writes the text with its address and the image as a JPEG, or the file under the
// name it was given, and reports completion; a file it can't read is a failure.
TEST_F(OutboxTest, TheShareServiceReportsEachShareWhenItIsWritten) {
    Platform::DesktopShareService service;
    std::vector<std::string> outcomes;
    service.Completed().Subscribe([&] { outcomes.push_back("completed"); });
    service.Failed().Subscribe([&] { outcomes.push_back("failed"); });
    Engine::Texture2D image(8, 8, Engine::PixelFormat::RGB24);
    image.SetPixels32(std::vector<Engine::Color32>(64, Engine::Color32{30, 200, 90, 255}));
    service.ShareText("My picture", &image, "https://example.org");
    EXPECT_EQ(Text("text.txt"), "My picture\nhttps://example.org");
    const auto jpeg = Engine::Files::ReadBytes(Outbox() / "image.jpg");
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(Engine::DecodeImage(jpeg.value).image.Width(), 8);

    const std::filesystem::path video = temp.Path() / "video.mp4";
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(video, "frames"));
    service.ShareFile(video, "Replay", "");
    EXPECT_EQ(Text("Replay.mp4"), "frames");
    service.ShareFile(temp.Path() / "missing.mp4", "Missing", "");
    EXPECT_EQ(outcomes, (std::vector<std::string>{"completed", "completed", "failed"}));
}

}  // namespace
