/*
 * Plays, stops and records the stickers of a picture's layer, and checks which are visible, what
 * progress is told and where they are drawn. Each test rebuilds three stickers from records
 * through the panel, then drives the animation on the stepped game clock or moves the layer into
 * recording. The animation only switches stickers on and off, and the recording layer draws those
 * that are on, so both work on the same sticker objects.
 */
#include <gtest/gtest.h>

#include "StickersTestSupport.h"
#include "stickers/StickersPatternLayerAnimation.h"
#include "stickers/StickersRecordingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

namespace StickersTests {
namespace {

using Tintora::Coloring::StickersData;
using Tintora::Stickers::StickersPatternLayerAnimation;

class StickersLayerTest : public StickersTest {
protected:
    // Three stickers on the picture, rebuilt from records.
    void ThreeStickers() {
        // The panel has to be enabled first, because LoadStickers on a disabled one completes
        // without rebuilding anything.
        Open();
        const std::vector<StickersData> records{{"star", 0, {186, 186}, {-150, 100, 0}, {1, 1, 1}, {0, 0, 0}},
                                                {"heart", 1, {186, 186}, {0, 0, 0}, {1, 1, 1}, {0, 0, 45}},
                                                {"sun", 2, {186, 186}, {150, -100, 0}, {1.5f, 1.5f, 1}, {0, 0, 0}}};
        Engine::Task<void> loading = panel->LoadStickers(records);
        ASSERT_TRUE(frames.StepUntil([&] { return loading.IsCompleted(); }));
        animation = panel->GameObject().GetComponent<StickersPatternLayerAnimation>();
        animation->SetOnAnimationProcess([this](float progress) { progresses.push_back(progress); });
        // Keeps the game time of the end; a negative value means that no end has been told.
        animation->SetOnAnimationEnd([this] { endedAt = frames.loop.FrameTime().GameTime(); });
    }
    int ShownStickers() const {
        int shown = 0;
        for (const auto& [key, sticker] : layer->Stickers()) shown += sticker->ActiveSelf() ? 1 : 0;
        return shown;
    }

