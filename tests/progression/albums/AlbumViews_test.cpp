// The album cell and popup over the albums service: the price or ads progress of a locked album,
// nothing once it is open, redrawn when the service reports the album, a title key without text
// shown as the key, the hidden album's mystery cover, the popup's coin button that buys the album
// once, and its ads button, which shows only where an ad can be counted.

#include "progression/albums/AlbumsTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "progression/albums/views/ContentAlbumItemView.h"
#include "progression/albums/views/ContentAlbumPopup.h"
#include "progression/albums/views/ContentCatalogAlbumPatternView.h"
#include "ui/UiBuild.h"

namespace {

using namespace Tintora;
using namespace Tintora::ProgressionTests;

// Fixture that wires cells by hand instead of loading a prefab, so a test can read straight from a
// label or image what the player would see. Nothing is drawn until the test calls Init on the
// cell.
class AlbumCell : public AlbumsTest {
protected:
    // Gives the label a scene object of its own under the parent, so hiding one label leaves its
    // siblings as they were.
    UI::UniversalText& Label(Engine::SceneObject& parent, const std::string& name) {
        Engine::SceneObject& object = parent.CreateChild(name);
        UI::Build::Label(object, "", 30, UI::Palette::Ink);
        return object.AddComponent<UI::UniversalText>();
    }
    // Every call makes another root named "Cell", so several cells can live side by side in one
    // test. _cover stays unset here; a test that looks at covers assigns it before Init.
    Progression::ContentAlbumItemView& Cell() {
        Engine::SceneObject& root = Create("Cell");
        auto& cell = root.AddComponent<Progression::ContentAlbumItemView>();
        cell._contentTitleLabel = &Label(root, "Title");
        cell._contentCounter = &Label(root, "Count");
        cell._costCoinsLabel = &Label(root, "Coins");
        // The price's style object is the label's own object, so when the cell switches the style
        // off, Shown reads the label as hidden. The ads pair below is joined in the same way.
        cell._buyForCoinsStyle = &cell._costCoinsLabel->GameObject();
        cell._adsLabel = &Label(root, "Ads");
        cell._buyForAdsStyle = &cell._adsLabel->GameObject();
        return cell;
    }
    // Folds visibility and text into one string, so a single comparison checks both and a failure
    // prints which of them was off. It reads the object's own active flag and ignores its parents.
    static std::string Shown(const Engine::Ref<UI::UniversalText>& label) {
        return label->GameObject().ActiveSelf() ? label->text() : "(hidden)";
    }
    // The covers' sprites in the UI atlas, by name.
    void BindCovers(const std::vector<std::string>& names) {
        // One small texture serves all the sprites, since CoverOf tells them apart by name alone.
        // The tests call this after Start, which sets up the run, and before the Init that picks a
        // cover.
        auto texture = std::make_shared<Engine::Texture2D>(8, 8);
        std::vector<std::shared_ptr<Engine::Sprite>> sprites;
        for (const std::string& name : names) {
            sprites.push_back(std::make_shared<Engine::Sprite>(texture, Engine::Rect{0.0f, 0.0f, 8.0f, 8.0f},
                                                               Engine::Vector2{0.5f, 0.5f}, 100.0f, Engine::Vector4{},
                                                               name));
        }
        Loop().Atlases().Bind(std::make_shared<Engine::SpriteAtlas>(UI::UiAtlasName, std::move(sprites)));
    }
    // An unset image and an image without a sprite both read as "(none)".
    static std::string CoverOf(const Engine::Ref<Engine::UI::Image>& cover) {
        return cover && cover->GetSprite() ? cover->GetSprite()->Name() : "(none)";
    }
    Engine::UI::Image& Cover(Engine::SceneObject& parent) {
        return parent.CreateChild("Cover").AddComponent<Engine::UI::Image>();
    }
};

// The album popup made of its parts, as the popups manager opens it.
class AlbumPopup : public AlbumCell {
protected:
    // Hides AlbumsTest::Start rather than overriding it, because that one is not virtual. The
    // album popup's builder is registered under the address prefix plus its name before the base
    // builds the popups layer. The lambda keeps a pointer to the fixture, so it may run only while
    // the fixture lives.
    void Start(const std::vector<std::string>& pictures, const std::vector<std::string>& albums) {
        Loop().PrefabRegistry().Register(std::string(UI::PopupsManager::PopupsAddressPrefix) + "PopupAlbum",
                                         [this](Engine::SceneObject& parent) -> Engine::SceneObject& {
                                             return BuildPopup(parent);
                                         });
        AlbumsTest::Start(pictures, albums);
    }
    // The root is switched off before the popup component goes on, so the parts are assigned while
    // it is inactive. The price, the ads button and the notice all hang under the bottom bar,
    // which lets one switch on the bar take the three of them away together.
    Engine::SceneObject& BuildPopup(Engine::SceneObject& parent) {
        Engine::SceneObject& root = parent.CreateChild("PopupAlbum");
        root.SetActive(false);
        auto& popup = root.AddComponent<Progression::ContentAlbumPopup>();
        popup._cover = &Cover(root);
        popup._titleLabel = &Label(root, "Title");
        popup._descriptionLabel = &Label(root, "Description");
        popup._contentCountLabel = &Label(root, "Count");
        popup._patterns = &root.CreateChild("Pictures").AddComponent<Lobby::ContentCatalogAlbumPage>();
        Engine::SceneObject& bar = root.CreateChild("BottomBar");
        popup._bottomBar = &bar;
        popup._costLabel = &Label(bar, "Cost");
        // The button shares its object with the price label, so hiding the button hides the price
        // as well. The ads button is built the same way.
        popup._buyButtonBottom = &popup._costLabel->GameObject().AddComponent<Engine::UI::Button>();
        popup._adsLabel = &Label(bar, "Ads");
        popup._adsButtonBottom = &popup._adsLabel->GameObject().AddComponent<Engine::UI::Button>();
        popup._adsUnavailable = &bar.CreateChild("AdsUnavailable");
        return root;
    }
    // The popup of the album, opened by a tap on its cell.
    Progression::ContentAlbumPopup* TapCell(const std::string& albumID) {
        auto& cell = Cell();
        // Assigned before Init, so that the first drawing of the cell already has an image to
        // fill.
        cell._cover = &Cover(cell.GameObject());
        cell.Init(AlbumOf(albumID), "Albums");
        cell.OnButtonClick();
        // The tap only asks for the popup; it is up after frames have run, as with ShownBuyPopup
        // in the base fixture.
        StepFrame();
        StepFrame();
        // Kept so that a test can check that the cell behind the popup is redrawn along with it.
        shownCell = &cell;
        return popups->GetCurrentPopup<Progression::ContentAlbumPopup>();
    }
    // Unlike the label overload this asks for activity in the whole hierarchy, so a button that is
    // itself active but sits in a hidden bottom bar counts as not shown. An unset reference counts
    // as not shown too.
    static bool Shown(const Engine::Ref<Engine::UI::Button>& button) {
        return button && button->GameObject().ActiveInHierarchy();
    }
    // Overloads declared in this class hide the base's label overload, so the using declaration
    // next to it brings that one back for calls such as Shown(shownCell->_adsLabel).
    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) { return object && object->ActiveInHierarchy(); }
    using AlbumCell::Shown;

