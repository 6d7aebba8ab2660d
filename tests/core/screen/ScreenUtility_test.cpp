// Screen facts and the rotation policy: the tablet rule, the rotation setup and auto-rotation
// switched off and on, and the size watch on the stepped clock.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/screen/ScreenUtility.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "support/SteppedLoop.h"

using Engine::DeviceProfile;
using Engine::LogCapture;
using Tintora::Core::ScreenUtility;
using ::testing::ElementsAre;

namespace {

class ScreenFacts : public ::testing::Test {
protected:
    // The editor flag is static and outlives the fixture, so a test that set it would otherwise
    // change the tests after it.
    ~ScreenFacts() override { Engine::Log::SetEditorRun(false); }

    Engine::Screen& screen() { return world.loop.Render().GetScreen(); }
    void SetDevice(const char* platform, const char* model, int width, int height, float dpi) {
        // The profile takes the model before the platform, the reverse of this function's
        // parameters.
        screen().SetProfile({model, platform, false, dpi, 0});
        screen().SetSize(width, height);
    }
    ScreenUtility& StartUtility() {
        ScreenUtility& utility = world.Create("ScreenUtility").AddComponent<ScreenUtility>();
        world.Step();
        return utility;
    }

    TestSupport::SteppedLoop world;
    LogCapture log;
};

TEST_F(ScreenFacts, TheTabletRuleByPlatformSizeAndDpi) {
    struct Case {
        const char* what;
        const char* platform;
        const char* model;
        int width, height;
        float dpi;
        bool editorRun, editorAlwaysTablet;
        bool tablet;
    };
    // The diagonal is the pixel diagonal divided by the dpi: 1200 x 1920 has 2264 pixels, which
    // makes 10 inches at 226.4 dpi and 6.4 at 353.8. On iOS the model decides and the size is
    // ignored. In the editor the size doesn't count either: the square-ish row is about 6.4 inches
    // and a tablet, the long one 22 inches and none.
    const Case cases[] = {
        {"6.7 inch Android phone, aspect 2", "Android", "Pixel", 1080, 2400, 392.8f, false, false, false},
        {"10 inch Android tablet, aspect 1", "Android", "Tab", 1200, 1920, 226.4f, false, false, true},
        {"6.4 inch Android, aspect 1", "Android", "Small", 1200, 1920, 353.8f, false, false, false},
        {"9.7 inch desktop", "Linux", "Desktop Tablet", 1536, 2048, 264.0f, false, false, true},
        {"6.8 inch desktop", "Linux", "Desktop", 1200, 1920, 333.0f, false, false, false},
        {"no dpi reported", "Linux", "Desktop", 1536, 2048, 0.0f, false, false, false},
        {"iPad", "iOS", "iPad13,4", 1080, 2400, 460.0f, false, false, true},
        {"iPhone of any size", "iOS", "iPhone14,2", 2048, 2732, 100.0f, false, false, false},
        {"editor, square-ish", "Linux", "Desktop", 1536, 2048, 401.0f, true, false, true},
        {"editor, long", "Linux", "Desktop", 1080, 1920, 100.0f, true, false, false},
        {"editor, always tablet", "Linux", "Desktop", 1080, 1920, 100.0f, true, true, true},
    };
    // One utility serves all rows, so IsTablet has to look at the screen on every call and may not
    // keep an earlier answer.
    ScreenUtility& utility = StartUtility();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetDevice(c.platform, c.model, c.width, c.height, c.dpi);
        Engine::Log::SetEditorRun(c.editorRun);
        utility.EditorAlwaysTablet = c.editorAlwaysTablet;
        EXPECT_EQ(ScreenUtility::IsTablet(), c.tablet);
    }
}

