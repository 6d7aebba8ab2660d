// The colouring controller on the GL device: showing a picture, fills and bakes, saving and
// restoring progress, the material's inputs, rays and the world mapping.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "ColoringFixture.h"
#include "coloring/FillRenderer.h"
#include "coloring/format/ColoringConstants.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/render/Screenshots.h"
#include "support/AllocationCounter.h"

namespace ColoringTests {
namespace {

namespace Names = Tintora::Coloring::ColoringConstants;
using Tintora::Coloring::IColoringGameFieldController;
using Tintora::Coloring::IGameFieldController;

constexpr Color32 Red{200, 30, 30, 255};
constexpr Color32 Black{0, 0, 0, 255};

// 16 x 16: colour 0 has two segments side by side in the bottom half, an outline row at y 8,
// colour 1 has one segment above it whose first row is a soft ring.
KeyPicture SquareKey() {
    KeyPicture key(16, 16);
    key.Fill(0, 0, 8, 8, {1, 0, 0}).Fill(8, 0, 8, 8, {1, 1, 0});
    key.Fill(0, 8, 16, 1, {0, 0, 255}).Fill(0, 9, 16, 7, {2, 0, 0}).Fill(0, 9, 16, 1, {2, 0, 102});
    key.Palette({Red, Black});
    return key;
}

Engine::Color ColorOf(Color32 color) { return Engine::Color::FromColor32(color); }

bool SameRgb(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Every texel of the segment keyed (r, g) has `inside`, every other texel `outside` (RGB).
int CountMismatches(const Image& progress, const KeyPicture& key, std::vector<std::pair<Color32, Color32>> colored) {
    int wrong = 0;
    for (int y = 0; y < progress.Height(); ++y) {
        for (int x = 0; x < progress.Width(); ++x) {
            Color32 expected{0, 0, 0, 255};
            const Color32 texel = key.Key(x, y);
            for (const auto& [segment, color] : colored) {
                if (texel.r == segment.r && texel.g == segment.g) {
                    expected = SameRgb(color, Black) ? Color32{1, 1, 1, 255} : color;
                }
            }
            if (!SameRgb(progress.GetPixel32(x, y), expected)) ++wrong;
        }
    }
    return wrong;
}

const FileProperties ProgressTextureFile{"progress.png", FileProperties::FileFormat::Texture,
                                         FileProperties::DownloadPriority::Critical, true};

class Controller : public ColoringTest {
protected:
    void SetUp() override {
        ColoringTest::SetUp();
        if (IsSkipped()) return;
        MakeController(16);
    }
    const PatternMetaData& Meta() const { return controller->CurrentPattern()->MetaData(); }
    const SegmentModel& Segment(int flat) const { return *Meta().SegmentsFlatList()[static_cast<size_t>(flat)]; }
    void Fill(int flat, float seconds, Engine::Vector2 start = {0.5f, 0.5f}) {
        const Color32 color = Meta().GetColorByIndex(Segment(flat).ColorIndex());
        controller->ColorSegment(start, seconds, ColorOf(color), Segment(flat), true);
    }
    const Engine::Material& Material() const { return *controller->Renderer().GetMaterial(); }
    // A new controller in place of the one there, and the picture as a later opening finds it: the
    // key with the two progress files an earlier save wrote. The caller opens it.
    std::shared_ptr<Pattern> RemakeWithSavedProgress(const FileBytes& progressMeta,
                                                     std::shared_ptr<Engine::Texture2D> progress) {
        Engine::DestroyImmediate(controller->GameObject());
        Engine::DestroyImmediate(quad->GameObject());
        MakeController(16);
        auto picture = key.MakePicture();
        picture->AddBinaryToContent(progressMeta, ProgressMetaFile);
        picture->AddTextureToContent(std::move(progress), ProgressTextureFile);
        return picture;
    }

    KeyPicture key = SquareKey();
};

TEST_F(Controller, ShowsThePictureOnceItsOpeningIsPreparedWithABakeThatChangesNothing) {
    int loaded = 0;
    controller->SetOnGameFieldLoadAction([&] { ++loaded; });
    EXPECT_EQ(Tintora::Core::ServiceLocator::Get<ColoringController>(), controller);
    EXPECT_EQ(Tintora::Core::ServiceLocator::Get<IColoringGameFieldController>(), controller);
    EXPECT_EQ(Tintora::Core::ServiceLocator::Get<IGameFieldController>(), controller);
    EXPECT_FALSE(quad->GameObject().ActiveSelf());
    EXPECT_EQ(quad->GetMaterial(), controller->Renderer().GetMaterial());

    ASSERT_TRUE(controller->Init(key.MakePicture()));
    const auto& progress = controller->Renderer().CurrentProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->Name(), "progressRenderTexture");
    EXPECT_EQ(progress->Filter(), Engine::TextureFilter::Point);
    EXPECT_EQ(progress->Wrap(), Engine::TextureWrap::Clamp);
    EXPECT_EQ(Material().GetTexture(Names::ProgressTex), progress);
    EXPECT_EQ(Material().GetTexture(Names::SegmentsTex), controller->CurrentPattern()->TextureSegments());
    EXPECT_EQ(Material().GetInt(Names::ProgressMode), 0);
    EXPECT_EQ(Material().GetInt(Names::DetailsTexEnabled), 0);

    // Never before the delay, whatever is ready.
    frames.Step(ColoringController::ShowDelayFrames - 1);
    EXPECT_FALSE(quad->GameObject().ActiveSelf());
    EXPECT_EQ(loaded, 0);
    ASSERT_TRUE(frames.StepUntil([&] { return controller->IsShown(); }));
    EXPECT_TRUE(controller->Renderer().HasSegmentBounds());
    EXPECT_TRUE(controller->Renderer().AreProgressTexturesPrepared());
    EXPECT_TRUE(quad->GameObject().ActiveSelf());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Material().GetTexture(Names::ProgressTex), progress);
    EXPECT_EQ(CountMismatches(Read(progress), key, {}), 0);
    EXPECT_EQ(controller->Renderer().BakeTile(), nullptr) << "the show bake committed nothing";
    const float shownAt = static_cast<float>(frames.loop.FrameTime().GameTime());
    EXPECT_FLOAT_EQ(Material().GetFloat(Names::TimeCurrent), shownAt) << "the show hands the clock over";
    frames.Step(5);
    EXPECT_FLOAT_EQ(Material().GetFloat(Names::TimeCurrent), shownAt) << "and it stays while nothing grows";
    EXPECT_EQ(loaded, 1);
    // The readback target of the saves, blank, one run a row.
    ASSERT_NE(controller->SavedProgressTexture(), nullptr);
    EXPECT_EQ(controller->SavedProgressTexture()->Name(), "progressSavedTexture");
    EXPECT_EQ(controller->SavedProgressTexture()->Format(), Engine::PixelFormat::RGB24);
    EXPECT_EQ(controller->SavedProgressTexture()->Width(), 16);
    EXPECT_EQ(controller->SavedProgressTexture()->Filter(), Engine::TextureFilter::Point);
    EXPECT_TRUE(controller->SavedProgressTexture()->Pixels().IsEmpty());
    EXPECT_EQ(controller->SavedProgressTexture()->Runs(), Engine::RunImage(16, 16, Engine::PixelFormat::RGB24));
}

// The key is read on the CPU through its segment key map only: a key that comes with its map (as
// the content loader brings it) keeps no CPU copy once the GPU holds it; one that comes with its
// pixels only has its map made by the opening. Either way the map answers as the pixels do and a
// fill is saved over exactly its segment.
TEST_F(Controller, TheOpeningReadsTheKeyThroughItsSegmentKeyMapHoweverTheKeyCame) {
    using KeyCopy = KeyPicture::KeyCopy;
    for (const KeyCopy copy : {KeyCopy::Map, KeyCopy::Pixels}) {
        SCOPED_TRACE(copy == KeyCopy::Map ? "a key with its map" : "a key with its pixels");
        Engine::DestroyImmediate(controller->GameObject());
        Engine::DestroyImmediate(quad->GameObject());
        MakeController(16);
        const auto picture = key.MakePicture("key_picture", copy);
        EXPECT_EQ(picture->SegmentKeys() != nullptr, copy == KeyCopy::Map);
        Open(picture);
        const auto keys = picture->SegmentKeys();
        ASSERT_NE(keys, nullptr);
        for (int y = 0; y < key.Height(); ++y) {
            for (int x = 0; x < key.Width(); ++x) {
                const Color32 texel = key.Key(x, y);
                EXPECT_EQ(keys->KeyAt(x, y), (Color32{texel.r, texel.g, 0, 0})) << x << ", " << y;
            }
        }
        const auto& keyTexture = picture->TextureSegments();
        EXPECT_EQ(keyTexture->IsReadable(), copy == KeyCopy::Pixels);
        if (copy == KeyCopy::Map) {
            EXPECT_TRUE(keyTexture->Pixels().IsEmpty()) << "the GPU holds the key's pixels";
        }
        Fill(1, 0.0f);
        controller->SaveCurrentProgress();
        EXPECT_EQ(CountMismatches(CpuPixels(*picture->TextureSavedProgress()), key, {{{1, 1, 0}, Red}}), 0);
    }
}

// A save right after Init writes the progress, and a controller that goes during its opening
// leaves nothing behind.
TEST_F(Controller, ASaveRightAfterInitWritesTheProgressAndAClosedOpeningCleansUp) {
    auto picture = key.MakePicture();
    ASSERT_TRUE(controller->Init(picture));
    controller->ColorSegmentsAtOnce(std::vector<const SegmentModel*>{&Segment(0)});
    controller->SaveCurrentProgress();
    ASSERT_NE(controller->SavedProgressTexture(), nullptr);
    ASSERT_NE(picture->TextureSavedProgress(), nullptr);
    EXPECT_EQ(CountMismatches(CpuPixels(*picture->TextureSavedProgress()), key, {{{1, 0, 0}, Red}}), 0);
    frames.Step(ColoringController::ShowDelayFrames + 2);
    EXPECT_EQ(controller->SavedProgressTexture(), picture->TextureSavedProgress()) << "kept from save to save";

    MakeController(16);
    ASSERT_TRUE(controller->Init(key.MakePicture()));
    Engine::DestroyImmediate(controller->GameObject());
    frames.Step(3);
}

TEST_F(Controller, AFillSetsTheMaterialRecordsTheSegmentAndBakesWhenItsTimeIsUp) {
    Open(key.MakePicture());
    std::vector<const SegmentModel*> colored;
    controller->CurrentPattern()->ProgressMetaData().SegmentColoredEvent().Subscribe(
        [&](const SegmentModel& segment) { colored.push_back(&segment); });
    const double start = frames.loop.FrameTime().GameTime();

    Fill(1, 0.1f, {0.75f, 0.25f});
    EXPECT_EQ(Material().GetColor(Names::CurrentColor), ColorOf(Red));
    EXPECT_EQ(Material().GetInt(Names::CurrentColorRedKey), 1);
    EXPECT_EQ(Material().GetInt(Names::CurrentColorGreenKey), 1);
    const Engine::Vector4 startCoord = Material().GetVector(Names::ColoringStartCoord);
    EXPECT_EQ(startCoord.x, 0.75f);
    EXPECT_EQ(startCoord.y, 0.25f);
    EXPECT_EQ(startCoord.z, 0.0f);
    EXPECT_FLOAT_EQ(Material().GetFloat(Names::TimeColoringStart), static_cast<float>(start));
    EXPECT_FLOAT_EQ(Material().GetFloat(Names::TimeColoringLenght), 0.1f);
    EXPECT_FLOAT_EQ(controller->GetLevelSessionProgress(), 0.1f);
    EXPECT_THAT(colored, ::testing::ElementsAre(&Segment(1)));
    EXPECT_TRUE(controller->IsBakePending());
    EXPECT_EQ(CountMismatches(CurrentProgress(), key, {}), 0) << "not baked before its time";

    frames.Step(4);
    EXPECT_TRUE(controller->IsBakePending());
    frames.Step(2);
    EXPECT_FALSE(controller->IsBakePending());
    EXPECT_EQ(CountMismatches(CurrentProgress(), key, {{{1, 1, 0}, Red}}), 0);
    const auto& tile = controller->Renderer().BakeTile();
    ASSERT_NE(tile, nullptr) << "the bake drew through the bake tile";
    EXPECT_EQ(tile->Width(), std::min(Tintora::Coloring::FillRenderer::BakeTileSide,
                                      controller->Renderer().CurrentProgress()->Width()));
    EXPECT_EQ(tile->Filter(), Engine::TextureFilter::Point);
}

struct ClockCase {
    const char* name;
    bool recorded;
    // Game seconds after its start during which the fill's front may still change the picture.
    double growingFor;
};

class ControllerClock : public Controller, public ::testing::WithParamInterface<ClockCase> {};

// The shader reads the clock only for the growing front of the current fill. A recorded fill is
// committed by its bake when its time is up; one that is not recorded stays set until the front
// has passed the far corner of the square key, a diagonal (sqrt 2 widths) away. Afterwards the
// material stays as it is, frame after frame.
TEST_P(ControllerClock, FollowsTheGameTimeOnlyWhileAFillsFrontGrows) {
    const ClockCase& c = GetParam();
    constexpr float FillSeconds = 0.1f;
    Open(key.MakePicture());
    const double start = frames.loop.FrameTime().GameTime();
    controller->ColorSegment({0.0f, 0.0f}, FillSeconds, ColorOf(Red), Segment(1), c.recorded);
    double lastFollowed = start;
    for (int frame = 0; frame < 30; ++frame) {
        frames.Step();
        const double now = frames.loop.FrameTime().GameTime();
        const float clock = Material().GetFloat(Names::TimeCurrent);
        if (clock == static_cast<float>(now)) lastFollowed = now;
        if (now - start <= c.growingFor) {
            EXPECT_FLOAT_EQ(clock, static_cast<float>(now)) << "frame " << frame;
        }
    }
    EXPECT_GE(lastFollowed - start, c.growingFor - Frame);
    EXPECT_LT(lastFollowed - start, c.growingFor + 2 * Frame) << "then it stands still";
    EXPECT_FALSE(controller->Renderer().FillGrowing());
}

INSTANTIATE_TEST_SUITE_P(Fills, ControllerClock,
                         ::testing::Values(ClockCase{"Recorded", true, 0.1}, ClockCase{"NotRecorded", false, 0.1 * std::sqrt(2.0)}),
                         [](const auto& info) { return info.param.name; });

// The segment boxes of bounded bakes come from the key of the picture shown: the same controller
// opened on another picture, whose segment (1, 0) covers the whole bottom half instead of its left
// quarter, fills all of it.
TEST_F(Controller, AControllerOpenedOnAnotherPictureBakesWithinThatPicturesSegments) {
    Open(key.MakePicture());
    Fill(0, 0.0f);
    KeyPicture other(16, 16);
    other.Fill(0, 0, 16, 8, {1, 0, 0}).Fill(0, 8, 16, 8, {2, 0, 0}).Palette({Red, Black});
    Open(other.MakePicture("other_picture"));
    Fill(0, 0.0f);
    EXPECT_EQ(CountMismatches(CurrentProgress(), other, {{{1, 0, 0}, Red}}), 0);
}

TEST_F(Controller, AFillStartedDuringAnotherCommitsTheFirstAtOnce) {
    Open(key.MakePicture());
    Fill(0, 30.0f);
    Fill(2, 0.1f);
    EXPECT_EQ(CountMismatches(CurrentProgress(), key, {{{1, 0, 0}, Red}}), 0);
    frames.Step(6);
    EXPECT_FALSE(controller->IsBakePending());
    EXPECT_EQ(CountMismatches(CurrentProgress(), key, {{{1, 0, 0}, Red}, {{2, 0, 0}, Black}}), 0);
}

TEST_F(Controller, SavingThenRestoringGivesTheSamePixels) {
    Engine::ScopedCurrentClock clockScope{frames.clock};
    Open(key.MakePicture());
    Fill(0, 0.0f);
    Fill(2, 5.0f);
    controller->SaveCurrentProgress();
    const auto picture = controller->CurrentPattern();
    ASSERT_TRUE(picture->ContainsFile("progressmeta"));
    ASSERT_TRUE(picture->ContainsFile("progress.png"));
    for (const FileProperties& file : picture->Manifest()->FilesList()) {
        if (file.FileName == "progressmeta" || file.FileName == "progress.png") {
            EXPECT_TRUE(file.ProgressFile) << file.FileName;
            EXPECT_EQ(file.Priority, FileProperties::DownloadPriority::Critical);
        }
    }
    EXPECT_EQ(picture->TextureSavedProgress(), controller->SavedProgressTexture()) << "the same texture from save to save";
    const Image saved = CurrentProgress();
    EXPECT_EQ(CountMismatches(saved, key, {{{1, 0, 0}, Red}, {{2, 0, 0}, Black}}), 0);
    const std::vector<uint8_t> png = picture->TextureSavedProgress()->EncodeToPNG();
    const FileBytes progressMeta = *picture->GetBinary("progressmeta");

    auto reopened = RemakeWithSavedProgress(progressMeta, Engine::Texture2D::FromImageBytes(png, "progress.png"));
    Open(reopened);
    const Image restored = CurrentProgress();
    int different = 0;
    for (int y = 0; y < saved.Height(); ++y) {
        for (int x = 0; x < saved.Width(); ++x) different += SameRgb(saved.GetPixel32(x, y), restored.GetPixel32(x, y)) ? 0 : 1;
    }
    EXPECT_EQ(different, 0);
    EXPECT_EQ(reopened->ProgressMetaData().SegmentsColoredHistory(), (std::vector<int32_t>{0, 2}));
}

// The saves' copy of the progress is kept as runs, and what a save writes is the very
// "progress.png" the pixels read back whole would make, byte for byte, save after save.
TEST_F(Controller, TheProgressKeptAsRunsWritesTheSameFileAsItsPixelsWould) {
    Open(key.MakePicture());
    for (const int flat : {0, 2, 1}) {
        Fill(flat, 0.0f);
        controller->SaveCurrentProgress();
        const auto& saved = controller->SavedProgressTexture();
        ASSERT_NE(saved, nullptr);
        EXPECT_TRUE(saved->Pixels().IsEmpty());
        EXPECT_EQ(saved->EncodeToPNG(), Engine::EncodePng(CurrentProgress().ConvertedTo(Engine::PixelFormat::RGB24)).bytes)
            << "after segment " << flat;
    }
}

// Each save reads back only what changed since the one before, into the texture that holds the
// progress as last read; what it writes is the whole progress all the same, also after a
// restore from that texture.
TEST_F(Controller, ASaveReadsBackOnlyWhatChangedSinceTheLastAndWritesTheWholeProgress) {
    auto picture = key.MakePicture();
    Open(picture);
    Fill(0, 0.0f);
    controller->SaveCurrentProgress();
    const auto saved = controller->SavedProgressTexture();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(CountMismatches(CpuPixels(*saved), key, {{{1, 0, 0}, Red}}), 0);

    // A texel of the segment that stays blank is marked: a read of the whole texture would clear it.
    std::vector<Color32> marked = saved->GetPixels32();
    marked[3 * 16 + 12] = {9, 9, 9, 255};
    ASSERT_TRUE(saved->SetPixels32(marked));
    Fill(2, 0.0f);
    controller->SaveCurrentProgress();
    EXPECT_EQ(saved->GetPixel(12, 3).ToColor32(), (Color32{9, 9, 9, 255})) << "read again far from the fill";
    EXPECT_EQ(CountMismatches(CpuPixels(*saved), key, {{{1, 0, 0}, Red}, {{2, 0, 0}, Black}}), 1) << "only the mark differs";

    // Reopened from that texture (mark cleared), the next save adds the new fill to what was restored.
    marked = saved->GetPixels32();
    marked[3 * 16 + 12] = {0, 0, 0, 255};
    ASSERT_TRUE(saved->SetPixels32(marked));
    saved->Apply(false);
    const FileBytes progressMeta = *picture->GetBinary("progressmeta");
    Open(RemakeWithSavedProgress(progressMeta, saved));
    ASSERT_EQ(controller->SavedProgressTexture(), saved);
    Fill(1, 0.0f);
    controller->SaveCurrentProgress();
    EXPECT_EQ(CountMismatches(CpuPixels(*saved), key, {{{1, 0, 0}, Red}, {{1, 1, 0}, Red}, {{2, 0, 0}, Black}}), 0);
}

// Hidden for good once a save read everything (the completion popup's replay takes over), the
// picture gives its progress textures to the next controller of that side, which starts blank on
// them; a save after still writes the whole progress. Hidden with a change unread, it keeps them.
TEST_F(Controller, AHiddenPictureWhoseProgressWasSavedGivesItsProgressTexturesToTheNext) {
    Open(key.MakePicture());
    Fill(0, 0.0f);
    controller->OnPictureHidden();
    ASSERT_TRUE(controller->Renderer().HoldsProgressTextures()) << "the fill is not read yet";
    controller->SaveCurrentProgress();
    // Not held here: a texture someone else holds too is not given back.
    const Engine::RenderTexture* const progress = controller->Renderer().CurrentProgress().get();
    controller->OnPictureHidden();
    EXPECT_FALSE(controller->Renderer().HoldsProgressTextures());

    {
        Engine::LogCapture log;
        controller->SaveCurrentProgress();
        EXPECT_FALSE(log.ContainsSubstring("could not be read back"));
    }
    EXPECT_EQ(CountMismatches(CpuPixels(*controller->SavedProgressTexture()), key, {{{1, 0, 0}, Red}}), 0);

    Engine::MeshRenderer& otherQuad = MakeQuad(16);
    ColoringFieldSetup setup;
    setup.coloringObject = &otherQuad;
    auto& next = frames.Create("Next").AddComponent<ColoringController>(std::move(setup));
    ASSERT_TRUE(next.Init(key.MakePicture("another")));
    const auto& taken = next.Renderer();
    EXPECT_EQ(taken.CurrentProgress().get(), progress);
    ASSERT_TRUE(frames.StepUntil([&next] { return next.IsShown(); }));
    EXPECT_EQ(CountMismatches(Read(taken.CurrentProgress()), key, {}), 0) << "blank again";
}

// A controller that starts blank (a replay) is never saved and keeps no readback texture.
TEST_F(Controller, AControllerThatStartsBlankKeepsNoSavedProgressTexture) {
    class BlankController final : public ColoringController {
    public:
        using ColoringController::ColoringController;

    protected:
        bool RestoresSavedProgress() const override { return false; }
    };
    quad = &MakeQuad(16);
    ColoringFieldSetup setup;
    setup.coloringObject = quad;
    controller = &frames.Create("Replay").AddComponent<BlankController>(std::move(setup));
    Open(key.MakePicture());
    frames.Step(5);
    EXPECT_EQ(controller->SavedProgressTexture(), nullptr);
    EXPECT_EQ(CountMismatches(CurrentProgress(), key, {}), 0);
}

TEST_F(Controller, AProgressImageOfTheWrongSizeIsDiscardedAndTheProgressRebuiltFromItsMeta) {
    Engine::LogCapture logs;
    auto picture = key.MakePicture();
    picture->AddBinaryToContent(Bytes(R"({"_segmentsColored":[{"SegmentsID":[1]},{"SegmentsID":[0]}],"_segmentsColoredHistory":[1,2]})"),
                                ProgressMetaFile);
    auto wrong = std::make_shared<Engine::Texture2D>(8, 8, Engine::PixelFormat::RGB24, false, "progress.png");
    picture->AddTextureToContent(wrong, {"progress.png", FileProperties::FileFormat::Texture,
                                         FileProperties::DownloadPriority::Critical, true});
    Open(picture);
    EXPECT_TRUE(logs.ContainsSubstring(
        "ColoringController : Init : \"progress.png\" of key_picture is 8 x 8, not 16 x 16: discarded, the progress is "
        "rebuilt from \"progressmeta\""));
    EXPECT_EQ(CountMismatches(CurrentProgress(), key, {{{1, 1, 0}, Red}, {{2, 0, 0}, Black}}), 0);
    EXPECT_NE(controller->SavedProgressTexture(), wrong);
    controller->SaveCurrentProgress();
    EXPECT_EQ(picture->TextureSavedProgress()->Width(), 16) << "never written into the wrong-size texture";
}

// A saved picture painted with the segments keyed here, in these colours, as the fill shader
// stores them.
std::shared_ptr<Engine::Texture2D> SavedPicture(const KeyPicture& key, std::vector<std::pair<Color32, Color32>> painted) {
    Image image(key.Width(), key.Width(), Engine::PixelFormat::RGB24);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Color32 texel = key.Key(x, y);
            for (const auto& [segment, color] : painted) {
                if (texel.r == segment.r && texel.g == segment.g) {
                    image.SetPixel32(x, y, SameRgb(color, Black) ? Color32{1, 1, 1, 255} : color);
                }
            }
        }
    }
    return Engine::Texture2D::FromImageBytes(Engine::EncodePng(image).bytes, "progress.png");
}