    // Null until TapCell has run; the cell belongs to the scene, not to the fixture.
    Progression::ContentAlbumItemView* shownCell = nullptr;
};

// Follows two cells that stay alive through the whole test, so each later check proves a redraw
// and not a fresh Init.
TEST_F(AlbumCell, ACoinAlbumShowsItsDiscountedPriceAndAnAdsAlbumItsProgressUntilOpen) {
    // The save has to be in the document before Start, because the albums service takes its counts
    // from there while loading. Here it gives 2 watched ads of the 5 needed.
    document.root[ContentAlbumsService::SAVE_KEY] = {{"SaveAlbums", {{{"Id", "mandalas"}, {"CountAds", 2}}}}};
    std::vector<std::string> pictures = AlbumPictures("sw", 10, 3, CoinLock);
    for (const std::string& picture : AlbumPictures("md", 2, 0, AdLock)) pictures.push_back(picture);
    Start(pictures, {AlbumConfig("sweets", Album::LockType::Currency, PictureIds("sw", 10),
                                 R"(,"Discount":0.7,"ContentCount":10,"TitleTextID":"Album/NoText")"),
                     AlbumConfig("mandalas", Album::LockType::Ads, PictureIds("md", 2), R"(,"CountAds":5)")});
    auto& sweets = Cell();
    sweets.Init(AlbumOf("sweets"), "Albums");
    // Three of the ten pictures are free, so 7 * 50 = 350 coins, and the discount of 0.7 makes it
    // 245.
    EXPECT_EQ(Shown(sweets._costCoinsLabel), "245");
    EXPECT_EQ(Shown(sweets._adsLabel), "(hidden)");
    EXPECT_EQ(sweets._contentCounter->text(), "10");
    // There is no text for this key, so the title falls back to the key itself.
    EXPECT_EQ(sweets._contentTitleLabel->text(), "Album/NoText");

    auto& mandalas = Cell();
    mandalas.Init(AlbumOf("mandalas"), "Albums");
    EXPECT_EQ(Shown(mandalas._adsLabel), "2/5");
    EXPECT_EQ(Shown(mandalas._costCoinsLabel), "(hidden)");
    // A counted ad redraws the cell of its album.
    ads->SetRewardedReady(PLACE::Album, true);
    // No finish callback is needed to count an ad; the cell learns of the change from the
    // service's update.
    service->OnWatchPromo(AlbumOf("mandalas"), nullptr);
    ads->FinishRewarded(true);
    EXPECT_EQ(Shown(mandalas._adsLabel), "3/5");
    // A bought album picture lowers the price on the cell.
    const ContentApp::ContentInfo& picture = *catalog->GetContentByID("sw_5");
    // sw_5 is one of the locked pictures, as only sw_0 to sw_2 are free. It is opened in the
    // catalogue before the service is told of the purchase, because the price counts the pictures
    // that are still locked.
    catalog->UnblockContent(picture);
    service->OnPurchaseContent(picture);
    // Six locked pictures are left: 6 * 50 = 300, times 0.7 is 210.
    EXPECT_EQ(Shown(sweets._costCoinsLabel), "210");
    // Open: no price.
    ContentTests::TestBuyForCoinsPopup* popup = (service->BuyAlbum(AlbumOf("sweets")), ShownBuyPopup());
    ASSERT_NE(popup, nullptr);
    popup->Buy();
    EXPECT_EQ(Shown(sweets._costCoinsLabel), "(hidden)");
}