TEST_F(ScreenFacts, DiagonalAndWholeAspectRatio) {
    SetDevice("Android", "Pixel", 1080, 2400, 392.8f);
    // 1080 x 2400 has a diagonal of about 2632 pixels; divided by 392.8 that is 6.7.
    EXPECT_NEAR(ScreenUtility::DeviceDiagonalSizeInInches(), 6.7f, 0.01f);
    // Long side over short side with the fraction dropped: 2400 / 1080 is 2.22 and gives 2.
    EXPECT_EQ(ScreenUtility::DeviceAspectRatio(), 2.0f);
    EXPECT_FALSE(ScreenUtility::IsHorizontal());
    SetDevice("Android", "Tab", 1920, 1200, 226.4f);
    // 1920 / 1200 is 1.6 and gives 1, so the ratio is cut off, not rounded. Lying on its side
    // makes no difference.
    EXPECT_EQ(ScreenUtility::DeviceAspectRatio(), 1.0f);
    EXPECT_TRUE(ScreenUtility::IsHorizontal());
    SetDevice("Android", "Tab", 1920, 0, 226.4f);
    // A side of 0 gives a ratio of 0 instead of a division by zero.
    EXPECT_EQ(ScreenUtility::DeviceAspectRatio(), 0.0f);
}

// Covers what the screen may rotate to after the start, with auto-rotation off, and with it on
// again. Blocks count only for the kind of device they are named for.
TEST_F(ScreenFacts, RotationSetupAndAutoRotationSwitchedOffAndOn) {
    struct Orientations {
        bool portrait, landscape;
        // Lets EXPECT_EQ compare both flags at once.
        bool operator==(const Orientations&) const = default;
    };
    struct Case {
        const char* what;
        bool tablet;  // a 9.7 inch desktop tablet, else a 5.5 inch phone
        bool blockPortraitPhone, blockLandscapePhone, blockPortraitTablet, blockLandscapeTablet;
        bool held_landscape;
        Orientations afterStart, autoRotationOff;
    };
    // Switching auto-rotation off normally forbids both directions, which holds the screen as it
    // is. When it is held in a blocked orientation, the other one stays allowed so that the screen
    // can still turn out of it: a phone in blocked landscape ends with {true, false}.
    const Case cases[] = {
        {"phone, nothing blocked, portrait", false, false, false, false, false, false, {true, true}, {false, false}},
        {"phone, nothing blocked, landscape", false, false, false, false, false, true, {true, true}, {false, false}},
        {"phone held in blocked landscape", false, false, true, false, false, true, {true, false}, {true, false}},
        {"phone held in portrait, landscape blocked", false, false, true, false, false, false, {true, false}, {false, false}},
        {"phone held in blocked portrait", false, true, false, false, false, false, {false, true}, {false, true}},
        {"tablet ignores the phone's blocks", true, true, true, false, false, true, {true, true}, {false, false}},
        {"tablet held in blocked landscape", true, false, false, false, true, true, {true, false}, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int shortSide = c.tablet ? 1536 : 1080;
        const int longSide = c.tablet ? 2048 : 1920;
        // The orientation comes from the size alone: wider than high is landscape. The dpi makes
        // the device a phone or a tablet.
        SetDevice("Linux", "Desktop", c.held_landscape ? longSide : shortSide,
                  c.held_landscape ? shortSide : longSide, c.tablet ? 264.0f : 401.0f);
        // The screen outlives the row, so the flags left by the row before have to be cleared
        // first.
        screen().SetAutorotate(true, true);
        ScreenUtility& utility = world.Create("ScreenUtility").AddComponent<ScreenUtility>();
        // The blocks are set before the frame below, because the utility applies them when it
        // starts.
        utility.BlockPortraitRotatePhone = c.blockPortraitPhone;
        utility.BlockLandscapeRotatePhone = c.blockLandscapePhone;
        utility.BlockPortraitRotateTablet = c.blockPortraitTablet;
        utility.BlockLandscapeRotateTablet = c.blockLandscapeTablet;
        world.Step();
        const auto current = [this] {
            return Orientations{screen().AutorotateToPortrait(), screen().AutorotateToLandscape()};
        };
        EXPECT_EQ(current(), c.afterStart);
        ScreenUtility::SetAllowScreenAutoRotation(false);
        EXPECT_FALSE(ScreenUtility::AllowScreenAutoRotation());
        EXPECT_EQ(current(), c.autoRotationOff);
        ScreenUtility::SetAllowScreenAutoRotation(true);
        // Switching on again must restore the blocks too, not simply allow both directions.
        EXPECT_EQ(current(), c.afterStart);
        // Makes room for the next row's utility, as the static calls work on a single instance.
        // Auto-rotation is back on by now, so the next row starts from the same state.
        Engine::DestroyImmediate(utility.GameObject());
    }
}

TEST_F(ScreenFacts, WithoutAnInstanceTheStaticsLogAndChangeNothing) {
    screen().SetAutorotate(true, true);
    ScreenUtility::SetAllowScreenAutoRotation(false);
    EXPECT_FALSE(ScreenUtility::AllowScreenAutoRotation());
    EXPECT_TRUE(screen().AutorotateToLandscape());
    // 0 means that no subscription was made.
    EXPECT_EQ(ScreenUtility::SubscribeToScreenChangeEvent([] {}), 0u);
    // Logs nothing: the message about the failed subscription is the last one expected below.
    ScreenUtility::UnsubscribeToScreenChangeEvent(1);
    EXPECT_THAT(log.Messages(),
                ElementsAre("ScreenUtility Instance not installed", "ScreenUtility Instance not installed",
                            "ScreenUtility : Can't subscribe to screenSizeChangedEvent because no instance of "
                            "ScreenUtility in Loader"));
}

// Counts size changes, and whether each came before this component's LateUpdate of its frame.
class ChangeCounter : public Engine::Component {
public:
    void Start() override {
        // Needs a started utility, so the test starts that one a frame before this component.
        ScreenUtility::SubscribeToScreenChangeEvent([this] { ++changes; });
    }
    // Copies the count in each frame's LateUpdate. A change raised later in the same frame is
    // missing from the copy until the next frame.
    void LateUpdate() override { changesAtLateUpdate = changes; }
    int changes = 0;
    int changesAtLateUpdate = 0;
};

TEST_F(ScreenFacts, TheSizeWatchRaisesOncePerChangeAtTheEndOfTheFrameThatNoticedIt) {
    SetDevice("Android", "Pixel", 1080, 1920, 420.0f);
    StartUtility();
    auto& counter = world.Create("Counter").AddComponent<ChangeCounter>();
    world.Step();

    screen().SetSize(1920, 1080);
    int frames = 0;
    // Stops in the very frame that raised the change. One step more would copy the new count in
    // LateUpdate and hide the order being checked. The limit of 10 keeps a missing event from
    // looping forever.
    while (counter.changes == 0 && frames < 10) {
        world.Step();
        ++frames;
    }
    EXPECT_LE(frames, 3);  // looked at every 0.05 s
    EXPECT_EQ(counter.changes, 1);
    EXPECT_EQ(counter.changesAtLateUpdate, 0);  // raised after the frame's late updates
    // Several more looks at the same size: each compares with the size seen last, so the change
    // isn't raised again.
    world.Step(20);
    EXPECT_EQ(counter.changes, 1);

    // Game time stopped: nothing is noticed until it runs again.
    screen().SetSize(1080, 1920);
    world.loop.FrameTime().SetTimeScale(0.0);
    world.Step(20);
    EXPECT_EQ(counter.changes, 1);
    world.loop.FrameTime().SetTimeScale(1.0);
    // The change made while time stood still is not lost. Three frames are 0.06 s, enough for one
    // look, which finds the new size.
    world.Step(3);
    EXPECT_EQ(counter.changes, 2);
}

}  // namespace
