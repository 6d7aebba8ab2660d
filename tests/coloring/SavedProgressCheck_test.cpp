// Reading the saved picture of a progress against its list, segment by segment through the key:
// what agrees, what a save broken off between the two files leaves, what a lost list still has
// in the picture, and paint nothing explains.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ColoringFixture.h"
#include "coloring/SavedProgressCheck.h"

namespace ColoringTests {
namespace {

using Tintora::Coloring::CheckSavedProgress;
using Tintora::Coloring::SavedProgressCheck;
using Tintora::Coloring::SegmentKeyMap;
using ::testing::ElementsAreArray;

constexpr Color32 Red{200, 30, 30, 255};
constexpr Color32 Black{0, 0, 0, 255};
constexpr Color32 Blank{0, 0, 0, 255};
// Pure black as the fill shader stores it.
constexpr Color32 StoredBlack{1, 1, 1, 255};

// 8 x 8: an outline row on top; below it colour 0 has segment A (left half) and B (right, upper
// part), colour 1 (black) has segment C (right, lower part). Flat indices: A 0, B 1, C 2.
constexpr Color32 KeyA{1, 0, 0}, KeyB{1, 1, 0}, KeyC{2, 0, 0};

KeyPicture SmallKey() {
    KeyPicture key(8, 8);
    key.Fill(0, 0, 4, 7, KeyA).Fill(4, 3, 4, 4, KeyB).Fill(4, 0, 4, 3, KeyC).Fill(0, 7, 8, 1, {0, 0, 255});
    key.Palette({Red, Black});
    return key;
}

// A saved picture: blank, with the given segments painted in the given colours.
class SavedPicture {
public:
    SavedPicture(const KeyPicture& key, Engine::PixelFormat format = Engine::PixelFormat::RGB24)
        : _key(key), _image(key.Width(), key.Width(), format) {}
    SavedPicture& Paint(Color32 segmentKey, Color32 color, int texels = -1) {
        for (int y = 0; y < _image.Height(); ++y) {
            for (int x = 0; x < _image.Width(); ++x) {
                const Color32 at = _key.Key(x, y);
                if (at.r != segmentKey.r || at.g != segmentKey.g || texels == 0) continue;
                _image.SetPixel32(x, y, color);
                if (texels > 0) --texels;
            }
        }
        return *this;
    }
    SavedPicture& Set(int x, int y, Color32 color) {
        _image.SetPixel32(x, y, color);
        return *this;
    }
    const Image& Pixels() const { return _image; }

private:
    const KeyPicture& _key;
    Image _image;
};

// The picture's progress with these flat indices coloured.
std::shared_ptr<Pattern> Listing(const KeyPicture& key, const std::vector<int>& listed) {
    std::shared_ptr<Pattern> pattern = MakePattern(key.MetaText());
    pattern->Init(false);
    EXPECT_TRUE(pattern->IsInited());
    for (const int flat : listed) {
        pattern->ProgressMetaData().AddColoredSegment(*pattern->MetaData().SegmentsFlatList()[static_cast<size_t>(flat)]);
    }
    return pattern;
}

SavedProgressCheck Check(const KeyPicture& key, const Pattern& pattern, const Image& saved) {
    return CheckSavedProgress(SegmentKeyMap::FromImage(key.Pixels()), saved, pattern.MetaData(), pattern.ProgressMetaData());
}

// paintedNotListed, listedNotPainted, partlyPainted, strayTexels, and whether to redraw.
struct Expected {
    std::vector<int32_t> paintedNotListed;
    size_t listedNotPainted;
    size_t partlyPainted;
    size_t strayTexels;
    bool redraw;
};

TEST(SavedProgressCheck, TellsWhatTheTwoFilesDisagreeOn) {
    const KeyPicture key = SmallKey();
    struct Case {
        const char* name;
        std::vector<int> listed;
        std::function<void(SavedPicture&)> paint;
        Expected expected;
    };
    const Case cases[] = {
        {"a fresh picture", {}, [](SavedPicture&) {}, {{}, 0, 0, 0, false}},
        {"both files of one save, black stored as 1, 1, 1",
         {0, 2},
         [](SavedPicture& saved) { saved.Paint(KeyA, Red).Paint(KeyC, StoredBlack); },
         {{}, 0, 0, 0, false}},
        {"the list written, the picture not (a save broken off between them)",
         {0, 1, 2},
         [](SavedPicture& saved) { saved.Paint(KeyA, Red); },
         {{}, 2, 0, 0, true}},
        {"the list lost, the picture kept",
         {},
         [](SavedPicture& saved) { saved.Paint(KeyA, Red).Paint(KeyC, StoredBlack); },
         {{0, 2}, 0, 0, 0, false}},
        {"the list behind the picture by one segment",
         {0},
         [](SavedPicture& saved) { saved.Paint(KeyA, Red).Paint(KeyB, Red); },
         {{1}, 0, 0, 0, false}},
        {"a listed segment painted in another colour",
         {2},
         [](SavedPicture& saved) { saved.Paint(KeyC, Red); },
         {{}, 1, 0, 0, true}},
        {"black itself is blank, not black paint",
         {2},
         [](SavedPicture& saved) { saved.Paint(KeyC, Blank); },
         {{}, 1, 0, 0, true}},
        {"a segment painted only in part",
         {},
         [](SavedPicture& saved) { saved.Paint(KeyB, Red, 5); },
         {{}, 0, 1, 0, true}},
        {"an unlisted segment in another colour",
         {0},
         [](SavedPicture& saved) { saved.Paint(KeyA, Red).Paint(KeyB, StoredBlack); },
         {{}, 0, 1, 0, true}},
        {"paint on the outline",
         {0},
         [](SavedPicture& saved) { saved.Paint(KeyA, Red).Set(3, 7, Red).Set(6, 7, StoredBlack); },
         {{}, 0, 0, 2, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<Pattern> pattern = Listing(key, c.listed);
        for (const auto format : {Engine::PixelFormat::RGB24, Engine::PixelFormat::RGBA32}) {
            SavedPicture saved(key, format);
            c.paint(saved);
            const SavedProgressCheck check = Check(key, *pattern, saved.Pixels());
            EXPECT_THAT(check.paintedNotListed, ElementsAreArray(c.expected.paintedNotListed));
            EXPECT_EQ(check.listedNotPainted, c.expected.listedNotPainted);
            EXPECT_EQ(check.partlyPainted, c.expected.partlyPainted);
            EXPECT_EQ(check.strayTexels, c.expected.strayTexels);
            EXPECT_EQ(check.PictureNeedsRedraw(), c.expected.redraw);
            const bool agrees = c.expected.paintedNotListed.empty() && !c.expected.redraw;
            EXPECT_EQ(check.Agrees(), agrees);
        }
    }
}

// A key taller than wide is saved square: each saved row holds the key row at its centre, so a
// segment whose rows fall between saved rows is not in the saved picture at all and the list
// alone tells; a segment the saved rows do cover is read through the right key row.
TEST(SavedProgressCheck, ATallKeyIsReadThroughTheKeyRowsTheSavedRowsSample) {
    KeyPicture key(4, 8);
    // Saved row y samples key row 2y + 1: key row 0 is never sampled, rows 1 and 3 are.
    key.Fill(0, 0, 4, 1, KeyA).Fill(0, 1, 4, 7, {0, 0, 255}).Fill(0, 3, 4, 1, KeyB);
    key.Palette({Red});
    const std::shared_ptr<Pattern> pattern = Listing(key, {0});
    Image saved(4, 4, Engine::PixelFormat::RGB24);
    for (int x = 0; x < 4; ++x) saved.SetPixel32(x, 1, Red);  // saved row 1 samples key row 3: B
    const SavedProgressCheck check = Check(key, *pattern, saved);
    EXPECT_EQ(check.listedNotPainted, 0u) << "A has no saved texel";
    EXPECT_THAT(check.paintedNotListed, ElementsAreArray({1}));
    EXPECT_EQ(check.strayTexels, 0u);
}

TEST(SavedProgressCheck, ASavedPictureOfAnotherSizeIsNotRead) {
    const KeyPicture key = SmallKey();
    const std::shared_ptr<Pattern> pattern = Listing(key, {0});
    Image saved(4, 4, Engine::PixelFormat::RGB24);
    saved.Fill(Red);
    EXPECT_TRUE(Check(key, *pattern, saved).Agrees());
}

}  // namespace
}  // namespace ColoringTests