// Goes through albums that are open from the start, bought during the test or left locked. On the
// cell a hidden album keeps the mystery cover even after it is bought; only the popup reveals the
// album's own picture.
TEST_F(AlbumCell, AnOpenAlbumShowsNoPriceOrProgressAndAHiddenAlbumKeepsItsMysteryCover) {
    // One album with the cover its cell must end up with; bought says whether the test buys the
    // album after the cell has been drawn.
    struct Case {
        const char* id;
        Album::LockType lock;
        const char* extra;
        bool bought;
        const char* cover;
    };
    const Case cases[] = {
        {"free", Album::LockType::None, R"(,"CoverImage":"cover_free")", false, "cover_free"},
        {"coins", Album::LockType::Currency, R"(,"CoverImage":"cover_coins")", true, "cover_coins"},
        {"secret", Album::LockType::Currency, R"(,"CoverImage":"cover_secret","IsHiddenAlbum":true)", false,
         "album_cover_hidden"},
        {"opened_secret", Album::LockType::Currency, R"(,"CoverImage":"cover_secret","IsHiddenAlbum":true)", true,
         "album_cover_hidden"},
    };
    std::vector<std::string> pictures;
    std::vector<std::string> albums;
    for (const Case& c : cases) {
        // The case's id is also the prefix of its pictures, as in "coins_0" and "coins_1", so no
        // two albums share a picture and buying one leaves the prices of the others alone. The
        // free album's pictures carry the coin lock as well, which shows that its openness comes
        // from the album's lock type.
        for (const std::string& picture : AlbumPictures(c.id, 2, 0, CoinLock)) pictures.push_back(picture);
        albums.push_back(AlbumConfig(c.id, c.lock, PictureIds(c.id, 2), c.extra));
    }
    Start(pictures, albums);
    BindCovers({"cover_free", "cover_coins", "cover_secret", "album_cover_hidden"});
    for (const Case& c : cases) {
        auto& cell = Cell();
        cell._cover = &Cover(cell.GameObject());
        // Init comes before the purchase, so the checks on a bought album depend on the cell
        // redrawing itself.
        cell.Init(AlbumOf(c.id), "Albums");
        if (c.bought) {
            service->BuyAlbum(AlbumOf(c.id));
            ContentTests::TestBuyForCoinsPopup* popup = ShownBuyPopup();
            ASSERT_NE(popup, nullptr) << c.id;
            popup->Buy();
            // Clears the buy popup away, so that ShownBuyPopup in the next round cannot pick up
            // the one from this album.
            popups->CloseAllPopups();
            StepFrame();
        }
        const bool open = c.lock == Album::LockType::None || c.bought;
        EXPECT_EQ(service->IsUnblocked(AlbumOf(c.id)), open) << c.id;
        // Two locked pictures at 50 coins make 100, as these albums have no discount.
        EXPECT_EQ(Shown(cell._costCoinsLabel), open ? "(hidden)" : "100") << c.id;
        EXPECT_EQ(Shown(cell._adsLabel), "(hidden)") << c.id;
        EXPECT_EQ(CoverOf(cell._cover), c.cover) << c.id;
    }
}