// The controller's warnings about the picture it opened.
std::vector<std::string> InitWarnings(const Engine::LogCapture& logs) {
    std::vector<std::string> warnings;
    for (const std::string& line : logs.Messages(Engine::LogLevel::Warning)) {
        if (line.starts_with("ColoringController : Init")) warnings.push_back(line);
    }
    return warnings;
}

// The two progress files are one progress: opened with a pair that disagrees (a save broken off
// between its two files, a list lost or unreadable, a picture lost), the controller shows and
// lists the union of both, and counts the mending as a change so that the saver writes it. A
// pair that agrees is shown as saved and changes nothing.
TEST_F(Controller, APairOfProgressFilesThatDisagreeIsMadeOneAgain) {
    const std::string listsAll = R"({"_segmentsColored":[{"SegmentsID":[0,1]},{"SegmentsID":[0]}],"_segmentsColoredHistory":[0,1,2]})";
    const std::string listsFirst = R"({"_segmentsColored":[{"SegmentsID":[0]},{"SegmentsID":[]}],"_segmentsColoredHistory":[0]})";
    struct Case {
        const char* name;
        std::string progressMeta;  // empty: none
        std::vector<std::pair<Color32, Color32>> savedPaint;
        bool hasSavedPicture;
        std::vector<int32_t> history;
        const char* logged;  // a substring of the warning; empty: none
    };
    const Case cases[] = {
        {"a pair that agrees", listsFirst, {{{1, 0, 0}, Red}}, true, {0}, ""},
        {"the list written, the picture not", listsAll, {{{1, 0, 0}, Red}}, true, {0, 1, 2},
         "\"progress.png\" of key_picture does not show what \"progressmeta\" holds (2 coloured segments missing, 0 "
         "segments painted in part or in another colour, 0 painted texels over no segment): drawn again from "
         "\"progressmeta\""},
        {"the list behind the picture", listsFirst, {{{1, 0, 0}, Red}, {{2, 0, 0}, Black}}, true, {0, 2},
         "\"progressmeta\" of key_picture lacked 1 segments that \"progress.png\" shows coloured: they are coloured again"},
        {"no list", "", {{{1, 1, 0}, Red}, {{2, 0, 0}, Black}}, true, {1, 2}, "lacked 2 segments"},
        {"a list that is not JSON", "{\"_segmentsColored\":[", {{{1, 1, 0}, Red}}, true, {1}, "lacked 1 segments"},
        {"no picture", listsAll, {}, false, {0, 1, 2}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture logs;
        Engine::DestroyImmediate(controller->GameObject());
        Engine::DestroyImmediate(quad->GameObject());
        MakeController(16);
        auto picture = key.MakePicture();
        if (!c.progressMeta.empty()) picture->AddBinaryToContent(Bytes(c.progressMeta), ProgressMetaFile);
        if (c.hasSavedPicture) picture->AddTextureToContent(SavedPicture(key, c.savedPaint), ProgressTextureFile);
        Open(picture);
        EXPECT_EQ(picture->ProgressMetaData().SegmentsColoredHistory(), c.history);
        std::vector<std::pair<Color32, Color32>> shown;
        for (const int32_t flat : c.history) {
            const SegmentModel& segment = Segment(flat);
            shown.push_back({segment.ColorKey(), Meta().GetColorByIndex(segment.ColorIndex())});
        }
        EXPECT_EQ(CountMismatches(CurrentProgress(), key, shown), 0);
        const bool mended = c.name != std::string("a pair that agrees");
        EXPECT_EQ(controller->GetLevelSessionProgress() > 0.0f, mended) << "the saver is to write the mended pair";
        if (*c.logged) {
            EXPECT_TRUE(logs.ContainsSubstring(c.logged));
        }
        if (!mended) {
            EXPECT_EQ(InitWarnings(logs), std::vector<std::string>{});
        }
        // Saved and opened again, the pair agrees.
        controller->SaveCurrentProgress();
        const FileBytes listed = *picture->GetBinary("progressmeta");
        const std::vector<uint8_t> png = picture->TextureSavedProgress()->EncodeToPNG();
        auto reopened = RemakeWithSavedProgress(listed, Engine::Texture2D::FromImageBytes(png, "progress.png"));
        logs.Clear();
        Open(reopened);
        EXPECT_EQ(reopened->ProgressMetaData().SegmentsColoredHistory(), c.history);
        EXPECT_EQ(controller->GetLevelSessionProgress(), 0.0f);
        EXPECT_EQ(InitWarnings(logs), std::vector<std::string>{});
    }
}

TEST_F(Controller, MinutesAddedAtASaveRoundHalvesToEvenAndNeverGoBack) {
    Engine::ScopedCurrentClock clockScope{frames.clock};
    Open(key.MakePicture());
    const auto minutes = [&] { return controller->CurrentPattern()->ProgressMetaData().ColoredMinutes(); };
    controller->SaveCurrentProgress();
    frames.clock.AdvanceSeconds(20);
    controller->SaveCurrentProgress();
    EXPECT_EQ(minutes(), 0);
    frames.clock.AdvanceSeconds(90);
    controller->SaveCurrentProgress();
    EXPECT_EQ(minutes(), 2) << "90 s is 1.5 minutes, rounded to the even minute";
    frames.clock.SetUtcNowTicks(frames.clock.UtcNowTicks() - 3600 * Engine::TicksPerSecond);
    controller->SaveCurrentProgress();
    EXPECT_EQ(minutes(), 2) << "a clock set back adds nothing";
    frames.clock.AdvanceSeconds(150);
    controller->SaveCurrentProgress();
    EXPECT_EQ(minutes(), 4);
    frames.clock.AdvanceSeconds(600);
    controller->ContinueProgressAfterPause();
    controller->SaveCurrentProgress();
    EXPECT_EQ(minutes(), 4) << "time away is not colouring time";
    frames.clock.SetUtcNowTicks(frames.clock.UtcNowTicks() + 100 * 24 * 3600 * Engine::TicksPerSecond);
    frames.clock.AdvanceSeconds(60);
    controller->SaveCurrentProgress();
    EXPECT_EQ(minutes(), 5) << "a clock moved 100 days on while colouring adds only the minute that passed";
}

TEST_F(Controller, SelectingAColourSetsItsKeysAndDetailsArrivingLateSwitchThemOn) {
    Open(key.MakePicture());
    std::vector<int> redKeys;
    controller->OnSetActiveColor().Subscribe([&](int redKey) { redKeys.push_back(redKey); });
    controller->SetActiveColorKey(7);
    const Engine::Color colorKey = Material().GetColor(Names::ActiveColorKey);
    EXPECT_FLOAT_EQ(colorKey.r, 1.0f / 6);
    EXPECT_FLOAT_EQ(colorKey.g, 1.0f / 6);
    EXPECT_EQ(colorKey.b, 0.0f);
    EXPECT_EQ(colorKey.a, 1.0f);
    EXPECT_EQ(Material().GetInt(Names::ActiveColorRedKey), 8);
    EXPECT_EQ(controller->ActiveColorKey(), 8);
    controller->UnSetActiveColor();
    EXPECT_EQ(Material().GetInt(Names::ActiveColorRedKey), -1);
    EXPECT_THAT(redKeys, ::testing::ElementsAre(8, -1));

    auto details = std::make_shared<Engine::Texture2D>(16, 16, Engine::PixelFormat::RGB24, false, "details.jpg");
    controller->CurrentPattern()->AddTextureToContent(
        details, {"details.jpg", FileProperties::FileFormat::TextureJPG, FileProperties::DownloadPriority::Background, false});
    EXPECT_EQ(Material().GetInt(Names::DetailsTexEnabled), 1);
    EXPECT_EQ(Material().GetTexture(Names::DetailsTex), details);
}

TEST_F(Controller, ThePictureShowsProgressTheGrowingFillTheActiveColourAndTheOutlineDarkening) {
    Open(key.MakePicture());
    Fill(0, 0.0f);
    controller->SetActiveColorKey(1);
    // Segment 1 fills from texel (8, 0) over 0.4 s; five frames later the front has gone a
    // quarter of the key width, 4 texels.
    const double length = 0.4;
    Fill(1, static_cast<float>(length), {8.5f / 16, 0.5f / 16});
    const double start = frames.loop.FrameTime().GameTime();
    frames.Step(5);
    const double reach = (frames.loop.FrameTime().GameTime() - start) / length * 16;
    const Image screen = Engine::CaptureScreenImage().ConvertedTo(Engine::PixelFormat::RGBA32);

    int wrong = 0, checked = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const Color32 texel = key.Key(x, y);
            const double distance = std::hypot(x - 8.0, y - 0.0);
            const bool currentFill = texel.r == 1 && texel.g == 1;
            if (currentFill && std::abs(distance - reach) < 0.01) continue;  // on the front itself
            double r = 1, g = 1, b = 1;
            if (texel.r == 1 && texel.g == 0) {
                r = Red.r / 255.0, g = Red.g / 255.0, b = Red.b / 255.0;
            } else if (currentFill && distance <= reach) {
                r = Red.r / 255.0, g = Red.g / 255.0, b = Red.b / 255.0;
            } else if (texel.r == 2) {
                r = g = b = ((x + y) / 4) % 2 == 0 ? 0.78 : 0.9;
            }
            const double darken = 1.0 - texel.b / 255.0;
            const Color32 expected{static_cast<uint8_t>(std::lround(r * darken * 255)),
                                   static_cast<uint8_t>(std::lround(g * darken * 255)),
                                   static_cast<uint8_t>(std::lround(b * darken * 255)), 255};
            const Color32 actual = screen.GetPixel32(24 + x, 24 + y);
            ++checked;
            if ((std::abs(actual.r - expected.r) > 1 || std::abs(actual.g - expected.g) > 1 ||
                 std::abs(actual.b - expected.b) > 1) &&
                wrong++ < 4) {
                ADD_FAILURE() << "texel (" << x << ", " << y << ") shows " << int(actual.r) << "," << int(actual.g) << ","
                              << int(actual.b) << " not " << int(expected.r) << "," << int(expected.g) << ","
                              << int(expected.b);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(checked, 250);
    EXPECT_EQ(screen.GetPixel32(23, 30), (Color32{0, 0, 255, 255})) << "the camera's background beside the picture";
}

// The two large progress textures are allocated and cleared away from the main thread: from Init
// to the show it allocates nothing of their size.
TEST_F(Controller, TheOpeningAllocatesNoProgressTextureOnTheMainThread) {
    if (!TestSupport::ScopedAllocationCounter::IsSupported()) GTEST_SKIP() << "allocation hooks need the sanitizer build";
    if (!window->Device()->HasUploadThread()) GTEST_SKIP() << "the GL context has no upload thread";
    constexpr int Side = 1024;
    KeyPicture large(Side, Side);
    large.Fill(0, 0, Side, Side / 2, {1, 0, 0}).Fill(0, Side / 2, Side, Side / 2, {1, 1, 0}).Palette({Red});
    const auto picture = large.MakePicture();  // its key texture is on the device already
    size_t largest = 0;
    {
        TestSupport::ScopedAllocationCounter allocations;
        ASSERT_TRUE(controller->Init(picture));
        ASSERT_TRUE(frames.StepUntil([&] { return controller->IsShown(); }));
        largest = allocations.LargestBytes();
    }
    EXPECT_LT(largest, static_cast<size_t>(Side) * Side * 4);
    EXPECT_EQ(CountMismatches(CurrentProgress(), large, {}), 0);
}

TEST_F(Controller, AWideKeyGivesSquareProgressAndAQuadHalfAsHighAsWide) {
    KeyPicture wide(2048, 1024);
    wide.Fill(0, 0, 2048, 1024, {1, 0, 0}).Palette({Red});
    ASSERT_TRUE(controller->Init(wide.MakePicture()));
    EXPECT_EQ(controller->Renderer().CurrentProgress()->Width(), 2048);
    EXPECT_EQ(controller->Renderer().CurrentProgress()->Height(), 2048);
    EXPECT_EQ(quad->GameObject().GetTransform().scale.x, 16.0f);
    EXPECT_EQ(quad->GameObject().GetTransform().scale.y, 8.0f);
    EXPECT_EQ(controller->TextureSize().x, 2048.0f);
    EXPECT_EQ(controller->TextureSize().y, 1024.0f);
    EXPECT_FLOAT_EQ(controller->ScalePlane().x, 16.0f / 2048);
    EXPECT_FLOAT_EQ(controller->ScalePlane().y, 8.0f / 1024);
    const Engine::Vector2 corner = controller->TexelToWorldOffset({0, 0});
    EXPECT_FLOAT_EQ(corner.x, -8.0f);
    EXPECT_FLOAT_EQ(corner.y, -4.0f);
}

TEST_F(Controller, ARayGivesTheTextureCoordinatesOfThePictureAndNothingBesideIt) {
    Open(key.MakePicture());
    // The 16-unit quad is centred on the 64-pixel screen: it spans pixels 24 to 40.
    const std::optional<Engine::Vector2> hit = controller->RaycastUV({28.0f, 36.0f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->x, 0.25f, 1e-4);
    EXPECT_NEAR(hit->y, 0.75f, 1e-4);
    EXPECT_FALSE(controller->RaycastUV({2.0f, 2.0f}).has_value());
    EXPECT_EQ(controller->RaycastAndGetUVCoords({2.0f, 2.0f}).x, 0.0f);
}

TEST_F(Controller, ColouringEveryRemainingSegmentAtOnceBakesThemAllAndFinishesThePicture) {
    Open(key.MakePicture());
    int finished = 0;
    controller->CurrentPattern()->ProgressMetaData().AllSegmentsColoredEvent().Subscribe([&] { ++finished; });
    Fill(0, 10.0f);
    std::vector<const SegmentModel*> all(Meta().SegmentsFlatList().begin(), Meta().SegmentsFlatList().end());
    controller->ColorSegmentsAtOnce(all);
    EXPECT_FALSE(controller->IsBakePending());
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(controller->GetProgress(), 1.0f);
    EXPECT_EQ(CountMismatches(CurrentProgress(), key, {{{1, 0, 0}, Red}, {{1, 1, 0}, Red}, {{2, 0, 0}, Black}}), 0);
    EXPECT_EQ(CountMismatches(Read(controller->Renderer().CurrentProgress()), key,
                              {{{1, 0, 0}, Red}, {{1, 1, 0}, Red}, {{2, 0, 0}, Black}}),
              0);
}

TEST_F(Controller, APictureThatCanNotBeShownIsRefusedWithALogAndStaysHidden) {
    Engine::LogCapture logs;
    KeyPicture huge(4097, 1);
    huge.Palette({Red});
    EXPECT_FALSE(controller->Init(huge.MakePicture("huge")));
    EXPECT_TRUE(logs.ContainsSubstring("ColoringController : Init : the picture huge can't be shown: its key texture is 4097 x 1"));
    auto broken = MakePattern(R"({"_colors":[{"r":1,"g":1,"b":1,"a":255}],"_segmentsList":[]})", {}, "broken");
    EXPECT_FALSE(controller->Init(broken));
    EXPECT_TRUE(logs.ContainsSubstring("ColoringController : Init : the picture broken can't be shown: its meta was not read"));
    frames.Step(5);
    EXPECT_FALSE(quad->GameObject().ActiveSelf());
}

}  // namespace
}  // namespace ColoringTests
