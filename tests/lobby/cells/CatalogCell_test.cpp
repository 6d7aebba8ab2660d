/*
 * Checks one catalogue cell: its marks, its click report, its preview loading and its grey filter.
 * The tests make cells from the cell template, bind them to catalogue pictures with Init, and read
 * the cell's visuals directly. Loading a preview takes time, so tests that look at textures call
 * SettleLoads between Init and the check. Saved progress is put in place before StartServices, and
 * cells are bound after it, because the catalogue that Bound reads comes from the services.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "lobby/CatalogWorld.h"
#include "lobby/cells/CatalogItemViewColorHandler.h"

using namespace LobbyTests;
using ::testing::ElementsAre;

namespace {

// The album of the catalogue's album pictures.
class OneAlbum final : public Engine::Component, public Progression::IContentAlbumsService {
public:
    // Whatever ID is asked for, the same album comes back; only the lookup by picture below tells
    // album pictures from others, and it knows just "bee".
    const Progression::Album* GetAlbumData(std::string_view) override { return &album; }
    const Progression::Album* GetAlbumBuyContentId(std::string_view contentID) override {
        return contentID == "bee" ? &album : nullptr;
    }
    Progression::Album album{"Garden", Progression::Album::LockType::None, "", false, {"bee"}};
};

class CatalogCellTest : public CatalogWorldTest {
protected:
    // Each picture differs from the plain "cat" in at most one field, so a mark or an event that
    // changes can be traced to that field. Only "cat" is listed as new.
    static nlohmann::json Catalogue(bool blackWhite = false) {
        return {{"OpenDaysOnStart", 10},
                {"BlackWhitePreview", blackWhite},
                {"NewContentList", {"cat"}},
                {"Content",
                 {Picture("cat"), Picture("dog", {{"BlockedAd", true}}), Picture("fox", {{"CurrencyCostTypeIndex", 1}}),
                  Picture("owl", {{"ContentRaretyIndex", 2}}), Picture("bee", {{"ContentTypeIndex", 2}}),
                  Picture("sun flower"), Picture("day75", {{"ClosedForDay", TodayNumber}})}},
                {"Categories", {{{"ID", "Easy"}, {"PrefabAddress", "Category"}, {"ContentList", {"cat"}}}}}};
    }
    // The borders are plain child objects attached after instantiation and before Init, so the
    // cell has something to switch when it chooses a border by lock and rarity.
    ContentCatalogItemView& MakeCell() {
        Engine::SceneObject* object = frames.loop.PrefabRegistry().Instantiate(CellTemplate, canvas).Get();
        auto& cell = *object->GetComponent<ContentCatalogItemView>();
        cell._borderDefault = &object->CreateChild("Border");
        cell._borderSilver = &object->CreateChild("Silver");
        cell._borderGold = &object->CreateChild("Gold");
        return cell;
    }
    // Tests that must change the cell before its first binding, for its size or its filter, make
    // the cell themselves and call Init later.
    ContentCatalogItemView& Bound(const std::string& id, const std::string& category = "Easy") {
        ContentCatalogItemView& cell = MakeCell();
        cell.Init(catalog->GetContentByID(id), category);
        return cell;
    }
    // Gives a fixed word for a missing texture, so a dropped preview can be compared like a name.
    static std::string PreviewName(const ContentCatalogItemView& cell) {
        const auto& texture = cell._contentPreview->GetTexture();
        return texture ? texture->Name() : "(none)";
    }
};

}  // namespace

TEST_F(CatalogCellTest, MarksFollowThePictureLockRarityAndDevice) {
    // The finished state is saved before the services start, so they find it there from the
    // beginning.
    FinishPicture("owl");
    StartServices(Catalogue());
    ContentCatalogItemView& cat = Bound("cat");
    EXPECT_TRUE(cat._newVisual->ActiveSelf());
    EXPECT_TRUE(cat._borderDefault->ActiveSelf());
    EXPECT_FALSE(cat._blockedAdVisual->ActiveSelf());
    EXPECT_FALSE(cat._completedVisual->ActiveSelf());

    ContentCatalogItemView& dog = Bound("dog");
    EXPECT_TRUE(dog._blockedAdVisual->ActiveSelf());
    EXPECT_TRUE(dog._borderSilver->ActiveSelf()) << "an ad-locked picture wears the silver border";

    ContentCatalogItemView& fox = Bound("fox");
    // The price label is attached only after the cell was bound, so RefreshView has to run again
    // to fill it.
    fox._blockedCurrencyVisual->AddComponent<Engine::UI::Text>();
    fox._blockedCurrencyPrice = &fox._blockedCurrencyVisual->AddComponent<UI::UniversalText>();
    fox.RefreshView();
    EXPECT_EQ(fox._blockedCurrencyPrice->text(), "0") << "no coins service: no price";
    EXPECT_FALSE(fox._blockedCurrencyVisual->ActiveSelf());

    ContentCatalogItemView& owl = Bound("owl");
    EXPECT_TRUE(owl._borderGold->ActiveSelf());
    EXPECT_TRUE(owl.ContentComplete());
    EXPECT_TRUE(owl._completedVisual->ActiveSelf());

    // Recycled: the same cell bound to another picture recomputes every mark.
    owl.Init(catalog->GetContentByID("cat"), "Easy");
    EXPECT_FALSE(owl._completedVisual->ActiveSelf());
    EXPECT_TRUE(owl._newVisual->ActiveSelf());
    EXPECT_TRUE(owl._borderDefault->ActiveSelf());
}

TEST_F(CatalogCellTest, ATapReportsContentClickedAndHandsThePictureToTheUnlocker) {
    StartServices(Catalogue());
    auto& album = frames.Create("Albums").AddComponent<OneAlbum>();
    Core::ServiceLocator::Bind<Progression::IContentAlbumsService>(&album);
    struct Case {
        const char* id;
        const char* category;
        const char* event;
    };
    // The purchase type follows the lock: none gives Free, an ad gives Ads, a currency cost gives
    // Coins. An album picture reports the album's "Garden" as its item type in place of the
    // category passed to Init, and its section becomes Album; the Daily category gives the section
    // Daily.
    const Case cases[] = {
        {"cat", "Easy", "pr_item_id=cat pr_item_type=Easy pr_purchase_type=Free pr_section=All"},
        {"dog", "Easy", "pr_item_id=dog pr_item_type=Easy pr_purchase_type=Ads pr_section=All"},
        {"fox", "Easy", "pr_item_id=fox pr_item_type=Easy pr_purchase_type=Coins pr_section=All"},
        {"bee", "Easy", "pr_item_id=bee pr_item_type=Garden pr_purchase_type=Free pr_section=Album"},
        {"day75", "Daily", "pr_item_id=day75 pr_item_type=Daily pr_purchase_type=Free pr_section=Daily"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ContentCatalogItemView& cell = MakeCell();
        // Where the lookup by ID returns null, the last opened daily picture is bound instead; the
        // row passes only if that picture carries the expected ID.
        cell.Init(catalog->GetContentByID(c.id) ? catalog->GetContentByID(c.id) : catalog->GetLastDailyOpenedContent(),
                  c.category);
        // The journal grows from case to case, so the count is taken just before the tap to prove
        // that one tap adds exactly one call.
        const size_t before = analytics->Calls().size();
        cell.OnButtonClick();
        ASSERT_EQ(analytics->Calls().size(), before + 1);
        EXPECT_EQ(analytics->Calls().back(), std::string("CustomEvent content_clicked 0 ") + c.event);
        EXPECT_TRUE(log.Contains(std::string("ContentCatalogItemView : OnButtonClick : ") + c.id));
    }
    // The free and the ad-locked picture (no ad is ready) are opened; the coin-locked one waits
    // for its purchase.
    EXPECT_THAT(handler->opened, testing::IsSupersetOf({"cat from Easy", "dog from Easy"}));
    EXPECT_THAT(handler->opened, testing::Not(testing::Contains("fox from Easy")));
}

TEST_F(CatalogCellTest, APreviewForAPictureTheCellNoLongerShowsIsNeverShown) {
    PublishPreview("cat", {250, 0, 0, 255});
    PublishPreview("owl", {0, 0, 250, 255});
    StartServices(Catalogue());
    ContentCatalogItemView& cell = Bound("cat");
    EXPECT_TRUE(cell._loadingVisual->ActiveSelf());
    EXPECT_FALSE(cell._contentPreview->GameObject().ActiveSelf());
    // The cell is bound again before the load for "cat" has been allowed to finish. Whichever
    // preview arrives last, the cell may show only the picture it is bound to now.
    cell.Init(catalog->GetContentByID("owl"), "Easy");
    SettleLoads();
    EXPECT_EQ(PreviewName(cell), "owl");
    EXPECT_FALSE(cell._loadingVisual->ActiveSelf());
    EXPECT_TRUE(cell._contentPreview->GameObject().ActiveSelf());
    // Disabled, the cell drops its texture; enabled again, it loads it anew.
    cell.GameObject().SetActive(false);
    // The texture is checked right after SetActive, with no frame in between, so the release has
    // to happen while the cell is being disabled.
    EXPECT_EQ(PreviewName(cell), "(none)");
    cell.GameObject().SetActive(true);
    SettleLoads();
    EXPECT_EQ(PreviewName(cell), "owl");
}

TEST_F(CatalogCellTest, APreviewIsDecodedAtTheSizeTheCellShowsIt) {
    PublishPreview("cat", {200, 60, 40, 255}, 640);
    StartServices(Catalogue());
    ContentCatalogItemView& cell = MakeCell();
    // The size is set before Init because the size to decode at is worked out from the cell's
    // rectangle when the load is requested.
    Engine::UI::SetSizeWithCurrentAnchors(cell.GameObject(), Engine::UI::Axis::Horizontal, 150.0f);
    Engine::UI::SetSizeWithCurrentAnchors(cell.GameObject(), Engine::UI::Axis::Vertical, 150.0f);
    cell.Init(catalog->GetContentByID("cat"), "Easy");
    SettleLoads();
    ASSERT_EQ(PreviewName(cell), "cat");
    EXPECT_EQ(cell._contentPreview->GetTexture()->Width(), 160);  // a quarter of 640 covers 150

    // A screen of twice the pixels doubles the canvas's scale: the same cell shows 300 pixels.
    SetScreen({2160.0f, 3840.0f}, false);
    // A frame has to pass for the canvas to take up the new scale; only then does RefreshView ask
    // for the preview at the new size. Half of 640 is 320, which covers the 300 pixels, while a
    // quarter, 160, would be too small.
    frames.StepFrame();
    cell.RefreshView();
    SettleLoads();
    EXPECT_EQ(cell._contentPreview->GetTexture()->Width(), 320);
}

TEST_F(CatalogCellTest, PictureIDsAreCheckedBeforeTheyBecomePathsOrAddresses) {
    PublishPreview("sun flower");
    StartServices(Catalogue());
    // An ID with a blank is fine as a folder name and URL-encoded in the CDN address.
    ContentCatalogItemView& blank = Bound("sun flower");
    SettleLoads();
    EXPECT_EQ(PreviewName(blank), "sun flower");

    // These IDs are not in the catalogue, so the info is built by hand and given straight to Init.
    // The log is cleared for each one, because the error count below has to belong to that ID
    // alone.
    for (const char* hostile : {"../../save.json", "a/b", ""}) {
        SCOPED_TRACE(hostile);
        log.Clear();
        ContentApp::ContentInfo info;
        info.ID = hostile;
        ContentCatalogItemView& cell = MakeCell();
        cell.Init(&info, "Easy");
        // The count is taken after Init and compared after the tap, so it shows that a refused
        // picture reports no click.
        const size_t calls = analytics->Calls().size();
        cell.OnButtonClick();
        SettleLoads(1);
        // Init, the tap and the wait together may log a single error, so the refusal must not be
        // repeated when the cell is tapped.
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << "one refusal, nothing asked of the services";
        EXPECT_TRUE(log.ContainsSubstring("ContentCatalogItemView : refused the picture"));
        EXPECT_TRUE(cell._loadingVisual->ActiveSelf());
        EXPECT_EQ(analytics->Calls().size(), calls);
        EXPECT_FALSE(log.ContainsSubstring("Web request"));
        // The cell is destroyed before the local info goes out of scope, so no cell outlives the
        // picture it was bound to.
        Engine::DestroyImmediate(cell.GameObject());
    }
    EXPECT_TRUE(handler->opened.empty());
}

TEST_F(CatalogCellTest, TheGreyFilterMarksPicturesNotStartedWhileTheCatalogueAsksForIt) {
    // Only "dog" has saved progress, so it is the one picture expected to keep its colours.
    StartPicture("dog");
    StartServices(Catalogue(true));
    auto grey = std::make_shared<Engine::Material>(nullptr, "Grey");
    for (const char* id : {"cat", "dog"}) {
        SCOPED_TRACE(id);
        Engine::SceneObject* object = frames.loop.PrefabRegistry().Instantiate(CellTemplate, canvas).Get();
        Engine::SceneObject& filter = object->CreateChild("Filter");
        // The filter object is inactive while its component is added and its fields are filled,
        // then switched on, so its enabling code runs with the preview and the grey material
        // already set.
        filter.SetActive(false);
        auto& handlerComponent = filter.AddComponent<CatalogItemViewColorHandler>();
        auto& cell = *object->GetComponent<ContentCatalogItemView>();
        handlerComponent._contentPreview = cell._contentPreview.Get();
        handlerComponent._contentPreviewGray = grey;
        filter.SetActive(true);
        cell._colorHandler = &handlerComponent;
        cell.Init(catalog->GetContentByID(id), "Easy");
        const bool started = std::string(id) == "dog";
        EXPECT_EQ(handlerComponent.FilterEnabled(), !started);
        // The material is compared by address: the preview must use this very grey material when
        // the picture is not started, and must not use it otherwise.
        EXPECT_EQ(cell._contentPreview->Material() == grey.get(), !started);
    }
}