// Carries one popup from locked to open and checks after each step that it follows the service
// without being opened again.
TEST_F(AlbumPopup, TheCoinButtonBuysTheAlbumOnceAndTheOpenAlbumShowsAllItsPicturesAndItsOwnCover) {
    Start(AlbumPictures("sc", 10, 3, CoinLock),
          {AlbumConfig("secret", Album::LockType::Currency, PictureIds("sc", 10),
                       R"(,"Discount":0.7,"IsHiddenAlbum":true,"TitleImage":"title_secret","CoverImage":"cover_secret")")});
    // The atlas holds the title image, the cover image and the mystery cover, so the cover checks
    // can tell which of the three was chosen.
    BindCovers({"title_secret", "cover_secret", "album_cover_hidden"});
    Progression::ContentAlbumPopup* popup = TapCell("secret");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->AlbumID(), "secret");
    // Exactly one open event is expected for one tap on the cell.
    EXPECT_THAT(Events("tn_album_open"), ::testing::ElementsAre("tn_album_open 0 pr_item_id=secret"));
    // The three pictures without a lock count as open before anything is bought.
    EXPECT_EQ(popup->_contentCountLabel->text(), "3/10");
    EXPECT_TRUE(Shown(popup->_buyButtonBottom));
    // The same sum as on the cell: 7 locked pictures * 50 * 0.7 = 245.
    EXPECT_EQ(popup->_costLabel->text(), "245");
    EXPECT_FALSE(Shown(popup->_adsButtonBottom));
    EXPECT_EQ(CoverOf(popup->_cover), "album_cover_hidden");

    // A bought picture lowers the price in the popup.
    const ContentApp::ContentInfo& picture = *catalog->GetContentByID("sc_5");
    // The same order as a real purchase needs here: first open in the catalogue, then reported to
    // the service. With 6 locked pictures the price becomes 6 * 50 * 0.7 = 210.
    catalog->UnblockContent(picture);
    service->OnPurchaseContent(picture);
    EXPECT_EQ(popup->_contentCountLabel->text(), "4/10");
    EXPECT_EQ(popup->_costLabel->text(), "210");

    // Two quick taps ask for one buy popup.
    popup->_buyButtonBottom->OnClick().Invoke();
    popup->_buyButtonBottom->OnClick().Invoke();
    ContentTests::TestBuyForCoinsPopup* buy = ShownBuyPopup();
    ASSERT_NE(buy, nullptr);
    // A second request would have left a second entry in inits, so one entry proves that the
    // repeated tap was dropped.
    ASSERT_EQ(buy->inits.size(), 1u);
    EXPECT_EQ(buy->inits[0].titleKey, "BuyAlbumTitle");
    // The second init value is the price, held as an int; any_cast throws if the stored type is
    // anything else. It must be the lowered 210 and not the 245 the popup opened with.
    EXPECT_EQ(std::any_cast<int>(buy->inits[0].data.at(1)), 210);
    buy->Buy();
    EXPECT_THAT(Events("tn_album_buy"), ::testing::ElementsAre("tn_album_buy 0 pr_item_id=secret pr_price=210 pr_purchase_type=Coins"));
    // Buying the album opens the six pictures that were still locked, which brings the count from
    // 4 to 10.
    EXPECT_EQ(popup->_contentCountLabel->text(), "10/10");
    // Hiding the bar takes away both buttons and the notice at once, since they are its children.
    EXPECT_FALSE(Shown(popup->_bottomBar));
    // Once open, the popup shows the album's TitleImage, not its CoverImage, while the cell behind
    // it stays with the mystery cover.
    EXPECT_EQ(CoverOf(popup->_cover), "title_secret");
    EXPECT_EQ(CoverOf(shownCell->_cover), "album_cover_hidden");
    EXPECT_EQ(Shown(shownCell->_costCoinsLabel), "(hidden)");
}