    StickersPatternLayerAnimation* animation = nullptr;
    std::vector<float> progresses;
    double endedAt = -1.0;
};

}  // namespace

// The stickers appear one after another on the game's clock, with the progress reported at each.
TEST_F(StickersLayerTest, StickersAppearOneByOneWithTheirProgress) {
    ThreeStickers();
    animation->SetAnimDelay(0.5f);
    // Taken before the play, so the difference to endedAt covers the whole animation.
    const double start = frames.loop.FrameTime().GameTime();
    animation->PlayAnimation(false);
    EXPECT_EQ(ShownStickers(), 1);
    // A frame is 0.02 s, so 25 frames make up one delay of 0.5 s.
    frames.Step(25);  // 0.5 s
    EXPECT_EQ(ShownStickers(), 2);
    animation->PlayAnimation(false);
    EXPECT_EQ(ShownStickers(), 2) << "asked again while it runs: nothing changes";
    frames.Step(60);
    EXPECT_EQ(ShownStickers(), 3);
    // With three stickers the steps are quarters: 0 at the start, 0.25, 0.5 and 0.75 as each
    // sticker appears, and 1 at the end.
    EXPECT_EQ(progresses, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    // The third sticker is followed by a wait too, so the end comes after 3 x 0.5 s.
    EXPECT_NEAR(endedAt - start, 1.5, 0.03);
    // A negative delay stands for the one set, 3 x 0.5 = 1.5; a given delay replaces it, 3 x 0.25
    // = 0.75.
    EXPECT_FLOAT_EQ(animation->GetAnimTime(-1.0f), 1.5f);
    EXPECT_FLOAT_EQ(animation->GetAnimTime(0.25f), 0.75f);
}

TEST_F(StickersLayerTest, StoppingHalfwayHidesThemAndTheNextPlayStartsAgain) {
    ThreeStickers();
    animation->SetAnimDelay(0.5f);
    animation->PlayAnimation(false);
    frames.Step(30);
    animation->StopAnimation(false);
    EXPECT_EQ(ShownStickers(), 0);
    EXPECT_FALSE(animation->IsPlaying());
    progresses.clear();
    animation->PlayAnimation(false);
    EXPECT_EQ(ShownStickers(), 1) << "from the first sticker again";
    // With true a running animation starts over, where false would leave it alone; hence the
    // second 0 and 0.25 in the progress.
    animation->PlayAnimation(true);
    EXPECT_EQ(ShownStickers(), 1);
    EXPECT_EQ(progresses, (std::vector<float>{0.0f, 0.25f, 0.0f, 0.25f}));
    // The flag picks the state left behind: true leaves all stickers shown, false hides them as
    // above.
    animation->StopAnimation(true);
    EXPECT_EQ(ShownStickers(), 3);
}

// A delay written as 0 turns the one-by-one appearance off; one set to 0 keeps it, with waits of 0.
TEST_F(StickersLayerTest, AZeroDelayShowsThemAllAtOnceOnlyWhenWrittenSo) {
    ThreeStickers();
    animation->SetAnimDelay(0.0f);
    animation->PlayAnimation(false);
    EXPECT_EQ(ShownStickers(), 1);
    // Waits of 0 still let frames pass between stickers, so the other two appear during these
    // steps and not within PlayAnimation.
    frames.Step(4);
    EXPECT_EQ(ShownStickers(), 3);
    animation->SetStickersAnimDelay(0.0f);
    animation->RestartAnimation();
    // Cleared so that only the next play can set it.
    endedAt = -1.0;
    animation->PlayAnimation(false);
    EXPECT_EQ(ShownStickers(), 3);
    EXPECT_GE(endedAt, 0.0) << "the end is told at once";
}

// While recorded the stickers sit on the recording layer beside the replay's picture, drawn as
// sprites where they are on the picture; the anchor goes back to its place afterwards.
TEST_F(StickersLayerTest, RecordingMovesTheStickersOnceOntoTheRecordingLayer) {
    Open();
    layer->SetupForRecord(true);
    EXPECT_EQ(layer->CamLayer(), nullptr) << "an empty layer makes no recording layer";
    ThreeStickers();
    Engine::SceneObject* anchor = layer->_stickersAnchor.Get();
    // Remembered before the move, since the anchor must return to the same place among the
    // picture's children.
    const size_t index = anchor->SiblingIndex();
    layer->SetupForRecord(true);
    layer->SetupForRecord(true);
    ASSERT_NE(layer->CamLayer(), nullptr);
    EXPECT_EQ(anchor->Parent(), layer->CamLayer());
    EXPECT_EQ(layer->CamLayer()->Parent(), quad->Parent()) << "beside the replay's picture";
    EXPECT_EQ(layer->CamLayer()->ChildCount(), 1u) << "moved once";
    layer->SetupForRecord(false);
    EXPECT_EQ(anchor->Parent(), picture);
    EXPECT_EQ(anchor->SiblingIndex(), index);
}

TEST_F(StickersLayerTest, TheRecordingLayerDrawsEachShownStickerWhereItIsOnThePicture) {
    ThreeStickers();
    layer->SetupForRecord(true);
    // The mirror exists only once SetupForRecord has made the recording layer.
    auto* mirror = layer->CamLayer()->GetComponent<Tintora::Stickers::StickersRecordingLayer>();
    // The stickers carry no sprite while no atlas is bound: give them one.
    auto texture = std::make_shared<Engine::Texture2D>(96, 96);
    auto sprite = Engine::Sprite::FromTexture(texture);
    for (const auto& [key, sticker] : layer->Stickers()) sticker->GetComponent<Engine::UI::Image>()->SetSprite(sprite);
    // Shows all three, as the mirror draws only shown stickers; Sync then updates it without
    // waiting for a frame.
    animation->StopAnimation(true);
    mirror->Sync();
    EXPECT_EQ(mirror->ShownSprites(), 3);
    const auto sprites = layer->CamLayer()->GetComponentsInChildren<Engine::SpriteRenderer>();
    ASSERT_EQ(sprites.size(), 3u);
    // 600 canvas units of picture are 8 world units: (150, -100) is (2, -1.333).
    const Engine::Transform& sun = sprites[2]->GameObject().GetTransform();
    EXPECT_NEAR(sun.position.x, 2.0f, 1e-3f);
    EXPECT_NEAR(sun.position.y, -4.0f / 3.0f, 1e-3f);
    // The scale makes up for the sprite's own size, so their product is the sticker's width in
    // world units: 186 x 1.5 x 8 / 600 = 3.72.
    EXPECT_NEAR(sun.scale.x * sprite->Size().x, 186.0f * 1.5f * 8.0f / 600.0f, 1e-3f);
    EXPECT_NEAR(sprites[1]->GameObject().GetTransform().rotationZ, 45.0f, 1e-3f);
    layer->_animation->StopAnimation(false);
    mirror->Sync();
    EXPECT_EQ(mirror->ShownSprites(), 0) << "hidden stickers are not drawn";
}

}  // namespace StickersTests
