// The MP4 writer and its background encoder: what libavformat reads back from the files they make.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/image/Image.h"
#include "engine/video/Mp4Writer.h"
#include "engine/video/VideoProbe.h"
#include "support/TestPaths.h"

namespace {

using Engine::Image;
using Engine::Mp4Writer;
using Engine::VideoSettings;

// Writes short videos of plain-coloured frames and reads the files back to check their length,
// frame count, key frames and streams. The fixture opens a writer on a path in a temporary folder.
// A test then hands it frames, each with its index on the 30 fps grid, and must call Finish before
// probing the file. Indices have to rise; slots skipped between them are filled by the writer, so
// the length of the file follows the indices and not the number of calls. The last two tests cover
// what the writer refuses and the message it gives.
Image Frame(const VideoSettings& settings, uint8_t shade) {
    Image frame(settings.width, settings.height, Engine::PixelFormat::RGBA32);
    frame.Fill({shade, static_cast<uint8_t>(255 - shade), 90, 255});
    return frame;
}

// A failed probe marks the test as failed and gives back default facts, so the caller's checks
// still run and no empty optional is read.
Engine::VideoFacts Probe(const std::filesystem::path& path) {
    std::string error;
    const auto facts = Engine::ProbeVideo(path, error);
    EXPECT_TRUE(facts) << error;
    return facts.value_or(Engine::VideoFacts{});
}

class Mp4WriterTest : public ::testing::Test {
protected:
    // The check here doesn't stop the test, since GoogleTest's fatal assertions need a function
    // returning void. Callers therefore assert on the returned pointer before they use it.
    std::unique_ptr<Mp4Writer> Open() {
        std::string error;
        auto writer = Mp4Writer::Open(path, settings, error);
        EXPECT_TRUE(writer) << error;
        return writer;
    }
    TestSupport::TempDir temp;
    // Built from temp, so it has to be declared after it: members are initialised in the order of
    // their declaration.
    std::filesystem::path path = temp.Path() / "clip.mp4";
    VideoSettings settings;
};

// 4.5 s of frames: a square 30 fps video without sound, with key frames at 0, 2 and 4 s only.
TEST_F(Mp4WriterTest, FramesMakeASquareVideoWithAKeyFrameEveryTwoSecondsAndNoSound) {
    auto writer = Open();
    ASSERT_TRUE(writer);
    std::string error;
    // 135 / 30 = 4.5 seconds.
    const int frames = 135;
    const Image shades[] = {Frame(settings, 40), Frame(settings, 220)};
    // The shade flips every 15 frames, half a second. These sudden changes of picture must not
    // bring key frames of their own.
    for (int i = 0; i < frames; ++i) ASSERT_TRUE(writer->WriteFrame(shades[(i / 15) % 2], i, error)) << error;
    ASSERT_TRUE(writer->Finish(error)) << error;
    const Engine::VideoFacts facts = Probe(path);
    EXPECT_NE(facts.container.find("mp4"), std::string::npos) << facts.container;
    // Either codec will do, as the encoders to choose from depend on the libavcodec build.
    EXPECT_TRUE(facts.codec == "h264" || facts.codec == "mpeg4") << facts.codec;
    EXPECT_EQ(facts.width, 1024);
    EXPECT_EQ(facts.height, 1024);
    EXPECT_DOUBLE_EQ(facts.frameRate, 30.0);
    EXPECT_EQ(facts.videoStreams, 1);
    EXPECT_EQ(facts.audioStreams, 0);
    EXPECT_EQ(facts.frames, frames);
    EXPECT_NEAR(facts.durationSeconds, 4.5, 0.45);
    ASSERT_EQ(facts.keyFrameSeconds.size(), 3u);
    // At 30 fps these are frames 0, 60 and 120.
    for (size_t i = 0; i < facts.keyFrameSeconds.size(); ++i) EXPECT_NEAR(facts.keyFrameSeconds[i], 2.0 * i, 1e-3);
}

// A frame that skips slots of the grid: the picture before it fills the gap, so the file keeps
// its frame rate and lasts as long as the stamps say.
TEST_F(Mp4WriterTest, AGapBetweenFramesIsFilledWithTheFrameBeforeIt) {
    auto writer = Open();
    ASSERT_TRUE(writer);
    std::string error;
    ASSERT_TRUE(writer->WriteFrame(Frame(settings, 10), 0, error)) << error;
    // Slots 1 to 43 are skipped, so this call adds 43 copies of the first picture and then the new
    // one: 45 frames, 1.5 seconds.
    ASSERT_TRUE(writer->WriteFrame(Frame(settings, 200), 44, error)) << error;
    EXPECT_EQ(writer->FramesWritten(), 45);
    ASSERT_TRUE(writer->Finish(error)) << error;
    const Engine::VideoFacts facts = Probe(path);
    EXPECT_EQ(facts.frames, 45);
    EXPECT_DOUBLE_EQ(facts.frameRate, 30.0);
    EXPECT_NEAR(facts.durationSeconds, 1.5, 0.15);
}

// A recording whose last frames were dropped by a busy encoder ends when the recording did: its
// last picture stays on until then.
TEST_F(Mp4WriterTest, TheLastFrameIsHeldUntilTheRecordingsEnd) {
    auto writer = Open();
    ASSERT_TRUE(writer);
    std::string error;
    for (int64_t index = 0; index < 10; ++index) ASSERT_TRUE(writer->WriteFrame(Frame(settings, 10), index, error)) << error;
    // The index is that of the last slot to fill. Frames 0 to 9 exist, so 20 copies are added for
    // slots 10 to 29, making 30 frames or one second.
    ASSERT_TRUE(writer->HoldLastFrameUntil(29, error)) << error;
    ASSERT_TRUE(writer->HoldLastFrameUntil(20, error)) << error << ": an earlier end adds nothing";
    EXPECT_EQ(writer->FramesWritten(), 30);
    ASSERT_TRUE(writer->Finish(error)) << error;
    const Engine::VideoFacts facts = Probe(path);
    EXPECT_EQ(facts.frames, 30);
    EXPECT_NEAR(facts.durationSeconds, 1.0, 0.1);
}

TEST_F(Mp4WriterTest, FramesThatDoNotFitAreRefusedWithTheReason) {
    auto writer = Open();
    ASSERT_TRUE(writer);
    std::string error;
    // Makes 3 the last index written, which the first case below then repeats.
    ASSERT_TRUE(writer->WriteFrame(Frame(settings, 1), 3, error)) << error;
    struct Case {
        Image frame;
        int64_t index;
        std::string why;
    };
    // Each case has one thing wrong. The two misfits use index 4, which would be accepted, so the
    // refusal can come only from the frame's size or pixel format.
    const Case cases[] = {
        {Frame(settings, 1), 3, "frame 3 does not come after frame 3"},
        {Image(16, 16, Engine::PixelFormat::RGBA32), 4, "a 16 x 16 RGBA32 frame does not fit a 1024 x 1024 RGBA32 video"},
        {Image(1024, 1024, Engine::PixelFormat::RGB24), 4, "a 1024 x 1024 RGB24 frame does not fit a 1024 x 1024 RGBA32 video"},
    };
    for (const Case& c : cases) {
        // Emptied so that the message of the previous case can't pass for this one's.
        error.clear();
        EXPECT_FALSE(writer->WriteFrame(c.frame, c.index, error));
        EXPECT_EQ(error, c.why);
    }
}

TEST_F(Mp4WriterTest, SettingsOrAFolderThatCanNotBeWrittenGiveNoWriter) {
    std::string error;
    // One odd side is enough to be refused; the height stays even.
    settings.width = 1023;
    EXPECT_FALSE(Mp4Writer::Open(path, settings, error));
    EXPECT_EQ(error, "a 1023 x 1024 video needs even sides");
    // Even again, so that the missing folder is the only reason left to fail.
    settings.width = 1024;
    EXPECT_FALSE(Mp4Writer::Open(temp.Path() / "missing" / "clip.mp4", settings, error));
    EXPECT_NE(error.find("can't open"), std::string::npos) << error;
    // Opening a writer doesn't create the folder; that is left to the caller.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "missing"));
}

}  // namespace