// The two ways to count an ad, an ads service or free-watch credits, and whether either is enough
// for the button. The name ends up in the test's name.
struct AdsButtonCase {
    const char* name;
    bool adsService;
    int freeWatchCredits;
    bool button;
};

class AlbumAdsButton : public AlbumPopup, public ::testing::WithParamInterface<AdsButtonCase> {};

// The button and the "not available" notice exclude each other, and the case decides which of them
// shows. No rewarded ad is made ready, so the button depends on the ads service being there and
// not on an ad waiting.
TEST_P(AlbumAdsButton, ShowsTheProgressWhereAnAdCanBeCountedAndOtherwiseSaysAdsAreNotAvailable) {
    const AdsButtonCase& c = GetParam();
    // Has to be set before Start, which reads it when deciding whether to create the ads service.
    // In the cases without one, ads stays null and must not be used.
    withAds = c.adsService;
    document.root[ContentAlbumsService::SAVE_KEY] = {{"SaveAlbums", {{{"Id", "mandalas"}, {"CountAds", 2}}}}};
    Start(AlbumPictures("md", 10, 0, AdLock),
          {AlbumConfig("mandalas", Album::LockType::Ads, PictureIds("md", 10), R"(,"CountAds":5)")});
    // The fixture's constructor turned free watch off, so a case with credits turns it on again.
    // Both this and the credits are in place before the popup opens and chooses what to show;
    // currencies exists only after Start.
    Ads::AdsFreeWatchController::SetEnableFreeWatch(c.freeWatchCredits > 0);
    currencies->freeWatch = c.freeWatchCredits;
    Progression::ContentAlbumPopup* popup = TapCell("mandalas");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_contentCountLabel->text(), "0/10");
    EXPECT_FALSE(Shown(popup->_buyButtonBottom));
    EXPECT_EQ(Shown(popup->_adsButtonBottom), c.button);
    EXPECT_EQ(Shown(popup->_adsUnavailable), !c.button);
    // With the button hidden, the text of its label means nothing to the player, so it is checked
    // only when shown.
    if (c.button) {
        EXPECT_EQ(popup->_adsLabel->text(), "2/5");
    }
    EXPECT_EQ(Shown(shownCell->_adsLabel), "2/5") << "the cell shows the progress either way";
}

