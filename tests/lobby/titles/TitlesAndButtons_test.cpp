/*
 * Checks title images, the next-level button, the swap overlay and the pattern selection frame
 * against a catalogue served from test folders. The images load asynchronously, so the tests
 * request one, let the loads settle or run frames until a condition holds, and then look at the
 * texture's name. When requests overlap, the latest one decides what is shown. Pictures and titles
 * are published, and progress is saved, before the code that looks for them runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "lobby/CatalogWorld.h"
#include "lobby/nextlevel/ButtonNextLevel.h"
#include "lobby/screen/SwapScreenHandler.h"
#include "lobby/titles/ContentTitleHandler.h"

using namespace LobbyTests;
using ::testing::ElementsAre;

namespace {

class TitlesAndButtonsTest : public CatalogWorldTest {
protected:
    // Writes a small JPEG as titles/<id>.jpg, so the ID is also the file name. A failed ASSERT
    // here leaves only this helper, and the test that called it goes on.
    void PublishTitle(const std::string& id) {
        Engine::Image image(20, 10, Engine::PixelFormat::RGB24);
        image.Fill({30, 160, 90, 255});
        ASSERT_TRUE(Engine::Files::CreateDirectories(CdnFolder() / "titles"));
        ASSERT_TRUE(Engine::Files::WriteBytesAtomic(CdnFolder() / "titles" / (id + ".jpg"), Engine::EncodeJpeg(image).bytes));
    }
    // A title image 800 wide in a parent 300 high.
    ContentTitleHandler& MakeTitle() {
        Engine::SceneObject& parent = canvas->CreateChild("TitleParent");
        parent.GetRectTransform().sizeDelta = {800.0f, 300.0f};
        // The handler gets its image and loading object before the parent is activated, so it
        // never runs without them.
        parent.SetActive(false);
        auto& handler = parent.AddComponent<ContentTitleHandler>();
        Engine::SceneObject& image = parent.CreateChild("Title");
        image.GetRectTransform().sizeDelta = {800.0f, 100.0f};
        handler._titleImage = &image.AddComponent<Engine::UI::RawImage>();
        handler._loadingObject = &parent.CreateChild("Loading");
        parent.SetActive(true);
        return handler;
    }
    static std::string Shown(const ContentTitleHandler& handler) {
        const auto& texture = handler._titleImage->GetTexture();
        return texture ? texture->Name() : "(none)";
    }
};

}  // namespace

TEST_F(TitlesAndButtonsTest, ATitleKeepsTwoToOneAndSitsInItsParentByTheAnchor) {
    StartServices({{"Content", {Picture("cat")}}});
    ContentTitleHandler& handler = MakeTitle();
    handler.SetTitleAnchor(0.5f);
    handler.ResizeImageHeight();
    const Engine::SceneObject& image = handler._titleImage->GameObject();
    // Half of the 800 width is 400, which replaces the height of 100 that MakeTitle set and
    // exceeds the parent's 300.
    EXPECT_FLOAT_EQ(Engine::UI::RectSize(image).y, 400.0f);
    EXPECT_FLOAT_EQ(image.GetRectTransform().anchoredPosition.y, -50.0f) << "-(400 - 300) x 0.5";
}

TEST_F(TitlesAndButtonsTest, TheLatestTitleIDIsShownOnceAndAStaleOneIsDropped) {
    PublishTitle("Garden");
    PublishTitle("Ocean");
    StartServices({{"Content", {Picture("cat")}}});
    ContentTitleHandler& handler = MakeTitle();
    // No frame passes between the two requests, so Garden is superseded while its load is still
    // pending.
    handler.SetTitleID("Garden");
    handler.SetTitleID("Ocean");
    SettleLoads(10);
    EXPECT_EQ(Shown(handler), "Ocean");
    EXPECT_FALSE(handler._loadingObject->ActiveSelf());
    // The texture's address is kept because its name couldn't tell a second load of Ocean from the
    // first.
    const Engine::Texture* first = handler._titleImage->GetTexture().get();
    handler.SetTitleID("Ocean");
    SettleLoads();
    EXPECT_EQ(handler._titleImage->GetTexture().get(), first) << "the same ID loads once";

    // The fade: from 0.9 a frame of 1/60 s gives 0.9 + 0.1 x 4/60; from 0.95 it snaps to 1.
    handler.SetTitleID("Garden");
    // The image decodes on the decoder thread; the fade is measured once it is shown.
    ASSERT_TRUE(frames.RunUntil([&] {
        frames.loop.TextureDecoding().WaitUntilIdle();
        return Shown(handler) == "Garden";
    }));
    // Alpha is set by hand so that the next frame starts from a known value, however far the fade
    // has come.
    handler._titleImage->SetColor({1.0f, 1.0f, 1.0f, 0.9f});
    frames.Step(1, 1.0 / 60.0);
    EXPECT_NEAR(handler._titleImage->GetColor().a, 0.9f + 0.1f * 4.0f / 60.0f, 1e-4f);
    // One step takes 0.949 to 0.949 + 0.051 x 4/60 = 0.9524. That is past 0.95, so the result
    // becomes exactly 1.
    handler._titleImage->SetColor({1.0f, 1.0f, 1.0f, 0.949f});
    frames.Step(1, 1.0 / 60.0);
    EXPECT_EQ(handler._titleImage->GetColor().a, 1.0f);
}

TEST_F(TitlesAndButtonsTest, ATitleIDThatCantNameAFileLeavesTheImageEmpty) {
    StartServices({{"Content", {Picture("cat")}}});
    ContentTitleHandler& handler = MakeTitle();
    // The ID would become part of a path, and this one would lead out of the titles folder. It is
    // refused before a web request is made, as the log shows.
    handler.SetTitleID("../save");
    SettleLoads();
    EXPECT_EQ(Shown(handler), "(none)");
    EXPECT_TRUE(log.ContainsSubstring("ContentTitleHandler : refused the title '../save'"));
    EXPECT_FALSE(log.ContainsSubstring("Web request"));
}

TEST_F(TitlesAndButtonsTest, TheNextLevelButtonOffersTheNextPictureNotStartedAndParksItsOpening) {
    // Started before the services, so the cat already counts as begun when they come up.
    StartPicture("cat");
    // The cat is started and the dog is blocked behind an ad, which leaves the fox as the first
    // free choice.
    StartServices({{"Content", {Picture("cat"), Picture("dog", {{"BlockedAd", true}}), Picture("fox")}},
                   {"NextLevelList", {"cat"}},
                   {"Categories", {{{"ID", "All"}, {"PrefabAddress", "Category"}}}}});
    Engine::SceneObject& object = canvas->CreateChild("NextLevel");
    object.AddComponent<Engine::UI::Button>();
    auto& button = object.AddComponent<ButtonNextLevel>();
    button._body = &object.CreateChild("Body");
    frames.Step();
    EXPECT_EQ(button.NextLevel(), "fox") << "the next-level list is all started; the first free picture";
    // A click reports the picture and leaves it with the unlocker. Nothing opens yet, so the
    // handler's list stays empty.
    button.OnButtonClick();
    EXPECT_EQ(analytics->Calls().back(),
              "CustomEvent content_clicked 0 pr_item_id=fox pr_item_type=NextLevel pr_purchase_type=Free pr_section=All");
    // ASSERT stops the test here, because the next check dereferences the value.
    ASSERT_TRUE(unlocker->NextContentToOpen());
    EXPECT_EQ(unlocker->NextContentToOpen()->content.ID, "fox");
    EXPECT_TRUE(unlocker->WaitForBackToLobby()) << "it opens when the lobby shows next";
    EXPECT_TRUE(handler->opened.empty());

    // With the fox started too, only the blocked dog is left. It doesn't count as free, so the
    // answer is empty and the button's body is hidden.
    StartPicture("fox");
    EXPECT_EQ(button.GetFreeLevels(), "");
    EXPECT_FALSE(button._body->ActiveSelf());
}

TEST_F(TitlesAndButtonsTest, TheSwapOverlayShowsOnlyTheLatestPreviewAndHidesWhenItMissesOne) {
    PublishPreview("cat");
    PublishPreview("dog");
    StartServices({{"Content", {Picture("cat"), Picture("dog")}}});
    Engine::SceneObject& object = FillingChild(*canvas, "Swap");
    object.SetActive(false);
    auto& swap = object.AddComponent<SwapScreenHandler>();
    swap._canvas = &object.AddComponent<Engine::UI::CanvasGroup>();
    Engine::SceneObject& preview = object.CreateChild("Preview");
    swap._contentPreview = &preview.AddComponent<Engine::UI::RawImage>();
    swap._contentPreviewRect = &preview;
    swap._previewInPopupRect = &object.CreateChild("Target");
    swap._animTime = 0.2f;
    object.SetActive(true);
    EXPECT_FALSE(object.ActiveSelf()) << "it hides itself when created";
    int loaded = 0;
    // ShowScreen is static and reaches the overlay created above, even though that has already
    // hidden itself.
    SwapScreenHandler::ShowScreen("cat", [&] { ++loaded; });
    SwapScreenHandler::ShowScreen("dog", [&] { ++loaded; });
    EXPECT_TRUE(SwapScreenHandler::Visible());
    ASSERT_TRUE(frames.RunUntil([&] { return loaded > 0; }));
    // Gives the superseded cat request time to finish, so a wrong second callback would show in
    // the count.
    SettleLoads();
    EXPECT_EQ(loaded, 1) << "the superseded request neither calls back nor hides the overlay";
    EXPECT_EQ(swap._contentPreview->GetTexture() ? swap._contentPreview->GetTexture()->Name() : "", "dog");
    EXPECT_TRUE(SwapScreenHandler::Visible());
    EXPECT_EQ(swap._canvas->Alpha(), 1.0f);
    // The short _animTime lets these frames outlast the whole move.
    frames.Step(20);
    EXPECT_FALSE(SwapScreenHandler::Visible()) << "hidden at the end of its move";

    SwapScreenHandler::ShowScreen("missing", [&] { ++loaded; });
    ASSERT_TRUE(frames.RunUntil([&] { return loaded == 2; })) << "called also when no preview came";
    EXPECT_FALSE(SwapScreenHandler::Visible());
}

TEST_F(TitlesAndButtonsTest, ThePatternSelectionFramePlacesItselfOverTheCellAtMost512Wide) {
    StartServices({{"Content", {Picture("cat")}}});
    struct Case {
        Engine::Vector2 cell;
        Engine::Vector2 frame;
    };
    // A 600 cell is cut to 512, while a 300 cell is below the limit and keeps its size.
    for (const Case& c : {Case{{600.0f, 600.0f}, {512.0f, 512.0f}}, Case{{300.0f, 300.0f}, {300.0f, 300.0f}}}) {
        SCOPED_TRACE(c.cell.x);
        Engine::SceneObject& cell = canvas->CreateChild("Cell");
        cell.GetRectTransform().sizeDelta = c.cell;
        Engine::SceneObject& root = FillingChild(*canvas, "Selection");
        root.SetActive(false);
        auto& popup = root.AddComponent<PopupPatternSelection>();
        popup._flyingObj = &root.CreateChild("Frame");
        root.SetActive(true);
        DataPopupPatternSelection data;
        // The popup data holds a plain pointer to the cell, so the cell has to exist while the
        // popup uses it.
        data.StartRect = &cell;
        popup.Show(UI::PopupArgs{std::any(data)});
        EXPECT_EQ(popup._flyingObj->GetRectTransform().sizeDelta, c.frame);
        // Moved from the cell's place by half its own size right and down.
        const Engine::Vector2 offset = Engine::UI::LocalPosition(*popup._flyingObj) - Engine::UI::LocalPosition(cell);
        // For the 600 cell the expected offset is (256, -256), half of the capped 512 and not of
        // 600; for the 300 cell it is (150, -150). Down is negative y.
        EXPECT_NEAR(offset.x, c.frame.x / 2.0f, 0.5f);
        EXPECT_NEAR(offset.y, -c.frame.y / 2.0f, 0.5f);
        // Both objects go at once, so the second case starts without the first popup or its cell.
        Engine::DestroyImmediate(root);
        Engine::DestroyImmediate(cell);
    }
}
