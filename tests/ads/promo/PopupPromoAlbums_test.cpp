/*
 * Checks that a promo's settings text, a title key followed by picture ids, becomes the popup's
 * title and the textures of its three slots. The fixture writes small JPEGs into a temporary
 * folder that stands in for the CDN, then instantiates the popup from its prefab and hands it a
 * config. Pictures load off the main thread, so tests pass frames until the slots match before
 * they compare. Other cases cover how an id becomes an address and a slot destroyed while its
 * picture is under way.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ads/build/AlbumsPromoPrefabs.h"
#include "ads/promo/PopupPromoAlbums.h"
#include "core/files/FilesLoadService.h"
#include "core/standins/FakeLocalisationManager.h"
#include "economy/EconomyTestSupport.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"
#include "engine/ui/Text.h"

using namespace Tintora;

namespace {

// The teaser's template over a files loader whose content CDN is a folder of the test, with the
// pictures "flower_rose", "animal_fox", "animal_cat" and the cover "garden_cover" on it.
class AlbumsTeaser : public EconomyTests::EconomyTest {
protected:
    // The pictures are on disk and the CDN folder is set before the loader's Load. bird_owl and
    // bird_jay exist as well, so when a case lists five ids the last two are left out for want of
    // a slot, not of a file.
    AlbumsTeaser() {
        for (const char* id : {"flower_rose", "animal_fox", "animal_cat", "bird_owl", "bird_jay"}) {
            Publish(Cdn() / "content" / id / "preview.jpg");
        }
        Publish(Cdn() / "content" / "titles" / "garden_cover.jpg");
        texts = &CreateService<Localisation::FakeLocalisationManager>("Localisation");
        texts->Load();
        // The single translated key. Any other title key has no text, which the NoSuchKey case
        // relies on.
        texts->SetTranslation("AlbumsTitle", "New albums");
        files = &CreateService<Core::Files::FilesLoadService>("Files");
        files->SetCdnFolder(Cdn());
        files->Load();
        Ads::RegisterAlbumsPromoPrefabs(RunLoop().PrefabRegistry());
    }

    std::filesystem::path Cdn() const { return temp.Path() / "cdn"; }
    // GoogleTest's ASSERT macros need a function returning void, and a failure leaves just this
    // helper, not the constructor calling it.
    static void Publish(const std::filesystem::path& file) {
        Engine::Image image(8, 8, Engine::PixelFormat::RGB24);
        image.Fill({30, 160, 90, 255});
        ASSERT_TRUE(Engine::Files::CreateDirectories(file.parent_path()));
        ASSERT_TRUE(Engine::Files::WriteBytesAtomic(file, Engine::EncodeJpeg(image).bytes));
    }

    // Calls InitPromo directly, without a popup manager, so a test can look at the popup before
    // any frame has passed.
    Ads::PopupPromoAlbums& Made(const std::string& settings) {
        Engine::SceneObject* root =
            RunLoop().PrefabRegistry().Instantiate("Popups/PopupPromoAlbums", &CreateObject("Popups")).Get();
        auto* popup = root->GetComponent<Ads::PopupPromoAlbums>();
        Ads::PromoConfig config;
        config.PromoID = "albums";
        config.CustomSettings = settings;
        popup->InitPromo(config);
        return *popup;
    }
    // Frames until the slots show what is expected (the file reads and decodes finish off the
    // main thread; bounded), and a few more for anything late.
    void SettleLoads(const Ads::PopupPromoAlbums& popup, const std::vector<bool>& expected) {
        // PassFrames moves the game's time, while the sleep gives the loading threads real time.
        // Running out of frames is no failure here: callers must compare the slots themselves.
        for (int frame = 0; frame < MaxSettleFrames && Filled(popup) != expected; ++frame) {
            PassFrames(1, 0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The extra frames catch a picture that arrives late in a slot expected to stay empty.
        PassFrames(SettleFrames, 0.02);
    }
    static std::vector<bool> Filled(const Ads::PopupPromoAlbums& popup) {
        std::vector<bool> filled;
        // A destroyed slot counts as empty instead of being skipped, so positions in the result
        // stay those of the slots.
        for (const auto& slot : popup._albumImages) filled.push_back(slot && slot->GetTexture() != nullptr);
        return filled;
    }

    static constexpr int MaxSettleFrames = 1000;
    static constexpr int SettleFrames = 10;
    Localisation::FakeLocalisationManager* texts = nullptr;
    Core::Files::FilesLoadService* files = nullptr;
};

// The first field is the title key and each later field belongs to the slot at its position. In
// the third case the empty field keeps its place: garden_cover fills slot 0, slot 1 stays empty
// and animal_fox lands in slot 2. In the fourth, a missing file and an id containing a path each
// cost their own slot and leave the next one alone.
TEST_F(AlbumsTeaser, TheSettingsNameTheTitleAndThePicturesOfTheSlots) {
    struct Case {
        const char* settings;
        std::string title;
        std::vector<bool> filled;
    };
    const Case cases[] = {
        {"AlbumsTitle,flower_rose", "New albums", {true, false, false}},
        {"AlbumsTitle,flower_rose,animal_fox,animal_cat,bird_owl,bird_jay", "New albums", {true, true, true}},
        {"NoSuchKey,garden_cover,,animal_fox", "NoSuchKey", {true, false, true}},
        {"AlbumsTitle,missing_picture,../content/flower_rose,animal_cat", "New albums", {false, false, true}},
    };
    for (const Case& c : cases) {
        Ads::PopupPromoAlbums& popup = Made(c.settings);
        SettleLoads(popup, c.filled);
        EXPECT_EQ(popup._titleLabel->GetTextUI()->GetText(), c.title) << c.settings;
        EXPECT_EQ(Filled(popup), c.filled) << c.settings;
        for (size_t slot = 0; slot < c.filled.size(); ++slot) {
            if (c.filled[slot]) {
                // White leaves the picture's own colours untinted.
                EXPECT_EQ(popup._albumImages[slot]->GetColor(), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
            }
        }
    }
    EXPECT_TRUE(log.ContainsSubstring("PopupPromoAlbums: the album picture id '../content/flower_rose' is no plain name"));
}

TEST_F(AlbumsTeaser, PicturesComeFromTheTemplatesFolderOrTheContentFolder) {
    Ads::PopupPromoAlbums& popup = Made("");
    EXPECT_EQ(popup.PictureAddress("animal_fox"), "content/animal_fox/preview.jpg");
    EXPECT_EQ(popup.PictureAddress("garden_cover"), "content/titles/garden_cover.jpg");
    // The folder is read when the address is asked for, so changing it on a made popup takes
    // effect at once.
    popup._contentFolder = "albums";
    EXPECT_EQ(popup.PictureAddress("animal_fox"), "albums/animal_fox/preview.jpg");
}

// A slot gone before its picture came takes nothing.
TEST_F(AlbumsTeaser, APictureForASlotThatIsGoneIsLetGo) {
    Ads::PopupPromoAlbums& popup = Made("AlbumsTitle,flower_rose,animal_fox");
    // Slot 1, meant for animal_fox, is destroyed before any frame has passed. Slot 0 must still
    // get its picture.
    Engine::DestroyImmediate(popup._albumImages[1]->GameObject());
    SettleLoads(popup, {true, false, false});
    EXPECT_EQ(Filled(popup), (std::vector<bool>{true, false, false}));
}

}  // namespace