// One credit is enough for the button even though three ads are still missing (2 of 5). GoogleTest
// wants the generated names unique and made of letters and digits, hence the CamelCase.
INSTANTIATE_TEST_SUITE_P(WaysToCount, AlbumAdsButton,
                         ::testing::Values(AdsButtonCase{"AdsService", true, 0, true},
                                           AdsButtonCase{"FreeWatchCredits", false, 1, true},
                                           AdsButtonCase{"Neither", false, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts one ad short of the goal, 4 of 5, so a single rewarded ad passes through the popup's
// button, the service, the popup's redraw and the cell's redraw.
TEST_F(AlbumPopup, TheLastAdOpensTheAlbumAndThePopupHidesItsBottomBar) {
    document.root[ContentAlbumsService::SAVE_KEY] = {{"SaveAlbums", {{{"Id", "mandalas"}, {"CountAds", 4}}}}};
    Start(AlbumPictures("md", 10, 0, AdLock),
          {AlbumConfig("mandalas", Album::LockType::Ads, PictureIds("md", 10), R"(,"CountAds":5)")});
    Progression::ContentAlbumPopup* popup = TapCell("mandalas");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_adsLabel->text(), "4/5");
    // The fake shows an ad only once one is marked ready; without this the tap would count
    // nothing.
    ads->SetRewardedReady(PLACE::Album, true);
    popup->_adsButtonBottom->OnClick().Invoke();
    ads->FinishRewarded(true);
    EXPECT_TRUE(service->IsUnblocked(AlbumOf("mandalas")));
    // The pictures were all behind the ad lock, yet they count as open as soon as the album is.
    EXPECT_EQ(popup->_contentCountLabel->text(), "10/10");
    EXPECT_FALSE(Shown(popup->_bottomBar));
    EXPECT_EQ(Shown(shownCell->_adsLabel), "(hidden)");
}

// Compares how a picture's cell looks inside an ads album and inside a coin album. An ads album
// opens only as a whole, so its lock replaces the pictures' own ad badges and blocks taps;
// pictures of a coin album can be bought singly and stay tappable.
TEST_F(AlbumCell, AnAdsAlbumsPicturesShowItsLockAndTakeNoTapUntilItOpensWhileCoinAlbumPicturesKeepTheirOwnBadge) {
    std::vector<std::string> pictures = AlbumPictures("md", 2, 0, AdLock);
    for (const std::string& picture : AlbumPictures("sw", 2, 0, CoinLock)) pictures.push_back(picture);
    Start(pictures, {AlbumConfig("mandalas", Album::LockType::Ads, PictureIds("md", 2), R"(,"CountAds":1)"),
                     AlbumConfig("sweets", Album::LockType::Currency, PictureIds("sw", 2))});
    // What the player can tell from a picture's cell: the album's lock, the two badges and whether
    // it answers a tap.
    struct Look {
        bool lock;
        bool adBadge;
        bool coinBadge;
        bool tappable;
    };
    // Builds a new cell on every call, so the result reflects the state at that moment and says
    // nothing about an existing cell being redrawn.
    const auto look = [this](const std::string& pictureID) {
        Engine::SceneObject& root = Create("PictureCell");
        auto& button = root.AddComponent<Engine::UI::Button>();
        auto& cell = root.AddComponent<Progression::ContentCatalogAlbumPatternView>();
        cell._loadingVisual = &root.CreateChild("Loading");
        cell._completedVisual = &root.CreateChild("Completed");
        cell._blockedAdVisual = &root.CreateChild("AdBadge");
        cell._blockedCurrencyVisual = &root.CreateChild("CoinBadge");
        cell._borderSilver = &root.CreateChild("Silver");
        cell._lockVisual = &root.CreateChild("Lock");
        cell.Init(catalog->GetContentByID(pictureID), "Album");
        return Look{cell._lockVisual->ActiveSelf(), cell._blockedAdVisual->ActiveSelf(),
                    cell._blockedCurrencyVisual->ActiveSelf(), button.IsInteractable()};
    };
    // Compares field by field, so a failure names the part that differs and the picture it belongs
    // to.
    const auto expect = [](const Look& seen, const Look& wanted, const char* what) {
        EXPECT_EQ(seen.lock, wanted.lock) << what;
        EXPECT_EQ(seen.adBadge, wanted.adBadge) << what;
        EXPECT_EQ(seen.coinBadge, wanted.coinBadge) << what;
        EXPECT_EQ(seen.tappable, wanted.tappable) << what;
    };
    // The picture is marked BlockedAd itself, but its ad badge must stay off while the album's
    // lock is shown.
    expect(look("md_0"), {true, false, false, false}, "a locked ads album's picture");
    expect(look("sw_0"), {false, false, true, true}, "a locked coin album's picture");
    ads->SetRewardedReady(PLACE::Album, true);
    // CountAds is 1, so this one ad opens the album. It also shows that opening works without a
    // finish callback.
    service->OnWatchPromo(AlbumOf("mandalas"), nullptr);
    ads->FinishRewarded(true);
    ASSERT_TRUE(service->IsUnblocked(AlbumOf("mandalas")));
    // With the album open, the lock goes away and the picture's own ad badge does not come back in
    // its place.
    expect(look("md_0"), {false, false, false, true}, "an open ads album's picture");
}

}  // namespace
