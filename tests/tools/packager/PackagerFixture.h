/*
 * Runs whole preparations and packings against real files, advancing the frame loop by hand until
 * each task ends. A test draws a Picture, stores it under Content with WriteSource, calls Prepare,
 * and may then call Pack, whose result lands under Packaged. The packager keeps its prepared state
 * between the calls, so Pack acts on the latest Prepare, and tests read segments and key texels
 * straight from the packager. Options must be changed before Prepare to affect it.
 */
#pragma once
// A packager on a stepped loop with its data folder in a fresh temporary folder, and small
// source pictures drawn in the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/image/Image.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Resources.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"
#include "tools/packager/ColoringContentPackager.h"
#include "tools/packager/LocalSourceFiles.h"

namespace PackagerTests {

using Engine::Color32;
// The packager treats black as outline; the other three colours are ordinary fills that end up in
// the palette.
inline constexpr Color32 Black{0, 0, 0, 255};
inline constexpr Color32 Red{200, 30, 30, 255};
inline constexpr Color32 Green{30, 200, 30, 255};
inline constexpr Color32 Blue{30, 30, 200, 255};

// A source picture; row 0 is the bottom row.
struct Picture {
    Picture(int width, int height, Color32 fill = Red) : image(width, height, Engine::PixelFormat::RGBA32) {
        image.Fill(fill);
    }
    // Covers x to x + width - 1 and y to y + height - 1 without clipping, so the rectangle must
    // fit the image. A width or height of zero paints nothing, and later calls paint over earlier
    // ones.
    Picture& Rect(int x, int y, int width, int height, Color32 color) {
        for (int j = y; j < y + height; ++j)
            for (int i = x; i < x + width; ++i) image.SetPixel32(i, j, color);
        return *this;
    }
    // Four strips one texel wide, overlapping at the corners. A 12 x 12 picture keeps a 10 x 10
    // interior.
    Picture& Frame(Color32 color = Black) {
        Rect(0, 0, image.Width(), 1, color).Rect(0, image.Height() - 1, image.Width(), 1, color);
        return Rect(0, 0, 1, image.Height(), color).Rect(image.Width() - 1, 0, 1, image.Height(), color);
    }
    Engine::Image image;
};

class PackagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
        Engine::PersistentFolder::Set(data.Path());
        // The component belongs to the object created in the loop; this pointer does not own it.
        packager = &frames.Create("Packager").AddComponent<Tintora::Tools::Packager::ColoringContentPackager>();
        packager->SetFilesLoader(&files);
        packager->Init();
    }

    std::filesystem::path SourceFolder(const std::string& address) const { return data / "Content" / address; }
    std::filesystem::path PackageFolder(const std::string& address) const { return data / "Packaged" / address; }

    // Returns void because gtest's ASSERT macros need that. A failed one leaves this helper, not
    // the calling test.
    void WriteSourceBytes(const std::string& address, const std::string& name, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(Engine::Files::CreateDirectories(SourceFolder(address)).ok);
        ASSERT_TRUE(Engine::Files::WriteBytesAtomic(SourceFolder(address) / name, bytes).ok);
    }
    void WriteSource(const std::string& address, const Picture& picture, const std::string& name = "segments.png") {
        const Engine::ImageEncodeResult png = Engine::EncodePng(picture.image);
        ASSERT_TRUE(png.ok);
        WriteSourceBytes(address, name, png.bytes);
    }

    // Runs a preparation to its end; its reports land in `progress` and `errors`.
    bool Prepare(const std::string& address) {
        progress.clear();
        errors.clear();
        errorColor.reset();
        Engine::Task<bool> task = packager->PrepareContent(
            address, nullptr, [this](float value) { progress.push_back(value); },
            [this](const std::string& message, std::optional<Color32> color) {
                errors.push_back(message);
                errorColor = color;
            });
        // The frame limit turns a task that never ends into a failed expectation instead of a
        // hang.
        for (int frame = 0; frame < 100000 && !task.IsCompleted(); ++frame) frames.Step();
        EXPECT_TRUE(task.IsSucceeded());
        // False with a succeeded task is an ordinary refusal, which tests check through `errors`;
        // a task that did not succeed fails the test by itself.
        return task.IsSucceeded() && task.Result();
    }
    Engine::OperationResult Pack() {
        Engine::Task<Engine::OperationResult> task = packager->PackPreparedContent();
        for (int frame = 0; frame < 1000 && !task.IsCompleted(); ++frame) frames.Step();
        EXPECT_TRUE(task.IsSucceeded());
        // The result is read after success alone; otherwise a failure value stands in, so callers
        // can still test `ok`.
        return task.IsSucceeded() ? task.Result() : Engine::OperationResult::Failure("the packing task failed");
    }
    // Keeps tiny regions as segments of their own, neither joined to a neighbour nor turned into
    // outline. Tests with pictures of a few texels need it.
    void KeepSmallSegments() {
        packager->Options().jointSmallSegments = false;
        packager->Options().unjointedSmallMakeOutline = false;
    }
    // The baked key texture's texel.
    Color32 Key(int x, int y) const { return packager->SegmentsTexture()->Pixels().GetPixel32(x, y); }

    // Members are destroyed in reverse order, so the temporary folder outlives the loop and the
    // packager in it.
    TestSupport::TempDir data;
    TestSupport::SteppedLoop frames;
    Tintora::Tools::Packager::LocalSourceFiles files;
    Tintora::Tools::Packager::ColoringContentPackager* packager = nullptr;
    std::vector<float> progress;
    std::vector<std::string> errors;
    // Empty when the latest report named no colour, or when there was no report.
    std::optional<Color32> errorColor;
};

}  // namespace PackagerTests
